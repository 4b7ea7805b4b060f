// The settings store of one application name: the section "Misc" of
// $XDG_CONFIG_HOME/<name>/<name>.conf (default ~/.config). Texts are stored
// quoted, integers as bare decimals, booleans as the quoted text "0" or "1";
// reading accepts either form. An integer that a user stored as text is
// written back as text. Writes collect in memory until Flush.
#pragma once

#include <QString>

#include "localization/IniFile.h"

namespace quillon {

class TUlvoRegIniFile {
 public:
  explicit TUlvoRegIniFile(const QString& appName);

  static QString FileNameFor(const QString& appName);

  QString ReadString(const QString& key, const QString& def) const;
  int ReadInteger(const QString& key, int def) const;
  bool ReadBool(const QString& key, bool def) const;

  void WriteString(const QString& key, const QString& value);
  void WriteInteger(const QString& key, int value);
  void WriteBool(const QString& key, bool value);

  // Stores the file; a failure is not reported and the values are lost.
  void Flush() const;

 private:
  QString m_path;
  TIniFile m_file;
};

}  // namespace quillon
