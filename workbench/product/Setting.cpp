#include "product/Setting.h"

#include "framework/UlvoRegIni.h"
#include "localization/ProgramName.h"

namespace quillon {

void TSetting::LoadSetting() {
  TUlvoSetting::LoadSetting();
  const TUlvoRegIniFile reg(GetProgramNameNoExt(ExePath()));
  ProductOpenFixed = reg.ReadBool(QStringLiteral("OpenFixed"), true);
  MinorVer = reg.ReadInteger(QStringLiteral("MinorVer"), kDefaultMinorVer);
  ProductTempDir = reg.ReadString(QStringLiteral("TempDir"), DefaultTempDir());
  ProductBufSize = reg.ReadInteger(QStringLiteral("BufSize"), kDefaultBufSize);
}

void TSetting::SaveSetting() {
  TUlvoSetting::SaveSetting();
  TUlvoRegIniFile reg(GetProgramNameNoExt(ExePath()));
  reg.WriteBool(QStringLiteral("OpenFixed"), ProductOpenFixed);
  reg.WriteInteger(QStringLiteral("MinorVer"), MinorVer);
  reg.WriteString(QStringLiteral("TempDir"), ProductTempDir);
  reg.WriteInteger(QStringLiteral("BufSize"), ProductBufSize);
  reg.Flush();
}

}  // namespace quillon
