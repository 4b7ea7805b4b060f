// Where downloaded files are put and how an installer is started.
#pragma once

#include <QString>

namespace quillon {

// The user's temporary folder: $TMPDIR, else /tmp. Taken as given, so that a
// missing folder fails file creation with the system's reason (rather than
// files landing in the working directory, where an unresolvable folder
// would put them).
QString UserTempFolder();

// folder + "File" + n + the extension of the URL's file name (none when it
// has none), for the first n = 0, 1, 2, ... whose name is not taken, a
// dangling link included. The name is only chosen, not created.
QString NextInstallerPath(const QString& folder, const QString& installerUrl);

// Makes the file readable, writable and executable by its owner only (0700)
// and starts it without arguments, never through a shell, with its own folder
// as working directory.
bool LaunchInstaller(const QString& path);

}  // namespace quillon
