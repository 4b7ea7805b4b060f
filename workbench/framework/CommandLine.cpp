#include "framework/CommandLine.h"

#include "localization/LangStrings.h"
#include "localization/TextFormat.h"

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
    line.help |= arg == QStringLiteral("--help") || arg == QStringLiteral("-h");
    line.version |= arg == QStringLiteral("--version");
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

QStringList CommandLineUsage(const QString& program) {
  // Options in a column of their own, their meanings after them.
  const auto option = [](const char* names, const QString& meaning) {
    return QStringLiteral("  %1 %2").arg(QLatin1String(names), -10).arg(meaning);
  };
  return {FormatText(str::SCmdUsage, {program}),      option("FILE", str::SCmdFileArg),
          option("-O, /O", str::SCmdOpenFixedSwitch), option("-E, /E", str::SCmdExitSwitch),
          option("--help", str::SCmdHelpSwitch),      option("--version", str::SCmdVersionSwitch)};
}

}  // namespace quillon
