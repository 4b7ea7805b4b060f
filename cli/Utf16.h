// Conversions between the UTF-8 of the command line and the terminal and the
// UTF-16 texts of the engine's interface.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace quillon::cli {

// Nothing when the bytes are not well-formed UTF-8 (a path that cannot be
// handed to the engine without changing it).
std::optional<std::u16string> Utf8ToUtf16(std::string_view utf8);

// An unpaired surrogate becomes U+FFFD; the text ends at its NUL.
std::string Utf16ToUtf8(const char16_t* text);

}  // namespace quillon::cli
