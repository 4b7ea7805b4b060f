// The mounted file systems, read from the kernel's mount table: which of them
// count as the computer's local hard drives, and which are pseudo file
// systems (process, device and control views) that a file search never
// enters.
#pragma once

#include <QList>
#include <QSet>
#include <QString>

namespace quillon {

// The kernel's mount table of the calling process.
inline constexpr char kProcMounts[] = "/proc/self/mounts";

struct TMountEntry {
  QString device;      // the mounted source: a device node, or a name for virtual file systems
  QString mountPoint;  // octal escapes of the table ("\040" for a blank) decoded
  QString fsType;
};

// Every entry of a table in the mounts format, in table order; an unreadable
// table gives none.
QList<TMountEntry> ReadMountTable(const QString& path = QString::fromLatin1(kProcMounts));

// Whether the type names a pseudo file system: proc, sysfs, devtmpfs, cgroup, ...
bool IsPseudoFileSystem(const QString& fsType);

// The mount points of the local block-device file systems in table order,
// each once and each followed by ";" ("/;/home;").
QString LocalHardDrives(const QList<TMountEntry>& mounts);

// The device numbers (st_dev) of the mounted pseudo file systems.
QSet<quint64> PseudoFileSystemDevices(const QList<TMountEntry>& mounts);

}  // namespace quillon
