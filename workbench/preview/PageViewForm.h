// TPageViewForm: one page of a repaired document, large, with zoom (the
// buttons, Ctrl and the wheel, Ctrl and + or -). The page is drawn on a
// thread of its own at each zoom, so the dialog answers while it is drawn;
// until then the last picture stays, scaled.
#pragma once

#include <QDialog>
#include <memory>

#include "preview/PageDamage.h"

class QLabel;
class QPushButton;
class QScrollArea;

namespace quillon {

class TPageRenderer;

class TPageViewForm : public QDialog {
  Q_OBJECT
 public:
  // page from 0, of pageCount, of source's document, with its mark.
  TPageViewForm(QWidget* owner, const TPreviewSource& source, int page, int pageCount);
  ~TPageViewForm() override;

  // The zoom in per cent.
  int Zoom() const;
  void ZoomIn();
  void ZoomOut();
  // Whether the picture at the current zoom has arrived.
  bool IsDrawn() const { return m_drawnWidth == RequestedWidth(); }

  QLabel* labMark;
  QScrollArea* scrPage;
  QLabel* imgPage;
  QPushButton* btnZoomOut;
  QLabel* labZoom;
  QPushButton* btnZoomIn;
  QPushButton* btnClose;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void SetZoomStep(int step);
  int RequestedWidth() const;
  void OnRendered(int page, int width, const QImage& image);

  int m_page;
  int m_zoomStep;
  int m_drawnWidth = 0;
  std::unique_ptr<TPageRenderer> m_renderer;
};

}  // namespace quillon
