#include "preview/ThumbnailModel.h"

#include <QTimer>
#include <algorithm>

#include "localization/LangStrings.h"
#include "localization/TextFormat.h"

namespace quillon {

namespace {
// Memory for kept thumbnails: a few hundred pages at thumbnail size, many
// screenfuls of the grid.
constexpr qsizetype kCacheBudgetBytes = 64 * 1024 * 1024;
}  // namespace

TThumbnailModel::TThumbnailModel(const TPreviewSource& source, int width, QObject* parent)
    : QAbstractListModel(parent),
      m_damage(source.damage),
      m_width(width),
      m_renderer(source.path, source.password) {
  m_cache.setMaxCost(kCacheBudgetBytes);
  connect(&m_renderer, &TPageRenderer::Opened, this, &TThumbnailModel::OnOpened);
  connect(&m_renderer, &TPageRenderer::Rendered, this, &TThumbnailModel::OnRendered);
}

int TThumbnailModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : std::max(0, m_pageCount);
}

QVariant TThumbnailModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= rowCount()) return {};
  const int row = index.row();
  switch (role) {
    case Qt::DisplayRole:
      return FormatText(str::SPreviewPage, {row + 1});
    case Qt::ToolTipRole:
    case DamageRole:
      return DamageText(m_damage.value(row + 1));
    case StateRole:
      return m_failed.contains(row) ? Failed : m_cache.contains(row) ? Drawn : Waiting;
    case ImageRole:
      if (const QImage* image = m_cache.object(row)) return *image;
      if (!m_failed.contains(row)) {
        m_painted << row;
        if (!m_requestPosted) {
          m_requestPosted = true;
          QTimer::singleShot(0, this, &TThumbnailModel::RequestPainted);
        }
      }
      return {};
    default:
      return {};
  }
}

void TThumbnailModel::RequestPainted() {
  m_requestPosted = false;
  if (m_painted.isEmpty()) return;
  QList<int> pages = m_painted;
  m_painted.clear();
  std::sort(pages.begin(), pages.end());
  pages.erase(std::unique(pages.begin(), pages.end()), pages.end());
  const int last = pages.last();
  const int ahead = static_cast<int>(pages.size());
  QSet<int> asked(pages.cbegin(), pages.cend());
  const auto add = [&](int row) {
    if (IsWaiting(row) && !asked.contains(row)) {
      asked.insert(row);
      pages << row;
    }
  };
  // A repaint in place paints only part of the rows in sight: the others asked before stay asked.
  if (!m_sightMoved) {
    for (const int row : std::as_const(m_asked)) add(row);
  }
  // The next screenful after the last page in sight, drawn while the user looks.
  for (int row = last + 1; row < rowCount() && row <= last + ahead; ++row) add(row);
  m_sightMoved = false;
  m_asked = pages;
  m_renderer.Request(pages, m_width);
}

void TThumbnailModel::OnOpened(int pageCount) {
  beginResetModel();
  m_pageCount = pageCount;
  m_openFailed = pageCount < 0;
  endResetModel();
  emit Opened();
}

void TThumbnailModel::OnRendered(int page, int width, const QImage& image) {
  if (width != m_width || page < 0 || page >= rowCount()) return;
  if (image.isNull()) {
    m_failed.insert(page);
  } else {
    m_cache.insert(page, new QImage(image), image.sizeInBytes());
  }
  const QModelIndex index = this->index(page);
  emit dataChanged(index, index);
  emit PageDrawn(page);
}

}  // namespace quillon
