#include "product/Morvik.h"

#include <array>
#include <cstring>

#include "framework/UlvoMain.h"

namespace quillon {

int32_t EngineCallback(int32_t code, const void* payload, void* user) {
  TUlvoMainForm* form = *static_cast<TUlvoMainForm**>(user);
  bool handled = false;
  return form->DispatchEngineMessage(code, payload, handled) ? -1 : 0;
}

int RunEngineRepair(const QString& source, const QString& target, const RepairOptionsStruct& options,
                    TUlvoMainForm* form) {
  const std::u16string sourcePath = source.toStdU16String();
  const std::u16string targetPath = target.toStdU16String();
  TUlvoMainForm* formSlot = form;
  const RepairArgs args{sourcePath.c_str(), &options, 0, targetPath.c_str(), &EngineCallback, &formSlot};
  std::array<unsigned char, sizeof(RepairArgs)> masked;
  std::memcpy(masked.data(), &args, sizeof args);
  for (unsigned char& byte : masked) byte ^= ARGS_MASK;
  return RunRepair(masked.data());
}

QString EngineText(const void* payload) { return QString::fromUtf16(static_cast<const char16_t*>(payload)); }

}  // namespace quillon
