#include "search/MountTable.h"

#include <sys/stat.h>

#include <QFile>

namespace quillon {

namespace {

// File systems that show kernel state rather than stored files. Not autofs:
// the real file system mounted over an automount point shares its path, so
// the automount's device could not be told from it.
constexpr const char* kPseudoTypes[] = {
    "binfmt_misc", "bpf",        "cgroup",     "cgroup2",   "configfs", "debugfs", "devpts",
    "devtmpfs",    "efivarfs",   "fusectl",    "hugetlbfs", "mqueue",   "nsfs",    "proc",
    "pstore",      "rpc_pipefs", "securityfs", "selinuxfs", "sysfs",    "tracefs",
};

// Digits of one octal escape in the mount table ("\040").
constexpr int kOctalEscapeDigits = 3;

QString DecodeField(const QByteArray& field) {
  QByteArray decoded;
  decoded.reserve(field.size());
  for (qsizetype i = 0; i < field.size(); ++i) {
    if (field[i] == '\\' && i + kOctalEscapeDigits < field.size()) {
      bool ok = false;
      const int code = field.mid(i + 1, kOctalEscapeDigits).toInt(&ok, 8);
      if (ok) {
        decoded += static_cast<char>(code);
        i += kOctalEscapeDigits;
        continue;
      }
    }
    decoded += field[i];
  }
  return QFile::decodeName(decoded);
}

bool StatPath(const QString& path, struct stat& st) {
  return ::stat(QFile::encodeName(path).constData(), &st) == 0;
}

}  // namespace

QList<TMountEntry> ReadMountTable(const QString& path) {
  QList<TMountEntry> entries;
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return entries;
  // The proc file reports a size of zero, so it is read to its end rather than by its size.
  for (const QByteArray& line : file.readAll().split('\n')) {
    const QList<QByteArray> fields = line.simplified().split(' ');
    if (fields.size() < 3) continue;
    entries.append({DecodeField(fields[0]), DecodeField(fields[1]), DecodeField(fields[2])});
  }
  return entries;
}

bool IsPseudoFileSystem(const QString& fsType) {
  for (const char* pseudo : kPseudoTypes) {
    if (fsType == QLatin1String(pseudo)) return true;
  }
  return false;
}

QString LocalHardDrives(const QList<TMountEntry>& mounts) {
  QStringList points;
  for (const TMountEntry& entry : mounts) {
    struct stat device {};
    struct stat point {};
    if (points.contains(entry.mountPoint) || !StatPath(entry.device, device) || !S_ISBLK(device.st_mode))
      continue;
    // Single files bound into place (a container's hosts file) share the device but are no drive.
    if (!StatPath(entry.mountPoint, point) || !S_ISDIR(point.st_mode)) continue;
    points.append(entry.mountPoint);
  }
  QString list;
  for (const QString& point : points) list += point + u';';
  return list;
}

QSet<quint64> PseudoFileSystemDevices(const QList<TMountEntry>& mounts) {
  QSet<quint64> devices;
  for (const TMountEntry& entry : mounts) {
    struct stat point {};
    // Only pseudo mount points are examined: they answer at once, unlike a remote share might.
    if (IsPseudoFileSystem(entry.fsType) && StatPath(entry.mountPoint, point)) devices.insert(point.st_dev);
  }
  return devices;
}

}  // namespace quillon
