#include "Json.h"

#include <charconv>

#include "pathname/PathName.h"

namespace quillon::cli {

namespace {

// Arrays and objects inside one another at most; the report nests four
// deep, and a limit keeps a hostile text from exhausting the stack.
constexpr int kMaxDepth = 64;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

int HexValue(char c) {
  if (IsDigit(c)) return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// The character a one-letter escape stands for; 0 for a letter that is none.
char Unescaped(char letter) {
  switch (letter) {
    case '"':
    case '\\':
    case '/':
      return letter;
    case 'b':
      return '\b';
    case 'f':
      return '\f';
    case 'n':
      return '\n';
    case 'r':
      return '\r';
    case 't':
      return '\t';
    default:
      return 0;
  }
}

template <class T>
std::optional<T> IntegerFrom(const std::string& text) {
  T value{};
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

}  // namespace

// Recursive descent over the text; every function leaves m_at after what it
// read and returns false at the first fault.
class JsonParser {
 public:
  explicit JsonParser(std::string_view text) : m_text(text) {}

  std::optional<JsonValue> Document() {
    JsonValue value;
    if (!Value(value, 0)) return std::nullopt;
    SkipSpace();
    if (m_at != m_text.size()) return std::nullopt;
    return value;
  }

 private:
  bool Value(JsonValue& value, int depth) {
    SkipSpace();
    if (m_at >= m_text.size()) return false;
    switch (m_text[m_at]) {
      case '{':
        value.m_kind = JsonValue::Kind::kObject;
        return depth < kMaxDepth && Object(value, depth + 1);
      case '[':
        value.m_kind = JsonValue::Kind::kArray;
        return depth < kMaxDepth && Array(value, depth + 1);
      case '"':
        value.m_kind = JsonValue::Kind::kString;
        return String(value.m_text);
      case 't':
        value.m_kind = JsonValue::Kind::kBoolean;
        value.m_boolean = true;
        return Literal("true");
      case 'f':
        value.m_kind = JsonValue::Kind::kBoolean;
        return Literal("false");
      case 'n':
        return Literal("null");
      default:
        value.m_kind = JsonValue::Kind::kNumber;
        return Number(value.m_text);
    }
  }

  bool Object(JsonValue& value, int depth) {
    ++m_at;  // '{'
    SkipSpace();
    if (Take('}')) return true;
    do {
      SkipSpace();
      std::pair<std::string, JsonValue> member;
      if (!String(member.first)) return false;
      SkipSpace();
      if (!Take(':') || !Value(member.second, depth)) return false;
      value.m_members.push_back(std::move(member));
      SkipSpace();
    } while (Take(','));
    return Take('}');
  }

  bool Array(JsonValue& value, int depth) {
    ++m_at;  // '['
    SkipSpace();
    if (Take(']')) return true;
    do {
      value.m_elements.emplace_back();
      if (!Value(value.m_elements.back(), depth)) return false;
      SkipSpace();
    } while (Take(','));
    return Take(']');
  }

  bool String(std::string& out) {
    if (!Take('"')) return false;
    while (m_at < m_text.size()) {
      const char c = m_text[m_at++];
      if (c == '"') return true;
      if (static_cast<unsigned char>(c) < 0x20) return false;
      if (c != '\\') {
        out += c;
        continue;
      }
      if (m_at >= m_text.size()) return false;
      const char escape = m_text[m_at++];
      if (escape == 'u') {
        if (!Escaped(out)) return false;
      } else if (char plain = Unescaped(escape)) {
        out += plain;
      } else {
        return false;
      }
    }
    return false;
  }

  // After "\u": one code point, a surrogate pair taking two escapes. A
  // lone surrogate is refused, so the UTF-16 is well-formed, which
  // pathname::ToBytes then writes as plain UTF-8.
  bool Escaped(std::string& out) {
    std::optional<char16_t> first = Hex4();
    if (!first || (*first >= 0xDC00 && *first <= 0xDFFF)) return false;
    std::u16string units(1, *first);
    if (*first >= 0xD800 && *first <= 0xDBFF) {
      if (!Take('\\') || !Take('u')) return false;
      std::optional<char16_t> second = Hex4();
      if (!second || *second < 0xDC00 || *second > 0xDFFF) return false;
      units += *second;
    }
    out += pathname::ToBytes(units);
    return true;
  }

  std::optional<char16_t> Hex4() {
    if (m_text.size() - m_at < 4) return std::nullopt;
    char16_t value = 0;
    for (int i = 0; i < 4; ++i) {
      const int digit = HexValue(m_text[m_at++]);
      if (digit < 0) return std::nullopt;
      value = static_cast<char16_t>(value * 16 + digit);
    }
    return value;
  }

  // -?(0|[1-9][0-9]*)(\.[0-9]+)?([eE][+-]?[0-9]+)?
  bool Number(std::string& out) {
    const size_t begin = m_at;
    Take('-');
    if (!Take('0') && !Digits()) return false;
    if (Take('.') && !Digits()) return false;
    if (Take('e') || Take('E')) {
      if (!Take('+')) Take('-');
      if (!Digits()) return false;
    }
    out = m_text.substr(begin, m_at - begin);
    return true;
  }

  bool Digits() {
    const size_t begin = m_at;
    while (m_at < m_text.size() && IsDigit(m_text[m_at])) ++m_at;
    return m_at > begin;
  }

  bool Literal(std::string_view word) {
    if (m_text.substr(m_at, word.size()) != word) return false;
    m_at += word.size();
    return true;
  }

  bool Take(char c) {
    if (m_at >= m_text.size() || m_text[m_at] != c) return false;
    ++m_at;
    return true;
  }

  void SkipSpace() {
    while (m_at < m_text.size() &&
           (m_text[m_at] == ' ' || m_text[m_at] == '\t' || m_text[m_at] == '\n' || m_text[m_at] == '\r'))
      ++m_at;
  }

  std::string_view m_text;
  size_t m_at = 0;
};

std::optional<bool> JsonValue::AsBoolean() const {
  if (m_kind != Kind::kBoolean) return std::nullopt;
  return m_boolean;
}

std::optional<uint64_t> JsonValue::AsUnsigned() const {
  if (m_kind != Kind::kNumber) return std::nullopt;
  return IntegerFrom<uint64_t>(m_text);
}

std::optional<int64_t> JsonValue::AsSigned() const {
  if (m_kind != Kind::kNumber) return std::nullopt;
  return IntegerFrom<int64_t>(m_text);
}

std::optional<std::string> JsonValue::AsString() const {
  if (m_kind != Kind::kString) return std::nullopt;
  return m_text;
}

const std::vector<JsonValue>* JsonValue::AsArray() const {
  return m_kind == Kind::kArray ? &m_elements : nullptr;
}

const JsonValue* JsonValue::Find(std::string_view key) const {
  for (const auto& [name, value] : m_members) {
    if (name == key) return &value;
  }
  return nullptr;
}

std::optional<JsonValue> ParseJson(std::string_view text) { return JsonParser(text).Document(); }

}  // namespace quillon::cli
