// A small reader of JSON texts (RFC 8259), enough for the engine's repair
// report: the command line links no JSON library.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace quillon::cli {

class JsonValue {
 public:
  enum class Kind { kNull, kBoolean, kNumber, kString, kArray, kObject };

  Kind GetKind() const { return m_kind; }

  // Nothing when the value is of another kind, or a number that is not an
  // integer in the type's range (offsets need all 64 bits, which a double
  // would not keep).
  std::optional<bool> AsBoolean() const;
  std::optional<uint64_t> AsUnsigned() const;
  std::optional<int64_t> AsSigned() const;
  std::optional<std::string> AsString() const;  // UTF-8, escapes resolved
  // The elements of an array; nothing for another kind.
  const std::vector<JsonValue>* AsArray() const;
  // The member of an object called `key` (the first of that name); null when
  // this is no object or it has no such member.
  const JsonValue* Find(std::string_view key) const;

 private:
  friend class JsonParser;

  Kind m_kind = Kind::kNull;
  bool m_boolean = false;
  std::string m_text;  // a string's value, or a number's text as it stands
  std::vector<JsonValue> m_elements;
  std::vector<std::pair<std::string, JsonValue>> m_members;
};

// The value of one complete JSON text; nothing when the text is not one
// (trailing bytes, a raw control character or a bad escape in a string, a
// lone surrogate, nesting deeper than a report ever goes).
std::optional<JsonValue> ParseJson(std::string_view text);

}  // namespace quillon::cli
