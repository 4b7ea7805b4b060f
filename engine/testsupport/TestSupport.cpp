#include "TestSupport.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "io/Text.h"

namespace quillon::testing {

TempDir::TempDir() {
  std::string pattern = (std::filesystem::temp_directory_path() / "quillon-test-XXXXXX").string();
  if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
  m_path = pattern;
}

TempDir::~TempDir() {
  std::error_code ec;
  // Tests may leave read-only entries; make them removable first.
  std::filesystem::permissions(m_path, std::filesystem::perms::owner_all, std::filesystem::perm_options::add,
                               ec);
  std::filesystem::remove_all(m_path, ec);
}

ScopedTmpDir::ScopedTmpDir() {
  if (const char* old = std::getenv("TMPDIR")) m_old = old;
  ::setenv("TMPDIR", path().c_str(), 1);
}

ScopedTmpDir::~ScopedTmpDir() {
  if (m_old) {
    ::setenv("TMPDIR", m_old->c_str(), 1);
  } else {
    ::unsetenv("TMPDIR");
  }
}

void WriteFile(const std::filesystem::path& path, std::string_view bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (!out) throw std::runtime_error("cannot write " + path.string());
}

WriteLockHolder::WriteLockHolder(const std::filesystem::path& path) : m_hFile(::open(path.c_str(), O_RDWR)) {
  struct flock lock {};
  lock.l_type = F_WRLCK;
  lock.l_whence = SEEK_SET;
  if (m_hFile < 0 || ::fcntl(m_hFile, F_OFD_SETLK, &lock) != 0)
    throw std::runtime_error("cannot lock " + path.string());
}

WriteLockHolder::~WriteLockHolder() { ::close(m_hFile); }

std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + path.string());
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

std::string ToUtf8(const char16_t* text) { return Utf16ToUtf8(text); }

std::u16string ToUtf16(std::string_view utf8) { return Utf8ToUtf16(utf8); }

int32_t Recorder::Callback(int32_t code, const void* data, void* user) {
  auto* self = static_cast<Recorder*>(user);
  // The report is kept apart, so that the other messages are those of a
  // caller that ignores it; where it came among them is noted.
  if (code == CB_REPORT) {
    self->reports.emplace_back(static_cast<const char*>(data));
    self->reportsBefore.push_back(self->messages.size());
    return 0;
  }
  Message m{code, {}};
  switch (code) {
    case CB_PROGRESS:
      m.percent = *static_cast<const uint8_t*>(data);
      break;
    case CB_QUERY_STOP:
      break;
    default:
      if (data != nullptr) m.text = ToUtf8(static_cast<const char16_t*>(data));
  }
  self->messages.push_back(std::move(m));
  if (code == CB_QUERY_STOP) {
    ++self->queries;
    if (self->stopAfterQueries >= 0 && self->queries > self->stopAfterQueries) return 1;
  }
  return 0;
}

std::vector<int32_t> Recorder::Codes(bool skipPolling) const {
  std::vector<int32_t> codes;
  bool afterQuery = false;
  for (const Message& m : messages) {
    bool polling = m.code == CB_QUERY_STOP || (m.code == CB_PROGRESS && afterQuery);
    afterQuery = m.code == CB_QUERY_STOP;
    if (!(skipPolling && polling)) codes.push_back(m.code);
  }
  return codes;
}

std::vector<std::string> Recorder::Texts(int32_t code) const {
  std::vector<std::string> texts;
  for (const Message& m : messages)
    if (m.code == code) texts.push_back(m.text);
  return texts;
}

std::vector<int> Recorder::Percentages() const {
  std::vector<int> values;
  for (const Message& m : messages)
    if (m.code == CB_PROGRESS) values.push_back(m.percent);
  return values;
}

}  // namespace quillon::testing
