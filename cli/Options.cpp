#include "Options.h"

namespace quillon::cli {

namespace {

constexpr int32_t kHighestVersionIndex = 7;  // "1.7", the last version the engine writes by choice

// An option word split into its name and the value attached to it:
// "--output=x.pdf" and "-ox.pdf" both give a value, "--output" none.
struct OptionWord {
  std::string_view name;
  std::optional<std::string_view> value;
};

OptionWord SplitOption(std::string_view arg) {
  if (arg.starts_with("--")) {
    size_t equals = arg.find('=');
    if (equals == std::string_view::npos) return {arg, std::nullopt};
    return {arg.substr(0, equals), arg.substr(equals + 1)};
  }
  if (arg.size() > 2) return {arg.substr(0, 2), arg.substr(2)};
  return {arg, std::nullopt};
}

bool IsOptionWord(std::string_view arg) { return arg.size() > 1 && arg[0] == '-'; }

// "--help" or "--version" anywhere before "--" answers the whole line.
std::optional<Action> FindInformationRequest(const std::vector<std::string_view>& args) {
  for (std::string_view arg : args) {
    if (arg == "--") break;
    if (arg == "-h" || arg == "--help") return Action::kShowHelp;
    if (arg == "-V" || arg == "--version") return Action::kShowVersion;
  }
  return std::nullopt;
}

}  // namespace

std::optional<int32_t> VersionIndexFromText(std::string_view text) {
  if (text.size() != 3 || text.substr(0, 2) != "1.") return std::nullopt;
  int32_t index = text[2] - '0';
  if (index < 0 || index > kHighestVersionIndex) return std::nullopt;
  return index;
}

ParsedOptions ParseOptions(const std::vector<std::string_view>& args) {
  ParsedOptions parsed;
  Options& options = parsed.options;
  if (std::optional<Action> action = FindInformationRequest(args)) {
    options.action = *action;
    return parsed;
  }
  std::vector<std::string_view> operands;
  bool optionsEnded = false;
  for (size_t i = 0; i < args.size() && parsed.error.empty(); ++i) {
    if (optionsEnded || !IsOptionWord(args[i])) {
      operands.push_back(args[i]);
      continue;
    }
    if (args[i] == "--") {
      optionsEnded = true;
      continue;
    }
    auto [name, value] = SplitOption(args[i]);
    const std::string quoted = "'" + std::string(name) + "'";
    if (name == "-q" || name == "--quiet" || name == "--decrypt") {
      if (value) parsed.error = "option " + quoted + " takes no value";
      (name == "--decrypt" ? options.decrypt : options.quiet) = true;
      continue;
    }
    const bool password = name == "--password" || name == "--password-file";
    if (name != "-o" && name != "--output" && name != "--pdf-version" && !password) {
      parsed.error = "unknown option '" + std::string(args[i]) + "'";
      continue;
    }
    if (!value && i + 1 < args.size()) value = args[++i];
    if (TakePasswordOption(name, value, options.password, parsed.error)) continue;
    if (!value) {
      parsed.error = "option " + quoted + " needs a value";
    } else if (name != "--pdf-version") {
      options.destination = *value;
      if (value->empty()) parsed.error = "the destination given with " + quoted + " is empty";
    } else if (std::optional<int32_t> index = VersionIndexFromText(*value)) {
      options.versionIndex = *index;
    } else {
      parsed.error = "unknown PDF version '" + std::string(*value) + "' (use 1.0 to 1.7)";
    }
  }
  if (!parsed.error.empty()) return parsed;
  if (operands.empty()) {
    parsed.error = "no source file given";
  } else if (operands.size() > 1) {
    parsed.error = "more than one source file given ('" + std::string(operands[1]) + "')";
  } else if (operands[0].empty()) {
    parsed.error = "the source file name is empty";
  } else {
    options.source = operands[0];
  }
  return parsed;
}

std::string HelpText() {
  return "Usage: quillon SOURCE [-o DEST] [--pdf-version 1.N] [--quiet]\n"
         "               [--password=TEXT | --password-file=FILE] [--decrypt]\n"
         "Repair the damaged PDF file SOURCE and write the repaired document to DEST.\n"
         "\n"
         "  -o, --output DEST      where the repaired document goes; default: the source\n"
         "                         name with \"_fixed\" before its extension. An existing\n"
         "                         folder receives that name inside it. An existing file\n"
         "                         is replaced whole, and only by a complete repair.\n"
         "      --pdf-version 1.N  the PDF version written when SOURCE has no readable\n"
         "                         header, 1.0 to 1.7 (default 1.4)\n"
         "      --password=TEXT    the password of an encrypted SOURCE, if the empty one\n"
         "                         does not open it (user or owner password)\n"
         "      --password-file=FILE  the password as the first line of FILE; - reads\n"
         "                         it from standard input. Without either, the password\n"
         "                         is asked at the terminal when SOURCE needs one.\n"
         "      --decrypt          write the document of an encrypted SOURCE without its\n"
         "                         encryption (by default it keeps the same protection)\n"
         "  -q, --quiet            print nothing but errors\n"
         "  -h, --help             show this help and exit\n"
         "  -V, --version          show the version and exit\n"
         "\n"
         "Progress appears on standard error when it is a terminal; the engine's log\n"
         "lines go to standard output. Messages follow LC_ALL, LC_MESSAGES or LANG.\n"
         "\n"
         "Exit status: 0 when the repair was complete and the document is in place,\n"
         "1 when the repair failed or was stopped (an existing DEST is left as it was),\n"
         "2 for wrong usage, a destination that is the source itself included.\n";
}

std::string VersionText() { return "quillon (" QUILLON_PRODUCT_NAME ") " QUILLON_VERSION "\n"; }

}  // namespace quillon::cli
