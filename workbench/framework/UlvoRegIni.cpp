#include "framework/UlvoRegIni.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace quillon {

namespace {
const QString kSection = QStringLiteral("Misc");

bool IsQuoted(const QString& raw) {
  return raw.size() >= 2 && (raw.front() == u'"' || raw.front() == u'\'') && raw.back() == raw.front();
}

QString Quote(const QString& text) { return u'"' + text + u'"'; }
}  // namespace

TUlvoRegIniFile::TUlvoRegIniFile(const QString& appName) : m_path(FileNameFor(appName)) {
  m_file.Load(m_path);
}

QString TUlvoRegIniFile::FileNameFor(const QString& appName) {
  QString base = qEnvironmentVariable("XDG_CONFIG_HOME");
  if (base.isEmpty()) base = QDir::homePath() + QStringLiteral("/.config");
  return base + u'/' + appName + u'/' + appName + QStringLiteral(".conf");
}

QString TUlvoRegIniFile::ReadString(const QString& key, const QString& def) const {
  return m_file.ReadString(kSection, key, def);
}

int TUlvoRegIniFile::ReadInteger(const QString& key, int def) const {
  if (!m_file.HasKey(kSection, key)) return def;
  bool ok = false;
  const int value = m_file.ReadString(kSection, key, {}).toInt(&ok);
  return ok ? value : def;
}

bool TUlvoRegIniFile::ReadBool(const QString& key, bool def) const {
  return ReadInteger(key, def ? 1 : 0) != 0;
}

void TUlvoRegIniFile::WriteString(const QString& key, const QString& value) {
  m_file.WriteRaw(kSection, key, Quote(value));
}

void TUlvoRegIniFile::WriteInteger(const QString& key, int value) {
  const QString text = QString::number(value);
  m_file.WriteRaw(kSection, key, IsQuoted(m_file.ReadRaw(kSection, key)) ? Quote(text) : text);
}

void TUlvoRegIniFile::WriteBool(const QString& key, bool value) {
  m_file.WriteRaw(kSection, key, Quote(value ? QStringLiteral("1") : QStringLiteral("0")));
}

void TUlvoRegIniFile::Flush() const {
  QDir().mkpath(QFileInfo(m_path).absolutePath());
  m_file.Save(m_path);
}

}  // namespace quillon
