#include "product/Morvik.h"

#include <QFile>
#include <array>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>

#include "framework/UlvoMain.h"

namespace quillon {

int32_t EngineCallback(int32_t code, const void* payload, void* user) {
  TUlvoMainForm* form = *static_cast<TUlvoMainForm**>(user);
  bool handled = false;
  return form->DispatchEngineMessage(code, payload, handled) ? -1 : 0;
}

namespace {

// Sets $TMPDIR for its lifetime and puts back what was there before.
class TTempDirForCall {
 public:
  explicit TTempDirForCall(const QString& tempDir) : m_active(!tempDir.trimmed().isEmpty()) {
    if (!m_active) return;
    if (const char* old = std::getenv(kVariable)) m_old = old;
    ::setenv(kVariable, QFile::encodeName(tempDir).constData(), 1);
  }
  ~TTempDirForCall() {
    if (!m_active) return;
    if (m_old) {
      ::setenv(kVariable, m_old->c_str(), 1);
    } else {
      ::unsetenv(kVariable);
    }
  }
  TTempDirForCall(const TTempDirForCall&) = delete;
  TTempDirForCall& operator=(const TTempDirForCall&) = delete;

 private:
  static constexpr const char* kVariable = "TMPDIR";
  bool m_active;
  std::optional<std::string> m_old;
};

}  // namespace

int RunEngineRepair(const QString& source, const QString& target, const RepairOptionsStruct& options,
                    const QString& tempDir, TUlvoMainForm* form) {
  const TTempDirForCall folder(tempDir);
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
