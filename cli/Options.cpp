#include "Options.h"

#include <getopt.h>

#include <algorithm>
#include <charconv>
#include <cstring>
#include <vector>

namespace quillon::cli {

namespace {

constexpr int32_t kHighestVersionIndex = 7;  // "1.7", the last version the engine writes by choice

// getopt_long's codes of the options without a short form.
enum LongOnly : int {
  kPdfVersion = 256,
  kFromList,
  kCompletion,
  kPassword,
  kPasswordFile,
  kDecrypt,
  kReport
};

constexpr option kLongOptions[] = {
    {"output", required_argument, nullptr, 'o'},
    {"jobs", required_argument, nullptr, 'j'},
    {"from-list", required_argument, nullptr, kFromList},
    {"pdf-version", required_argument, nullptr, kPdfVersion},
    {"password", required_argument, nullptr, kPassword},
    {"password-file", required_argument, nullptr, kPasswordFile},
    {"decrypt", no_argument, nullptr, kDecrypt},
    {"quiet", no_argument, nullptr, 'q'},
    {"report", required_argument, nullptr, kReport},
    {"verbose", no_argument, nullptr, 'v'},
    {"completion", required_argument, nullptr, kCompletion},
    {"help", no_argument, nullptr, 'h'},
    {"version", no_argument, nullptr, 'V'},
    {nullptr, 0, nullptr, 0},
};
constexpr const char* kShortOptions = "o:j:qvhV";
constexpr std::string_view kKnownShell = "bash";

// What getopt_long found wrong with an option, in its own words but without
// a value given after "=": word is the argument getopt_long took last, code
// its optopt (the short option, the long option's code, or 0 for a long
// option that no name or several names begin with).
std::string OptionError(std::string_view word, int code) {
  std::string_view name = word.starts_with("--") ? word.substr(2) : std::string_view();
  const bool withValue = name.find('=') != std::string_view::npos;
  name = name.substr(0, name.find('='));
  std::vector<const option*> matches;
  for (const option& known : kLongOptions) {
    if (known.name != nullptr && !name.empty() && std::string_view(known.name).starts_with(name))
      matches.push_back(&known);
  }
  const bool longOption =
      code == 0 ||
      std::any_of(matches.begin(), matches.end(), [code](const option* known) { return known->val == code; });
  if (!name.empty() && longOption) {
    const std::string shown = "'--" + std::string(name) + "'";
    if (code != 0)
      return "option " + shown + (withValue ? " doesn't allow an argument" : " requires an argument");
    if (matches.size() < 2) return "unrecognized option " + shown;
    std::string text = "option " + shown + " is ambiguous; possibilities:";
    for (const option* known : matches) text += std::string(" '--") + known->name + "'";
    return text;
  }
  const char* pShort = code > 0 ? std::strchr(kShortOptions, code) : nullptr;
  const std::string letter(1, static_cast<char>(code));
  return pShort != nullptr && pShort[1] == ':' ? "option requires an argument -- '" + letter + "'"
                                               : "invalid option -- '" + letter + "'";
}

// "--help" or "--version" anywhere before "--" answers the whole line.
std::optional<Action> FindInformationRequest(const std::vector<std::string>& args) {
  for (const std::string& arg : args) {
    if (arg == "--") break;
    if (arg == "-h" || arg == "--help") return Action::kShowHelp;
    if (arg == "-V" || arg == "--version") return Action::kShowVersion;
  }
  return std::nullopt;
}

std::optional<int> JobsFromText(std::string_view text) {
  int jobs = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), jobs);
  if (ec != std::errc() || end != text.data() + text.size() || jobs < 1 || jobs > kMaxJobs)
    return std::nullopt;
  return jobs;
}

// Takes one option's value into `options`; the reason when it is wrong.
std::string TakeValue(int code, std::string_view value, Options& options) {
  const std::string quoted = "'" + std::string(value) + "'";
  switch (code) {
    case 'o':
      options.destination = value;
      return value.empty() ? "the destination given with --output is empty" : "";
    case 'j':
      if (std::optional<int> jobs = JobsFromText(value)) {
        options.jobs = *jobs;
        return {};
      }
      return "invalid number of jobs " + quoted + " (use 1 to " + std::to_string(kMaxJobs) + ")";
    case kFromList:
      options.listFile = value;
      return value.empty() ? "the list given with --from-list is empty" : "";
    case kReport:
      options.reportFile = value;
      return value.empty() ? "the file given with --report is empty" : "";
    case kPdfVersion:
      if (std::optional<int32_t> index = VersionIndexFromText(value)) {
        options.versionIndex = *index;
        return {};
      }
      return "unknown PDF version " + quoted + " (use 1.0 to 1.7)";
    case kPassword:
      options.password = {PasswordOption::Kind::kText, std::string(value)};
      return {};
    case kPasswordFile:
      options.password = {PasswordOption::Kind::kFile, std::string(value)};
      return value.empty() ? "the file given with --password-file is empty" : "";
    case kCompletion:
      options.action = Action::kPrintCompletion;
      options.shell = value;
      return value == kKnownShell ? "" : "no completion for the shell " + quoted + " (known: bash)";
    default:
      return {};
  }
}

}  // namespace

std::optional<int32_t> VersionIndexFromText(std::string_view text) {
  if (text.size() != 3 || text.substr(0, 2) != "1.") return std::nullopt;
  int32_t index = text[2] - '0';
  if (index < 0 || index > kHighestVersionIndex) return std::nullopt;
  return index;
}

