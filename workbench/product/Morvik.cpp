#include "product/Morvik.h"

#include <QFile>
#include <array>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>

#include "framework/UlvoMain.h"
#include "product/PasswordForm.h"

namespace quillon {

int32_t EngineCallback(int32_t code, const void* payload, void* user) {
  if (code == CB_QUERY_PASSWORD) {
    auto& repair = *static_cast<TEngineUser*>(user);
    return AnswerPasswordQuery(repair.form, repair.source, *static_cast<const RepairPasswordQuery*>(payload),
                               repair.password);
  }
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
                    const QString& tempDir, TUlvoMainForm* form, QByteArray& password) {
  const TTempDirForCall folder(tempDir);
  const std::u16string sourcePath = source.toStdU16String();
  const std::u16string targetPath = target.toStdU16String();
  TEngineUser user{form, source, {}};
  const RepairArgs args{sourcePath.c_str(), &options, 0, targetPath.c_str(), &EngineCallback, &user};
  std::array<unsigned char, sizeof(RepairArgs)> masked;
  std::memcpy(masked.data(), &args, sizeof args);
  for (unsigned char& byte : masked) byte ^= ARGS_MASK;
  const int result = RunRepair(masked.data());
  password = std::move(user.password);
  return result;
}

QString EngineText(const void* payload) { return QString::fromUtf16(static_cast<const char16_t*>(payload)); }

}  // namespace quillon
