// A fresh HTTP(S) GET of a URL into an open file, run to its end in a local
// event loop of the calling thread (user-interface or worker). The cache is
// bypassed; redirects are followed only to URLs that downloads may use.
#pragma once

#include <QtGlobal>
#include <functional>

class QFileDevice;
class QUrl;

namespace quillon {

// Told the bytes received so far as data arrives; false fails the transfer.
using TProgressReport = std::function<bool(qint64 received)>;

// True only for a complete transfer with an HTTP success status whose bytes
// all reached the file. A URL that downloads may not use fails at once.
bool DownloadUrlToFile(const QUrl& url, QFileDevice& target, const TProgressReport& progress = {});

}  // namespace quillon
