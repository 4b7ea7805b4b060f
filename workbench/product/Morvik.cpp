#include "product/Morvik.h"

#include <array>
#include <cstring>

#include "framework/UlvoMain.h"
#include "product/PasswordForm.h"

namespace quillon {

int32_t EngineCallback(int32_t code, const void* payload, void* user) {
  if (code == CB_QUERY_PASSWORD) {
    const auto& repair = *static_cast<TEngineUser*>(user);
    return AnswerPasswordQuery(repair.form, repair.source, *static_cast<const RepairPasswordQuery*>(payload));
  }
  TUlvoMainForm* form = *static_cast<TUlvoMainForm**>(user);
  bool handled = false;
  return form->DispatchEngineMessage(code, payload, handled) ? -1 : 0;
}

int RunEngineRepair(const QString& source, const QString& target, const RepairOptionsStruct& options,
                    TUlvoMainForm* form) {
  const std::u16string sourcePath = source.toStdU16String();
  const std::u16string targetPath = target.toStdU16String();
  TEngineUser user{form, source};
  const RepairArgs args{sourcePath.c_str(), &options, 0, targetPath.c_str(), &EngineCallback, &user};
  std::array<unsigned char, sizeof(RepairArgs)> masked;
  std::memcpy(masked.data(), &args, sizeof args);
  for (unsigned char& byte : masked) byte ^= ARGS_MASK;
  return RunRepair(masked.data());
}

QString EngineText(const void* payload) { return QString::fromUtf16(static_cast<const char16_t*>(payload)); }

}  // namespace quillon
