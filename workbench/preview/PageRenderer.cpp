#include "preview/PageRenderer.h"

#include <poppler-qt6.h>

#include <algorithm>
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

TPageRenderer::TPageRenderer(const QString& path, QObject* parent)
    : QObject(parent), m_path(path), m_thread([this] { Run(); }) {}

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
    m_queue.assign(pages.cbegin(), pages.cend());
    m_width = width;
  }
  m_wake.notify_all();
}

int TPageRenderer::PendingCount() const {
  const std::lock_guard lock(m_mutex);
  return static_cast<int>(m_queue.size()) + (m_drawing ? 1 : 0);
}

void TPageRenderer::Run() {
  const std::unique_ptr<Poppler::Document> document(Poppler::Document::load(m_path));
  if (!document || document->isLocked()) {
    emit Opened(-1);
    return;
  }
  document->setRenderHint(Poppler::Document::Antialiasing);
  document->setRenderHint(Poppler::Document::TextAntialiasing);
  const int pageCount = document->numPages();
  emit Opened(pageCount);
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
    }
    QImage image;
    if (index >= 0 && index < pageCount) {
      if (const std::unique_ptr<Poppler::Page> page(document->page(index)); page) {
        const double dpi = Resolution(page->pageSizeF(), width);
        image = page->renderToImage(dpi, dpi);
      }
    }
    emit Rendered(index, width, image);
  }
}

}  // namespace quillon
