#include "preview/PageRenderer.h"

#include <poppler-qt6.h>

#include <algorithm>
#include <functional>
#include <memory>

namespace quillon {

namespace {

// Resolution of a page drawn `width` pixels wide. A page far taller than
// wide is drawn no taller than this many widths, so a strip of a page
// cannot ask for an image of gigabytes.
constexpr double kTallestPage = 4.0;

double Resolution(const QSizeF& points, int width) {
  constexpr double kPointsPerInch = 72.0;
  if (points.width() <= 0 || points.height() <= 0) return kPointsPerInch;
  const double byWidth = width * kPointsPerInch / points.width();
  const double byHeight = kTallestPage * width * kPointsPerInch / points.height();
  return std::min(byWidth, byHeight);
}

}  // namespace

TPageRenderer::TPageRenderer(const QString& path, const QByteArray& password, QObject* parent)
    : QObject(parent), m_path(path), m_password(password), m_thread([this] { Run(); }) {}

TPageRenderer::~TPageRenderer() {
  {
    const std::lock_guard lock(m_mutex);
    m_stop = true;
    m_queue.clear();
  }
  m_wake.notify_all();
  m_thread.join();
}

void TPageRenderer::Request(const QList<int>& pages, int width) {
  {
    const std::lock_guard lock(m_mutex);
    m_queue.clear();
    // A page being drawn, or drawn and not delivered yet, is not drawn twice.
    for (const int page : pages) {
      const bool coming =
          (m_drawing && m_current == std::pair{page, width}) || m_coming.contains({page, width});
      if (!coming) m_queue.push_back(page);
    }
    m_width = width;
  }
  m_wake.notify_all();
}

int TPageRenderer::PendingCount() const {
  const std::lock_guard lock(m_mutex);
  return static_cast<int>(m_queue.size()) + (m_drawing ? 1 : 0);
}

void TPageRenderer::Deliver(std::function<void()> emitter) {
  // Emitted on the renderer's own thread once its events run, so only after
  // whoever made it has connected: a document that fails at once would
  // otherwise be reported to no one. Pending emissions go with the renderer.
  QMetaObject::invokeMethod(this, std::move(emitter), Qt::QueuedConnection);
}

void TPageRenderer::Run() {
  // The user may have typed either password of the source; the same one is tried as both.
  const std::unique_ptr<Poppler::Document> document(Poppler::Document::load(m_path, m_password, m_password));
  m_password.clear();
  if (!document || document->isLocked()) {
    Deliver([this] { emit Opened(-1); });
    return;
  }
  document->setRenderHint(Poppler::Document::Antialiasing);
  document->setRenderHint(Poppler::Document::TextAntialiasing);
  const int pageCount = document->numPages();
  Deliver([this, pageCount] { emit Opened(pageCount); });
  for (;;) {
    int index = 0;
    int width = 0;
    {
      std::unique_lock lock(m_mutex);
      m_drawing = false;
      m_wake.wait(lock, [this] { return m_stop || !m_queue.empty(); });
      if (m_stop) return;
      index = m_queue.front();
      m_queue.pop_front();
      width = m_width;
      m_drawing = true;
      m_current = {index, width};
    }
    QImage image;
    if (index >= 0 && index < pageCount) {
      if (const std::unique_ptr<Poppler::Page> page(document->page(index)); page) {
        const double dpi = Resolution(page->pageSizeF(), width);
        image = page->renderToImage(dpi, dpi);
      }
    }
    {
      const std::lock_guard lock(m_mutex);
      m_coming.insert({index, width});
    }
    Deliver([this, index, width, image] {
      {
        const std::lock_guard lock(m_mutex);
        m_coming.erase({index, width});
      }
      emit Rendered(index, width, image);
    });
  }
}

}  // namespace quillon
