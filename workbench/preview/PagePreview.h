// TPagePreview: the pages of a repaired document as a scrollable grid of
// thumbnails under a summary line (the verdict and the pages recovered).
// Pages the repair report names as damaged carry a red mark; a double
// click (or Enter) shows a page large. The document is opened and drawn on
// a thread of its own, so the grid is there at once, whatever the size of
// the document, and fills as the pages arrive.
#pragma once

#include <QWidget>

#include "preview/PageDamage.h"

class QLabel;
class QListView;

namespace quillon {

class TThumbnailModel;

class TPagePreview : public QWidget {
  Q_OBJECT
 public:
  explicit TPagePreview(const TPreviewSource& source, QWidget* parent = nullptr);
  ~TPagePreview() override;

  TThumbnailModel& Model() const { return *m_model; }
  const TPreviewSource& Source() const { return m_source; }
  // Shows one page (from 0) large, modally.
  void ShowPage(int row);

  QLabel* labSummary;
  QListView* lstPages;
  // Why the document cannot be shown, in place of the grid.
  QLabel* labState;

 private:
  void OnOpened();

  TPreviewSource m_source;
  TThumbnailModel* m_model;
};

// Opens the document with the desktop's viewer; tells the user when that failed.
void OpenInViewer(QWidget* owner, const QString& path);

}  // namespace quillon
