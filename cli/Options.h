// The command line of `quillon`: what the user asked for, or why the words
// given do not form a valid request.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Password.h"

namespace quillon::cli {

// "1.4": the version the workbench sends when the user selected none.
constexpr int32_t kDefaultVersionIndex = 4;

enum class Action { kRepair, kShowHelp, kShowVersion };

struct Options {
  Action action = Action::kRepair;
  std::string source;
  std::string destination;  // empty: the name proposed from the source
  int32_t versionIndex = kDefaultVersionIndex;
  bool quiet = false;
  PasswordOption password;
  bool decrypt = false;  // an encrypted source's document is written without encryption
};

struct ParsedOptions {
  Options options;
  std::string error;  // not empty: wrong usage, and why
};

// The arguments after the program name. "--help" and "--version" win over
// everything else on the line; "--" ends the options.
ParsedOptions ParseOptions(const std::vector<std::string_view>& args);

// "1.0".."1.7" gives the version index 0..7.
std::optional<int32_t> VersionIndexFromText(std::string_view text);

std::string HelpText();
std::string VersionText();

}  // namespace quillon::cli
