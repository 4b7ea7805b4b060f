#include "framework/UlvoSetting.h"

#include <QDir>

#include "framework/UlvoRegIni.h"
#include "localization/AppLang.h"
#include "localization/ProductSite.h"
#include "localization/ProgramName.h"

namespace quillon {

QString DefaultTempDir() {
  const QString dir = QDir::tempPath();
  return dir.isEmpty() ? QString() : QDir(dir).canonicalPath() + u'/';
}

TUlvoSetting::TUlvoSetting(const QString& exePath) : m_exePath(exePath.isEmpty() ? ProgramPath() : exePath) {}

QString TUlvoSetting::GetDefaultOpenDirectory() const { return {}; }

void TUlvoSetting::LoadSetting() {
  const TUlvoRegIniFile reg(GetRegAppName(m_exePath));
  OpenDirectory = reg.ReadString(QStringLiteral("OpenDirectory"), GetDefaultOpenDirectory());
  OpenFilterIndex = reg.ReadInteger(QStringLiteral("OpenFilterIndex"), 1);
  SaveFilterIndex = reg.ReadInteger(QStringLiteral("SaveFilterIndex"), 1);
  OpenFixed = reg.ReadBool(QStringLiteral("OpenFixed"), false);
  TempDir = reg.ReadString(QStringLiteral("TempDir"), DefaultTempDir());
  BufSize = reg.ReadInteger(QStringLiteral("BufSize"), kDefaultBufSize);
  AutoUpdate = reg.ReadBool(QStringLiteral("AutoUpdate"), true);
  Language = reg.ReadString(QStringLiteral("Language"), GetUserDefaultLangStr());
  ProductURL = reg.ReadString(QStringLiteral("ProductURL"), kDefaultProductURL);
  SupportURL = reg.ReadString(QStringLiteral("SupportURL"), kDefaultSupportURL);
  FacebookURL = reg.ReadString(QStringLiteral("FacebookURL"), kDefaultFacebookURL);
  FeedbackURL = reg.ReadString(QStringLiteral("FeedbackURL"), kDefaultFeedbackURL);
}

void TUlvoSetting::SaveSetting() {
  TUlvoRegIniFile reg(GetRegAppName(m_exePath));
  reg.WriteString(QStringLiteral("OpenDirectory"), OpenDirectory);
  reg.WriteInteger(QStringLiteral("OpenFilterIndex"), OpenFilterIndex);
  reg.WriteInteger(QStringLiteral("SaveFilterIndex"), SaveFilterIndex);
  reg.WriteBool(QStringLiteral("OpenFixed"), OpenFixed);
  reg.WriteString(QStringLiteral("TempDir"), TempDir);
  reg.WriteInteger(QStringLiteral("BufSize"), BufSize);
  reg.WriteBool(QStringLiteral("AutoUpdate"), AutoUpdate);
  reg.WriteString(QStringLiteral("Language"), Language);
  reg.WriteString(QStringLiteral("ProductURL"), ProductURL);
  reg.WriteString(QStringLiteral("SupportURL"), SupportURL);
  reg.WriteString(QStringLiteral("FacebookURL"), FacebookURL);
  reg.WriteString(QStringLiteral("FeedbackURL"), FeedbackURL);
  reg.Flush();
}

QString AddTrackingCode(const QString& url, const QString& exePath) {
  const TUlvoRegIniFile reg(GetRegAppName(exePath.isEmpty() ? ProgramPath() : exePath));
  const QString code = reg.ReadString(QStringLiteral("TrackingCode"), {});
  return code.isEmpty() ? url : url + QStringLiteral("?utm_source=") + code;
}

}  // namespace quillon
