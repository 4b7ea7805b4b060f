// The program's command line: a file to repair at once and two switches,
// or a request for the usage or the version. An absolute path starts with
// "/", so a parameter is a switch only when it is exactly -O, -E, /O or /E
// in any case.
#pragma once

#include <QStringList>

namespace quillon {

struct TCommandLine {
  bool hasParams = false;  // at least one parameter was given
  QString file;            // first parameter that is no switch and does not start with "-"
  bool openFixed = false;  // switch O: open the fixed file when finished
  bool exitAfter = false;  // switch E: end the program after the repair
  bool help = false;       // --help or -h: print the usage and end
  bool version = false;    // --version: print the version and end
};

// arguments without the program name.
TCommandLine ParseCommandLine(const QStringList& arguments);

// The usage in the current language, one line each; program is the program's name.
QStringList CommandLineUsage(const QString& program);

}  // namespace quillon
