// The password of an encrypted source: given with --password=TEXT, read from
// the first line of a file with --password-file=FILE ("-" for standard
// input), or typed at the terminal without echo when a single source is
// repaired and standard input is one. It is never printed, and
// HidePasswordArguments takes it out of the command line that other
// processes can read.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "quillon/RepairApi.h"

namespace quillon::cli {

struct PasswordOption {
  enum class Kind { kNone, kText, kFile };
  Kind kind = Kind::kNone;
  std::string value;  // the text, or the file's name
};

// Overwrites the password of a --password option in argv with NUL bytes, so
// that the process's command line no longer holds it. Call once the options
// have been copied out of argv.
void HidePasswordArguments(int argc, char** argv, const PasswordOption& option);

class PasswordSource {
 public:
  explicit PasswordSource(PasswordOption option);
  ~PasswordSource();
  PasswordSource(const PasswordSource&) = delete;
  PasswordSource& operator=(const PasswordSource&) = delete;

  // Whether the password is read from standard input.
  bool ReadsStandardInput() const;
  // Reads a --password-file; the reason when it cannot be read.
  std::optional<std::string> Load();
  // Lets Answer ask at the terminal, with a prompt that shows sourceName.
  void AllowPrompt(std::string sourceName);

  // The answer to the engine's question: the given password first, then,
  // when a prompt is allowed and standard input is a terminal, what the user
  // types. Returns its length in the buffer, 0 for none.
  int32_t Answer(const RepairPasswordQuery& query);

 private:
  std::optional<std::string> Prompt(uint32_t attempt);

  PasswordOption m_option;
  std::optional<std::string> m_sourceName;  // set when a prompt is allowed
  std::string m_given;                      // the password given with an option, once loaded
  bool m_givenTried = false;
};

}  // namespace quillon::cli
