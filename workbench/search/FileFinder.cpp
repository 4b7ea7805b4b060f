#include "search/FileFinder.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSet>

#include <algorithm>
#include <functional>
#include <utility>

#include "search/FileFilter.h"
#include "search/MountTable.h"

namespace quillon {

namespace {

// A folder with many entries also lets pending events run after this many.
constexpr int kEntriesBetweenEventPumps = 1024;

constexpr qint64 kMsecsPerSecond = 1000;
constexpr qint64 kNsecsPerMsec = 1000000;

QDateTime ToDateTime(const struct statx_timestamp& time) {
  return QDateTime::fromMSecsSinceEpoch(time.tv_sec * kMsecsPerSecond + time.tv_nsec / kNsecsPerMsec);
}

QByteArray ChildPath(const QByteArray& folder, const char* name) {
  return folder.endsWith('/') ? folder + name : folder + '/' + name;
}

struct TPendingFolder {
  QByteArray path;
  bool named;  // named in the request: a link there is what the user asked for
};

}  // namespace

// One run of a search: the folders still to scan and those already seen.
class TDirectoryWalk {
 public:
  explicit TDirectoryWalk(TFileFinder& search)
      : m_search(search),
        m_filter(search.m_request),
        m_pseudoDevices(PseudoFileSystemDevices(ReadMountTable())) {}

  // Returns false when the search was cancelled.
  bool Run() {
    for (const QString& root : m_search.m_request.Directories.split(u';', Qt::SkipEmptyParts)) {
      const QByteArray path = QFile::encodeName(QDir::cleanPath(root));
      struct stat status {};
      if (::stat(path.constData(), &status) != 0 || !S_ISDIR(status.st_mode) || !Admit(status)) continue;
      m_pending.append({path, true});
      while (!m_pending.isEmpty()) {
        const TPendingFolder folder = m_pending.takeLast();
        emit m_search.OnDirChange(QFile::decodeName(folder.path));
        if (!PumpEvents()) return false;
        if (!Scan(folder)) return false;
      }
    }
    return true;
  }

 private:
  // Lets pending events run; returns false once a cancel has been requested.
  bool PumpEvents() {
    QCoreApplication::processEvents();
    return !m_search.m_cancelRequested;
  }

  // Whether a folder may be scanned: not a pseudo file system, not seen before.
  bool Admit(const struct stat& folder) {
    if (m_pseudoDevices.contains(folder.st_dev)) return false;
    const auto key = std::pair<quint64, quint64>(folder.st_dev, folder.st_ino);
    if (m_seen.contains(key)) return false;
    m_seen.insert(key);
    return true;
  }

  // Reports the matches of one folder and queues its subfolders in name order.
  bool Scan(const TPendingFolder& folder) {
    const int flags = O_RDONLY | O_DIRECTORY | O_CLOEXEC | (folder.named ? 0 : O_NOFOLLOW);
    const int fd = ::open(folder.path.constData(), flags);
    if (fd < 0) return true;
    DIR* dir = ::fdopendir(fd);
    if (!dir) {
      ::close(fd);
      return true;
    }
    QList<QByteArray> subfolders;
    QList<TSearchFileRecord> matches;
    int entries = 0;
    bool going = true;
    while (const dirent* entry = ::readdir(dir)) {
      if (++entries % kEntriesBetweenEventPumps == 0 && !PumpEvents()) {
        going = false;
        break;
      }
      const char* name = entry->d_name;
      if (qstrcmp(name, ".") == 0 || qstrcmp(name, "..") == 0) continue;
      if (entry->d_type == DT_DIR || entry->d_type == DT_UNKNOWN) {
        struct stat status {};
        if (::fstatat(fd, name, &status, AT_SYMLINK_NOFOLLOW) != 0) continue;
        if (S_ISDIR(status.st_mode)) {
          if (m_search.m_request.RecurseSubDirs && Admit(status)) subfolders.append(name);
          continue;
        }
      }
      if (entry->d_type != DT_REG && entry->d_type != DT_LNK && entry->d_type != DT_UNKNOWN) continue;
      TSearchFileRecord file;
      file.FileName = QFile::decodeName(name);
      if (m_filter.NameMatches(file.FileName) && ReadFile(fd, name, file) && m_filter.Accepts(file)) {
        matches.append(std::move(file));
      }
    }
    ::closedir(dir);
    if (!going) return false;

    const QString directory = QFile::decodeName(folder.path);
    std::sort(matches.begin(), matches.end(),
              [](const TSearchFileRecord& a, const TSearchFileRecord& b) { return a.FileName < b.FileName; });
    for (TSearchFileRecord& file : matches) {
      file.Directory = directory;
      emit m_search.OnFound(file);
      if (m_search.m_cancelRequested) return false;
    }
    // Queued last-first so the walk takes them in name order.
    std::sort(subfolders.begin(), subfolders.end(), std::greater<>());
    for (const QByteArray& name : subfolders)
      m_pending.append({ChildPath(folder.path, name.constData()), false});
    return true;
  }

  // Fills in a regular file's size, times and attributes; false for anything else.
  static bool ReadFile(int dirFd, const char* name, TSearchFileRecord& file) {
    struct statx status {};
    if (::statx(dirFd, name, AT_STATX_SYNC_AS_STAT, STATX_BASIC_STATS | STATX_BTIME, &status) != 0 ||
        !S_ISREG(status.stx_mode)) {
      return false;
    }
    file.FileSize = static_cast<qint64>(status.stx_size);
    file.CreateDate = ToDateTime((status.stx_mask & STATX_BTIME) ? status.stx_btime : status.stx_ctime);
    file.LastAccess = ToDateTime(status.stx_atime);
    file.LastModified = ToDateTime(status.stx_mtime);
    file.Attributes = {};
    if (name[0] == '.') file.Attributes |= TFileAttr::Hidden;
    if (::faccessat(dirFd, name, W_OK, AT_EACCESS) != 0) file.Attributes |= TFileAttr::ReadOnly;
    return true;
  }

  TFileFinder& m_search;
  TFileFilter m_filter;
  QSet<quint64> m_pseudoDevices;
  QSet<std::pair<quint64, quint64>> m_seen;
  QList<TPendingFolder> m_pending;
};

void TFileFinder::Search() {
  if (m_searching) return;
  m_searching = true;
  m_cancelRequested = false;
  const bool completed = TDirectoryWalk(*this).Run();
  m_searching = false;
  if (completed) {
    emit OnFinished();
  } else {
    emit OnCancel();
  }
  emit OnEnd();
}

void TFileFinder::Cancel() {
  if (m_searching) m_cancelRequested = true;
}

}  // namespace quillon
