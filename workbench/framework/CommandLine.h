// The program's command line: a file to repair at once and two switches.
// An absolute path starts with "/", so a parameter is a switch only when it
// is exactly -O, -E, /O or /E in any case.
#pragma once

#include <QStringList>

namespace quillon {

struct TCommandLine {
  bool hasParams = false;  // at least one parameter was given
  QString file;            // first parameter that is no switch and does not start with "-"
  bool openFixed = false;  // switch O: open the fixed file when finished
  bool exitAfter = false;  // switch E: end the program after the repair
};

// arguments without the program name.
TCommandLine ParseCommandLine(const QStringList& arguments);

}  // namespace quillon
