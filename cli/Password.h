// The password of an encrypted source: given with --password=TEXT, read from
// the first line of a file with --password-file=FILE ("-" for standard
// input), or typed at the terminal without echo when standard input is one.
// It is never printed, and HidePasswordArguments takes it out of the
// command line that other processes can read.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "quillon/RepairApi.h"

namespace quillon::cli {

struct PasswordOption {
  enum class Kind { kNone, kText, kFile };
  Kind kind = Kind::kNone;
  std::string value;  // the text, or the file's name
};

// Whether name is one of the password options; it then takes value into
// option, or sets error.
bool TakePasswordOption(std::string_view name, std::optional<std::string_view> value, PasswordOption& option,
                        std::string& error);

// Overwrites the text of every --password value in argv with NUL bytes, so
// that the process's command line no longer holds it. Call once the options
// have been copied out of argv.
void HidePasswordArguments(int argc, char** argv);

class PasswordSource {
 public:
  // sourceName: the file the prompt names.
  PasswordSource(PasswordOption option, std::string sourceName);
  ~PasswordSource();
  PasswordSource(const PasswordSource&) = delete;
  PasswordSource& operator=(const PasswordSource&) = delete;

  // Reads a --password-file; the reason when it cannot be read.
  std::optional<std::string> Load();

  // The answer to the engine's question: the given password first, then, on
  // a terminal, what the user types. Returns its length in the buffer, 0 for
  // none.
  int32_t Answer(const RepairPasswordQuery& query);

 private:
  std::optional<std::string> Prompt(uint32_t attempt);

  PasswordOption m_option;
  std::string m_sourceName;
  std::string m_given;  // the password given with an option, once loaded
  bool m_givenTried = false;
};

}  // namespace quillon::cli
