// TPreviewForm: the preview of a repaired document in a window of its own,
// for the Preview buttons: the page grid with its summary line, Open (the
// desktop's viewer) and Close. It can be resized; the grid takes the room.
#pragma once

#include <QDialog>

#include "preview/PageDamage.h"

class QPushButton;

namespace quillon {

class TPagePreview;

class TPreviewForm : public QDialog {
  Q_OBJECT
 public:
  TPreviewForm(QWidget* owner, const TPreviewSource& source);

  TPagePreview* palPreview;
  QPushButton* btnOpen;
  QPushButton* btnClose;
};

}  // namespace quillon
