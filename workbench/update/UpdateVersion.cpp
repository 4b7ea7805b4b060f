#include "update/UpdateVersion.h"

#include <QString>
#include <algorithm>

namespace quillon {

namespace {
// Parts of a version and the bits of each.
constexpr int kVersionParts = 4;
constexpr int kBitsPerPart = 16;
constexpr std::uint64_t kPartMask = 0xFFFF;

// Digits only: a sign, blanks behind the number or a hexadecimal form make no number.
bool IsDecimal(QStringView part) {
  return std::all_of(part.begin(), part.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}
}  // namespace

std::uint64_t ParseVersion(QStringView text) {
  std::uint64_t value = 0;
  int index = 0;
  qsizetype start = 0;
  while (start <= text.size()) {
    qsizetype end = start;
    while (end < text.size() && text[end] != u'.' && text[end] != u',') ++end;
    QStringView part = text.mid(start, end - start);
    start = end + 1;
    while (!part.isEmpty() && part.front().isSpace()) part = part.mid(1);
    if (part.isEmpty()) continue;
    if (index == kVersionParts) break;
    bool ok = false;
    const qulonglong number = IsDecimal(part) ? part.toString().toULongLong(&ok) : 0;
    const std::uint64_t field = ok ? number & kPartMask : 0;
    value |= field << (kBitsPerPart * (kVersionParts - 1 - index));
    ++index;
  }
  return value;
}

bool IsNewerVersion(std::uint64_t offered, std::uint64_t own) {
  return offered != 0 && own != 0 && offered > own;
}

}  // namespace quillon
