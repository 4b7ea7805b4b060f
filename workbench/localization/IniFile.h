// An INI text file read with the profile-string rules of the language and
// settings files, kept in memory in file order so that it can be rewritten.
//
// Rules: "[Name]" starts a section; "Key=Value" is an entry; a line starting
// with ";" is a comment; section and key names match without regard to case;
// a value is everything after the first "=", trimmed at both ends, and then
// loses one pair of matching quotation marks (both ' or both ") around it,
// which is how a value keeps leading or trailing blanks. The first of two
// equal keys wins. A file starting with the UTF-16 LE byte-order mark is
// UTF-16 LE; any other file is UTF-8.
#pragma once

#include <QList>
#include <QString>

namespace quillon {

// Longest value a read gives back; longer values are cut there.
constexpr qsizetype kMaxProfileValueLength = 2047;

class TIniFile {
 public:
  struct Entry {
    QString key;
    QString raw;  // trimmed, quotes kept
  };

  TIniFile() = default;
  explicit TIniFile(const QString& path) { Load(path); }

  // Replaces the contents with the file's; a missing file leaves it empty.
  bool Load(const QString& path);
  void Parse(const QString& text);
  // Writes UTF-8 through a temporary file, so a failed write leaves the old
  // file whole.
  bool Save(const QString& path) const;

  bool HasSection(const QString& section) const;
  bool HasKey(const QString& section, const QString& key) const;
  // The value under the rules above, or def when the key is absent.
  QString ReadString(const QString& section, const QString& key, const QString& def) const;
  // The trimmed value with its quotes, or a null text when absent.
  QString ReadRaw(const QString& section, const QString& key) const;
  // Every entry of a section, in file order, values under the rules above.
  QList<std::pair<QString, QString>> ReadSectionValues(const QString& section) const;

  void WriteRaw(const QString& section, const QString& key, const QString& raw);

  static QString Unquote(const QString& raw);

 private:
  struct Section {
    QString name;
    QList<Entry> entries;
  };
  const Section* FindSection(const QString& name) const;
  const Entry* FindEntry(const QString& section, const QString& key) const;

  QList<Section> m_sections;
};

}  // namespace quillon
