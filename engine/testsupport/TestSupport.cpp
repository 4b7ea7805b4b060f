#include "TestSupport.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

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

std::string ToUtf8(const char16_t* text) {
  std::string out;
  for (const char16_t* p = text; *p != 0; ++p) {
    uint32_t c = *p;
    if (c >= 0xD800 && c < 0xDC00 && p[1] >= 0xDC00 && p[1] < 0xE000) {
      c = 0x10000 + ((c - 0xD800) << 10) + (p[1] - 0xDC00);
      ++p;
    }
    if (c < 0x80) {
      out += static_cast<char>(c);
    } else if (c < 0x800) {
      out += static_cast<char>(0xC0 | (c >> 6));
      out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
      out += static_cast<char>(0xE0 | (c >> 12));
      out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
      out += static_cast<char>(0xF0 | (c >> 18));
      out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
      out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (c & 0x3F));
    }
  }
  return out;
}

std::u16string ToUtf16(std::string_view utf8) {
  std::u16string out;
  for (size_t i = 0; i < utf8.size();) {
    auto b = static_cast<unsigned char>(utf8[i]);
    uint32_t c;
    size_t n;
    if (b < 0x80) {
      c = b;
      n = 1;
    } else if ((b >> 5) == 6) {
      c = b & 0x1F;
      n = 2;
    } else if ((b >> 4) == 14) {
      c = b & 0x0F;
      n = 3;
    } else {
      c = b & 0x07;
      n = 4;
    }
    for (size_t k = 1; k < n && i + k < utf8.size(); ++k)
      c = (c << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
    i += n;
    if (c >= 0x10000) {
      c -= 0x10000;
      out += static_cast<char16_t>(0xD800 + (c >> 10));
      out += static_cast<char16_t>(0xDC00 + (c & 0x3FF));
    } else {
      out += static_cast<char16_t>(c);
    }
  }
  return out;
}

int32_t Recorder::Callback(int32_t code, const void* data, void* user) {
  auto* self = static_cast<Recorder*>(user);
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
