#include "product/SpecLoadStr.h"

#include "localization/LangStrings.h"

namespace quillon {

void LoadProductStrings(const TIniFile& langFile) { LoadStringTable(langFile, TStringOwner::Product); }

}  // namespace quillon
