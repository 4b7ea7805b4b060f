// The product's settings: the PDF version of the output and its own default
// for opening the fixed file, on top of the framework's values. They are
// kept under the program's name without extension (the "64" stays).
#pragma once

#include "framework/UlvoSetting.h"

namespace quillon {

// Item index of "1.4", the output version when none is stored.
constexpr int kDefaultMinorVer = 4;

class TSetting : public TUlvoSetting {
 public:
  using TUlvoSetting::TUlvoSetting;

  void SaveSetting() override;
  void LoadSetting() override;

  bool ProductOpenFixed = true;
  int MinorVer = kDefaultMinorVer;
  QString ProductTempDir;
  int ProductBufSize = kDefaultBufSize;
};

}  // namespace quillon
