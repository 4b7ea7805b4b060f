#include "localization/IniFile.h"

#include <QFile>
#include <QSaveFile>
#include <QStringDecoder>

namespace quillon {

namespace {

bool SameName(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

QString DecodeFile(const QByteArray& bytes) {
  if (bytes.startsWith("\xFF\xFE")) {
    return QStringDecoder(QStringConverter::Utf16LE, QStringDecoder::Flag::Stateless)(bytes.mid(2));
  }
  return QString::fromUtf8(bytes);
}

}  // namespace

bool TIniFile::Load(const QString& path) {
  m_sections.clear();
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return false;
  Parse(DecodeFile(file.readAll()));
  return true;
}

void TIniFile::Parse(const QString& text) {
  m_sections.clear();
  Section* current = nullptr;
  for (QStringView line : QStringView(text).split(u'\n')) {
    line = line.trimmed();
    if (line.isEmpty() || line.startsWith(u';')) continue;
    if (line.startsWith(u'[')) {
      const qsizetype close = line.indexOf(u']');
      const QString name = line.mid(1, close < 0 ? -1 : close - 1).trimmed().toString();
      current = const_cast<Section*>(FindSection(name));
      if (!current) {
        m_sections.append(Section{name, {}});
        current = &m_sections.last();
      }
      continue;
    }
    const qsizetype eq = line.indexOf(u'=');
    if (!current || eq <= 0) continue;
    const QString key = line.left(eq).trimmed().toString();
    const bool known = std::any_of(current->entries.cbegin(), current->entries.cend(),
                                   [&](const Entry& e) { return SameName(e.key, key); });
    if (!known) current->entries.append(Entry{key, line.mid(eq + 1).trimmed().toString()});
  }
}

bool TIniFile::Save(const QString& path) const {
  QString text;
  for (const Section& section : m_sections) {
    text += u'[' + section.name + QStringLiteral("]\n");
    for (const Entry& entry : section.entries) text += entry.key + u'=' + entry.raw + u'\n';
    text += u'\n';
  }
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return false;
  file.write(text.toUtf8());
  return file.commit();
}

const TIniFile::Section* TIniFile::FindSection(const QString& name) const {
  for (const Section& section : m_sections) {
    if (SameName(section.name, name)) return &section;
  }
  return nullptr;
}

const TIniFile::Entry* TIniFile::FindEntry(const QString& section, const QString& key) const {
  const Section* found = FindSection(section);
  if (!found) return nullptr;
  for (const Entry& entry : found->entries) {
    if (SameName(entry.key, key)) return &entry;
  }
  return nullptr;
}

bool TIniFile::HasSection(const QString& section) const { return FindSection(section) != nullptr; }

bool TIniFile::HasKey(const QString& section, const QString& key) const {
  return FindEntry(section, key) != nullptr;
}

QString TIniFile::Unquote(const QString& raw) {
  QString value = raw;
  if (value.size() >= 2 && (value.front() == u'"' || value.front() == u'\'') &&
      value.back() == value.front()) {
    value = value.mid(1, value.size() - 2);
  }
  return value.left(kMaxProfileValueLength);
}

QString TIniFile::ReadString(const QString& section, const QString& key, const QString& def) const {
  const Entry* entry = FindEntry(section, key);
  return entry ? Unquote(entry->raw) : def;
}

QString TIniFile::ReadRaw(const QString& section, const QString& key) const {
  const Entry* entry = FindEntry(section, key);
  return entry ? entry->raw : QString();
}

QList<std::pair<QString, QString>> TIniFile::ReadSectionValues(const QString& section) const {
  QList<std::pair<QString, QString>> values;
  if (const Section* found = FindSection(section)) {
    for (const Entry& entry : found->entries) values.append({entry.key, Unquote(entry.raw)});
  }
  return values;
}

void TIniFile::WriteRaw(const QString& section, const QString& key, const QString& raw) {
  if (Entry* entry = const_cast<Entry*>(FindEntry(section, key))) {
    entry->raw = raw;
    return;
  }
  Section* found = const_cast<Section*>(FindSection(section));
  if (!found) {
    m_sections.append(Section{section, {}});
    found = &m_sections.last();
  }
  found->entries.append(Entry{key, raw});
}

}  // namespace quillon
