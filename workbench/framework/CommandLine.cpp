#include "framework/CommandLine.h"

namespace quillon {

namespace {
bool IsSwitch(const QString& arg, QChar letter) {
  return arg.size() == 2 && (arg[0] == u'-' || arg[0] == u'/') && arg[1].toUpper() == letter;
}
}  // namespace

TCommandLine ParseCommandLine(const QStringList& arguments) {
  TCommandLine line;
  line.hasParams = !arguments.isEmpty();
  bool haveFile = false;
  for (const QString& arg : arguments) {
    const bool open = IsSwitch(arg, u'O');
    const bool exit = IsSwitch(arg, u'E');
    line.openFixed |= open;
    line.exitAfter |= exit;
    if (!open && !exit && !haveFile && !arg.startsWith(u'-')) {
      line.file = arg;
      haveFile = true;
    }
  }
  return line;
}

}  // namespace quillon