ParsedOptions ParseOptions(const std::vector<std::string>& args) {
  ParsedOptions parsed;
  Options& options = parsed.options;
  if (std::optional<Action> action = FindInformationRequest(args)) {
    options.action = *action;
    return parsed;
  }
  // getopt_long reorders its argument vector and names the program in its
  // messages by the first entry.
  std::vector<std::string> words{"quillon"};
  words.insert(words.end(), args.begin(), args.end());
  std::vector<char*> argv;
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);
  const int argc = static_cast<int>(words.size());

  optind = 0;  // glibc: start over, as for a new program
  opterr = 0;  // the messages are ours: getopt's would show a mistyped option's value, a password say
  for (int code; (code = getopt_long(argc, argv.data(), kShortOptions, kLongOptions, nullptr)) != -1;) {
    if (code == '?' || code == ':') {
      parsed.usageError = true;
      if (parsed.error.empty()) parsed.error = OptionError(argv[static_cast<size_t>(optind - 1)], optopt);
    } else if (code == 'q' || code == kDecrypt) {
      (code == kDecrypt ? options.decrypt : options.quiet) = true;
    } else if (code == 'v') {
      options.verbose = true;
    } else if (code == 'h' || code == 'V') {
      options.action = code == 'h' ? Action::kShowHelp : Action::kShowVersion;
    } else if (std::string reason = TakeValue(code, optarg, options);
               !reason.empty() && parsed.error.empty()) {
      parsed.error = reason;
    }
  }
  if (options.action == Action::kShowHelp || options.action == Action::kShowVersion)
    return {options, false, {}};
  for (int i = optind; i < argc; ++i) options.sources.emplace_back(argv[static_cast<size_t>(i)]);
  for (const std::string& source : options.sources) {
    if (source.empty() && parsed.error.empty()) parsed.error = "a source file name is empty";
  }
  if (options.action == Action::kRepair && options.sources.empty() && options.listFile.empty() &&
      parsed.error.empty() && !parsed.usageError)
    parsed.error = "no source file given";
  if (options.reportFile == kStandardStream && options.destination == kStandardStream && parsed.error.empty())
    parsed.error = "standard output takes the document or the report, not both";
  parsed.usageError = parsed.usageError || !parsed.error.empty();
  return parsed;
}

std::string HelpText() {
  return "Usage: quillon [OPTION]... SOURCE...\n"
         "  or:  quillon [OPTION]... --from-list FILE\n"
         "Repair damaged PDF files. Each repaired document goes to DEST, or beside its\n"
         "source with \"_fixed\" before the extension (report.pdf gives report_fixed.pdf).\n"
         "\n"
         "  -o, --output=DEST      where the repaired document goes: a file, a folder\n"
         "                         that receives the proposed name, or - for standard\n"
         "                         output. With several sources DEST must be a folder.\n"
         "                         An existing file is replaced whole, and only by a\n"
         "                         repair that got pages back; a symbolic link keeps\n"
         "                         pointing to the repaired file. A device, FIFO or\n"
         "                         socket is never replaced.\n"
         "  -j, --jobs=N           repair up to N files at once, each in its own process\n"
         "                         (default: one per processor core)\n"
         "      --from-list=FILE   read the sources from FILE, one per line; - reads the\n"
         "                         list from standard input\n"
         "      --pdf-version=1.N  the PDF version written when a source has no readable\n"
         "                         header, 1.0 to 1.7 (default 1.4)\n"
         "      --password=TEXT    the password of an encrypted source, if the empty one\n"
         "                         does not open it (user or owner password); with\n"
         "                         several sources, tried on each\n"
         "      --password-file=FILE  the password as the first line of FILE; - reads it\n"
         "                         from standard input. Without either, the password is\n"
         "                         asked at the terminal when a single source needs one.\n"
         "      --decrypt          write the document of an encrypted source without its\n"
         "                         encryption (by default it keeps the same protection)\n"
         "      --report=FILE      write the engine's report of each repair to FILE as\n"
         "                         JSON, one line each; - for standard output\n"
         "  -q, --quiet            print nothing but errors\n"
         "  -v, --verbose          list the skipped regions and the damaged pages too\n"
         "      --completion=bash  print a bash completion script and exit\n"
         "  -h, --help             show this help and exit\n"
         "  -V, --version          show the version and exit\n"
         "\n"
         "With SOURCE -, the damaged file is read from standard input; -o is needed then.\n"
         "Any file name works, also one that is not valid UTF-8.\n"
         "\n"
         "One source: the engine's log lines, then a summary of what came back and the\n"
         "verdict (intact, repaired, partial or failed) go to standard output (to\n"
         "standard error when -o - or --report - takes it), and progress appears on\n"
         "standard error when it is a terminal. Several sources: one line per file as\n"
         "it ends (verdict, pages, seconds), then a summary. A repair that gets no page\n"
         "back writes nothing. Ctrl+C stops every repair, and nothing half-written is\n"
         "left. Messages of the engine follow LC_ALL, LC_MESSAGES or LANG.\n"
         "\n"
         "Exit status: 0 when every document came back intact or repaired and is in\n"
         "place, 3 when one came back partial (pages, their content or fonts missing),\n"
         "1 when a repair failed or was stopped (an existing DEST is left as it was),\n"
         "2 for wrong usage, for a password file that cannot be read and for a\n"
         "destination refused before the repair (the source itself, a device, FIFO or\n"
         "socket, a folder that is missing or not writable).\n";
}

std::string VersionText() { return "quillon (" QUILLON_PRODUCT_NAME ") " QUILLON_VERSION "\n"; }

}  // namespace quillon::cli
