// TPageRenderer: draws pages of one PDF file on a thread of its own, so the
// window stays responsive however long a page takes. The document is opened
// and used only on that thread (Poppler's documents are not shared between
// threads). Results arrive as queued signals on the thread that made the
// renderer; a request replaces the pages asked before and not drawn yet, so
// a view that scrolls on gets the pages it shows now, not those it passed.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QObject>
#include <QString>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <set>
#include <thread>
#include <utility>

namespace quillon {

class TPageRenderer : public QObject {
  Q_OBJECT
 public:
  // password: UTF-8, tried as the owner's and as the user's; empty for a
  // document that opens without one.
  TPageRenderer(const QString& path, const QByteArray& password, QObject* parent = nullptr);
  // Waits for the page being drawn, drops the rest.
  ~TPageRenderer() override;
  TPageRenderer(const TPageRenderer&) = delete;
  TPageRenderer& operator=(const TPageRenderer&) = delete;

  // Pages to draw (from 0), first to last, each `width` device pixels wide.
  void Request(const QList<int>& pages, int width);
  // Pages asked for and not drawn yet, the one being drawn included.
  int PendingCount() const;

 signals:
  // The document opened with pageCount pages, or could not be opened (-1):
  // missing, unreadable, no PDF, or locked by a password it was not given.
  void Opened(int pageCount);
  // A null image: the page could not be drawn.
  void Rendered(int page, int width, const QImage& image);

 private:
  void Run();
  // From the drawing thread: emits a signal on the thread that made the renderer.
  void Deliver(std::function<void()> emitter);

  const QString m_path;
  QByteArray m_password;  // used once by the thread to open the document, then dropped
  mutable std::mutex m_mutex;
  std::condition_variable m_wake;
  std::deque<int> m_queue;
  int m_width = 0;
  bool m_drawing = false;
  // The page being drawn and its width, and the pages drawn whose signal has not been emitted yet.
  std::pair<int, int> m_current;
  std::set<std::pair<int, int>> m_coming;
  bool m_stop = false;
  std::thread m_thread;  // last: it starts once the rest is in place
};

}  // namespace quillon
