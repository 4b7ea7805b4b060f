// TWebUpdate: the logic of one update check, owned by the check window. It
// fetches the update information file, compares the offered version with
// the program's own, and when it is newer and the signed manifest offers the
// same, shows what is new, downloads the installer into a folder of the
// user's own, checks its SHA-256 and starts it.
//
// The information file (profile-string rules of the language files):
//   [update]   newversion = offered version ("2.1.0.3"; empty: no update)
//              file       = URL of the installer
//              manifest   = base64 of the manifest (update/UpdateManifest.h)
//              signature  = base64 Ed25519 signature of the manifest's bytes
//   [whatsnew] file       = URL of a plain-text file of what is new (may be empty)
//
// An offer whose manifest is unsigned, signed with another key, or names
// another product, version or installer file is no offer: the check ends
// as when no update is offered.
#pragma once

#include "update/UpdateManifest.h"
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
  // Downloads the installer, checks it against the manifest and starts it;
  // true when it was started and the program asked to end.
  bool Install(const TIniFile& info, const TUpdateManifest& manifest);

 private:
  QWidget* FOwner;
  TUpdateOptions FOptions;
};

}  // namespace quillon
