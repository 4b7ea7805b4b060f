#include "driver/HeaderVersion.h"

#include <cstdint>
#include <string_view>

#include "io/File.h"
#include "io/Limits.h"
#include "io/Text.h"

namespace quillon {

namespace {

constexpr std::string_view kHeaderMark = "%PDF-";

bool IsBlank(uint8_t b) { return b == ' ' || b == '\t' || b == '\v' || b == '\f'; }
bool IsLineEnd(uint8_t b) { return b == '\r' || b == '\n' || b == 0; }

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Digits, ".", digits, then anything.
bool StartsWithVersionNumber(std::string_view text) {
  size_t n = 0;
  while (n < text.size() && IsDigit(text[n])) ++n;
  return n > 0 && n + 1 < text.size() && text[n] == '.' && IsDigit(text[n + 1]);
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; };
    if (lower(a[i]) != lower(b[i])) return false;
  }
  return true;
}

}  // namespace

std::u16string ReadHeaderVersion(CFile& source) {
  source.Seek(0, CFile::begin);
  // The trimmed line, kept only while it can still be a valid header: blank
  // runs are held back until a later byte shows they are not trailing.
  constexpr size_t kMaxLine = kHeaderMark.size() + limits::kMaxHeaderVersion;
  std::string strLine;
  std::string strPendingBlanks;
  bool bTooLong = false;
  uint8_t b = 0;
  while (!bTooLong && source.Read(&b, 1) == 1 && !IsLineEnd(b)) {
    if (IsBlank(b)) {
      // Past kMaxLine blanks any later byte makes the line too long anyway.
      if (!strLine.empty() && strPendingBlanks.size() <= kMaxLine)
        strPendingBlanks.push_back(static_cast<char>(b));
      continue;
    }
    if (strLine.size() + strPendingBlanks.size() + 1 > kMaxLine) {
      bTooLong = true;
      break;
    }
    strLine += strPendingBlanks;
    strPendingBlanks.clear();
    strLine.push_back(static_cast<char>(b));
  }
  if (bTooLong || strLine.size() < kHeaderMark.size() ||
      !EqualsIgnoringCase(std::string_view(strLine).substr(0, kHeaderMark.size()), kHeaderMark))
    return {};
  std::string_view version = std::string_view(strLine).substr(kHeaderMark.size());
  for (char c : version)
    if (static_cast<uint8_t>(c) < 32 || static_cast<uint8_t>(c) > 126) return {};
  if (!StartsWithVersionNumber(version)) return {};
  return BytesToText(version);
}

}  // namespace quillon
