#include "framework/SystemInfo.h"

#include <sys/utsname.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QMap>
#include <QStorageInfo>

#include "framework/UlvoMain.h"
#include "localization/TextFormat.h"

extern char** environ;

namespace quillon {

namespace {

// The kernel's memory figures, in kB.
constexpr char kMemInfoPath[] = "/proc/meminfo";
constexpr qint64 kBytesPerKB = 1024;
// What a figure reads when the system does not tell it.
constexpr qint64 kUnknown = -1;

QMap<QByteArray, qint64> ReadMemInfo() {
  QMap<QByteArray, qint64> values;
  QFile file(QString::fromLatin1(kMemInfoPath));
  if (!file.open(QIODevice::ReadOnly)) return values;
  // The proc file reports a size of zero, so it is read to its end.
  for (const QByteArray& line : file.readAll().split('\n')) {
    const qsizetype colon = line.indexOf(':');
    if (colon <= 0) continue;
    bool ok = false;
    const qint64 kb = line.mid(colon + 1).simplified().split(' ').value(0).toLongLong(&ok);
    if (ok) values.insert(line.left(colon), kb * kBytesPerKB);
  }
  return values;
}

void AddVersion(QStringList& lines, const QString& version) {
  lines << QStringLiteral("Version Information:") << QStringLiteral("File Version: ") + version
        << QStringLiteral("Product Version: ") + version << LogSeparator();
}

void AddOperatingSystem(QStringList& lines) {
  struct utsname name {};
  QString text;
  if (::uname(&name) == 0) {
    text = QStringLiteral("%1 %2 %3 %4")
               .arg(QString::fromLocal8Bit(name.sysname), QString::fromLocal8Bit(name.release),
                    QString::fromLocal8Bit(name.version), QString::fromLocal8Bit(name.machine));
  }
  lines << QStringLiteral("Operating System: ") + text << LogSeparator();
}

void AddDirectories(QStringList& lines) {
  lines << QStringLiteral("Home Directory: ") + QDir::homePath()
        << QStringLiteral("Program Directory: ") + QCoreApplication::applicationDirPath()
        << QStringLiteral("Temporary Directory: ") + QDir::tempPath() << LogSeparator();
}

void AddMemory(QStringList& lines) {
  const QMap<QByteArray, qint64> mem = ReadMemInfo();
  const qint64 total = mem.value("MemTotal", kUnknown);
  const qint64 available = mem.value("MemAvailable", kUnknown);
  const qint64 swapTotal = mem.value("SwapTotal", kUnknown);
  const qint64 swapFree = mem.value("SwapFree", kUnknown);
  const qint64 load = total > 0 && available >= 0 ? (total - available) * 100 / total : kUnknown;
  // What programs can still have: the memory the kernel calls available,
  // and the free swap. (Its commit figures go negative under overcommit.)
  const auto sum = [](qint64 a, qint64 b) { return a >= 0 && b >= 0 ? a + b : kUnknown; };
  const auto bytes = [](const char* what, qint64 value) {
    return FormatText(QString::fromLatin1(what) + QStringLiteral(": %.0n bytes"), {value});
  };
  lines << QStringLiteral("Memory Status:") << FormatText(QStringLiteral("Memory in use: %d%%"), {load})
        << bytes("Total physical memory", total) << bytes("Free physical memory", available)
        << bytes("Total page file memory", swapTotal) << bytes("Free page file memory", swapFree)
        << bytes("Total virtual memory", sum(total, swapTotal))
        << bytes("Free virtual memory", sum(available, swapFree)) << LogSeparator();
}

// Parts of a variable's name that suggest its value is a secret.
const char* const kSecretNameParts[] = {"TOKEN", "KEY",  "SECRET", "PASSWORD",
                                        "PASS",  "AUTH", "COOKIE", "CREDENTIAL"};

// The entry as the report shows it: a value that may be a secret is hidden,
// since the file is meant to be sent to support.
QString ReportedEntry(const QString& entry) {
  const qsizetype equals = entry.indexOf(u'=');
  if (equals < 0) return entry;
  const QString name = entry.left(equals).toUpper();
  for (const char* part : kSecretNameParts) {
    if (name.contains(QLatin1String(part))) return entry.left(equals + 1) + QStringLiteral("(hidden)");
  }
  return entry;
}

void AddEnvironment(QStringList& lines) {
  lines << QStringLiteral("Environment Information:");
  const qsizetype before = lines.size();
  for (char** entry = environ; entry && *entry; ++entry)
    lines << ReportedEntry(QString::fromLocal8Bit(*entry));
  if (lines.size() == before) lines << QString();
  lines << LogSeparator();
}

// Qt reads the kernel's mount table, leaves out the pseudo file systems and
// asks statvfs for the space.
void AddMounts(QStringList& lines) {
  lines << QStringLiteral("Drive Information:");
  for (const QStorageInfo& volume : QStorageInfo::mountedVolumes()) {
    const bool known = volume.isValid() && volume.isReady();
    lines << FormatText(
        QStringLiteral("%s, %s, Total Disk Spaces: %.0n bytes, Free Disk Spaces: %.0n bytes."),
        {volume.rootPath(), QString::fromLatin1(volume.fileSystemType()),
         known ? volume.bytesTotal() : kUnknown, known ? volume.bytesAvailable() : kUnknown});
  }
  lines << LogSeparator();
}

}  // namespace

void AddSystemReport(QStringList& lines, const QString& version) {
  AddVersion(lines, version);
  AddOperatingSystem(lines);
  AddDirectories(lines);
  AddMemory(lines);
  AddEnvironment(lines);
  AddMounts(lines);
  lines << QStringLiteral("End of System Information") << LogSeparator();
}

}  // namespace quillon
