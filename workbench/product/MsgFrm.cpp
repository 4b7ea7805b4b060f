#include "product/MsgFrm.h"

#include <QLabel>
#include <QPushButton>

#include "localization/LangStrings.h"
#include "localization/LayoutDirection.h"
#include "preview/PagePreview.h"

namespace quillon {

namespace {
// Client width, message width and the close button's left edge.
constexpr int kClientWidth = 652;
constexpr int kLabelWidth = 560;
constexpr int kCloseLeft = 488;
// With a preview: room for four thumbnails in a row and one row and a half.
constexpr int kPreviewClientWidth = 920;
constexpr int kPreviewLabelWidth = 828;
constexpr int kPreviewLeft = 24;
constexpr int kPreviewHeight = 460;
constexpr int kGap = 16;
constexpr int kBottomMargin = 24;
constexpr int kButtonGap = 12;
}  // namespace

TMsgForm::TMsgForm(QWidget* owner, const QString& message, const QString& formSkin, const QString& helpFile,
                   const std::optional<TPreviewSource>& preview)
    : TUlvoMsgForm(owner, {}, formSkin, helpFile) {
  btnClose->setText(str::SCloseCaption);
  if (!preview) {
    SetFrame(kClientWidth, kLabelWidth, kCloseLeft);
  } else {
    palPreview = new TPagePreview(*preview, this);
    // The message above says the verdict and the pages recovered already.
    palPreview->labSummary->hide();
    btnOpen = new QPushButton(str::SOpenCaption, this);
    btnOpen->setProperty("skinElement", QStringLiteral("button"));
    connect(btnOpen, &QPushButton::clicked, this, [this] { OpenInViewer(this, palPreview->Source().path); });
    SetFrame(kPreviewClientWidth, kPreviewLabelWidth, kPreviewClientWidth - btnClose->width() - 32);
  }
  SetMessage(message);
}

void TMsgForm::FitToMessage() {
  TUlvoMsgForm::FitToMessage();
  if (!palPreview) return;
  const TMirroredLayout layout(this);
  palPreview->setGeometry(kPreviewLeft, labMsg->y() + labMsg->height() + kGap, width() - 2 * kPreviewLeft,
                          kPreviewHeight);
  btnClose->move(btnClose->x(), palPreview->y() + palPreview->height() + kGap);
  btnOpen->setGeometry(btnClose->x() - kButtonGap - btnClose->width(), btnClose->y(), btnClose->width(),
                       btnClose->height());
  setFixedHeight(btnClose->y() + btnClose->height() + kBottomMargin);
}

}  // namespace quillon
