// TWebUpdate: the logic of one update check, owned by the check window. It
// fetches the update information file, compares the offered version with
// the program's own, and when it is newer shows what is new, downloads the
// installer, verifies its signature and starts it.
//
// The information file (profile-string rules of the language files):
//   [update]   newversion = offered version ("2.1.0.3"; empty: no update)
//              file       = URL of the installer
//              signature  = base64 Ed25519 signature of the installer file
//   [whatsnew] file       = URL of a plain-text file of what is new (may be empty)
#pragma once

#include "update/UpdateOptions.h"

class QWidget;

namespace quillon {

class TIniFile;

class TWebUpdate {
 public:
  // owner owns the windows opened during the check.
  TWebUpdate(QWidget* owner, TUpdateOptions options);

  // Runs the whole check. False when it could not start because no
  // temporary file could be made; that error has been shown.
  bool CheckUpdate();

  // The new-version window with what is new; true when the user answered Yes.
  bool ShowNewVersionForm(const TIniFile& info, const QString& newVersion);
  // Downloads, verifies and starts the installer; true when it was started
  // and the program asked to end.
  bool Install(const TIniFile& info);

 private:
  QWidget* FOwner;
  TUpdateOptions FOptions;
};

}  // namespace quillon
