// TThumbnailModel: the pages of one document as a list of thumbnails, drawn
// on demand. A row asks to be drawn when the view paints it, so only the
// pages in sight (and the next screenful) are drawn, those in sight first.
// Once the view has scrolled, the rows it paints next replace the pages
// asked for before, so the pages passed are not drawn; a repaint in place
// (a thumbnail arrived and its line was drawn again) adds to them instead.
// Drawn thumbnails are kept up to a memory budget; the ones used longest
// ago (the pages scrolled far away) are dropped first and drawn again when
// they come back into sight.
#pragma once

#include <QAbstractListModel>
#include <QCache>
#include <QImage>
#include <QSet>

#include "preview/PageDamage.h"
#include "preview/PageRenderer.h"

namespace quillon {

class TThumbnailModel : public QAbstractListModel {
  Q_OBJECT
 public:
  enum TRole {
    ImageRole = Qt::UserRole + 1,  // the drawn thumbnail; asking for it asks to draw it
    StateRole,                     // TState
    DamageRole,                    // the page's mark, empty for a whole page
  };
  enum TState { Waiting, Drawn, Failed };

  // The pages of source's document, marked by its damage; width: the thumbnails' width in device pixels.
  TThumbnailModel(const TPreviewSource& source, int width, QObject* parent = nullptr);

  int rowCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;

  // -1 until the document opened; -1 also when it could not be opened.
  int PageCount() const { return m_pageCount; }
  bool OpenFailed() const { return m_openFailed; }
  // Thumbnails kept now, and their bytes.
  int CachedCount() const { return static_cast<int>(m_cache.count()); }
  qsizetype CachedBytes() const { return m_cache.totalCost(); }
  bool IsCached(int row) const { return m_cache.contains(row); }
  // Pages asked for and not drawn yet.
  int PendingCount() const { return m_renderer.PendingCount(); }
  // The memory for kept thumbnails; a smaller budget drops the ones used longest ago at once.
  qsizetype CacheBudget() const { return m_cache.maxCost(); }
  void SetCacheBudget(qsizetype bytes) { m_cache.setMaxCost(bytes); }
  // The view scrolled: the pages asked for before may be out of sight now.
  void SightMoved() { m_sightMoved = true; }

 signals:
  // The document opened (or could not be opened); rows are there now.
  void Opened();
  // A page's thumbnail arrived.
  void PageDrawn(int row);

 private:
  void OnOpened(int pageCount);
  void OnRendered(int page, int width, const QImage& image);
  // Sends the rows painted since the last request to the renderer.
  void RequestPainted();
  bool IsWaiting(int row) const { return !m_cache.contains(row) && !m_failed.contains(row); }

  TPageDamageMap m_damage;
  int m_width;
  int m_pageCount = -1;
  bool m_openFailed = false;
  mutable QCache<int, QImage> m_cache;
  QSet<int> m_failed;
  // Rows painted without a thumbnail, in paint order, since the last request.
  mutable QList<int> m_painted;
  mutable bool m_requestPosted = false;
  // The pages of the last request, and whether the view scrolled since.
  QList<int> m_asked;
  bool m_sightMoved = false;
  TPageRenderer m_renderer;
};

}  // namespace quillon
