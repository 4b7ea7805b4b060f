#include "preview/PreviewForm.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include "framework/UlvoSkin.h"
#include "localization/LangStrings.h"
#include "preview/PagePreview.h"

namespace quillon {

namespace {
// Room for five thumbnails in a row and two rows.
constexpr int kFirstWidth = 920;
constexpr int kFirstHeight = 680;
}  // namespace

TPreviewForm::TPreviewForm(QWidget* owner, const TPreviewSource& source) : QDialog(owner) {
  setObjectName(QStringLiteral("PreviewForm"));
  setStyleSheet(DialogSkin());
  setWindowTitle(str::SPreviewTitle);
  palPreview = new TPagePreview(source, this);
  btnOpen = new QPushButton(str::SOpenCaption, this);
  btnClose = new QPushButton(str::SCloseCaption, this);
  for (QPushButton* button : {btnOpen, btnClose})
    button->setProperty("skinElement", QStringLiteral("button"));
  btnClose->setDefault(true);
  connect(btnOpen, &QPushButton::clicked, this, [this] { OpenInViewer(this, palPreview->Source().path); });
  connect(btnClose, &QPushButton::clicked, this, &QDialog::reject);

  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(btnOpen);
  buttons->addWidget(btnClose);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(20, 16, 20, 16);
  layout->addWidget(palPreview, 1);
  layout->addLayout(buttons);
  const QRect room = (owner ? owner->screen() : screen())->availableGeometry();
  resize(std::min(kFirstWidth, room.width()), std::min(kFirstHeight, room.height()));
}

}  // namespace quillon
