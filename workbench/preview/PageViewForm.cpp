#include "preview/PageViewForm.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QShortcut>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <array>

#include "framework/UlvoSkin.h"
#include "localization/LangStrings.h"
#include "localization/TextFormat.h"
#include "preview/PageRenderer.h"

namespace quillon {

namespace {
// The zoom steps in per cent, and the width of a page at 100 %.
constexpr std::array<int, 8> kZoomSteps = {50, 75, 100, 125, 150, 200, 300, 400};
constexpr int kFirstZoomStep = 2;
constexpr int kPageWidthAtFullSize = 640;
const QColor kMarkColor(0xc6, 0x28, 0x28);

QPushButton* MakeButton(QWidget* parent, const QString& text) {
  auto* button = new QPushButton(text, parent);
  button->setProperty("skinElement", QStringLiteral("button"));
  return button;
}
}  // namespace

TPageViewForm::TPageViewForm(QWidget* owner, const TPreviewSource& source, int page, int pageCount)
    : QDialog(owner),
      m_page(page),
      m_zoomStep(kFirstZoomStep),
      m_renderer(std::make_unique<TPageRenderer>(source.path, source.password)) {
  setObjectName(QStringLiteral("PageViewForm"));
  setStyleSheet(DialogSkin());
  setWindowTitle(FormatText(str::SPageViewTitle, {page + 1, pageCount}));

  labMark = new QLabel(DamageText(source.damage.value(page + 1)).replace(u'\n', QStringLiteral(", ")), this);
  QFont bold = labMark->font();
  bold.setBold(true);
  labMark->setFont(bold);
  QPalette markPalette = labMark->palette();
  markPalette.setColor(QPalette::WindowText, kMarkColor);
  labMark->setPalette(markPalette);
  labMark->setVisible(!labMark->text().isEmpty());

  imgPage = new QLabel;
  imgPage->setAlignment(Qt::AlignCenter);
  scrPage = new QScrollArea(this);
  scrPage->setWidget(imgPage);
  scrPage->setAlignment(Qt::AlignCenter);
  scrPage->setWidgetResizable(false);
  scrPage->viewport()->installEventFilter(this);

  btnZoomOut = MakeButton(this, str::SZoomOutCaption);
  labZoom = new QLabel(this);
  labZoom->setAlignment(Qt::AlignCenter);
  labZoom->setMinimumWidth(labZoom->fontMetrics().horizontalAdvance(QStringLiteral("400 %")) + 8);
  btnZoomIn = MakeButton(this, str::SZoomInCaption);
  btnClose = MakeButton(this, str::SCloseCaption);
  btnClose->setDefault(true);
  connect(btnZoomOut, &QPushButton::clicked, this, &TPageViewForm::ZoomOut);
  connect(btnZoomIn, &QPushButton::clicked, this, &TPageViewForm::ZoomIn);
  connect(btnClose, &QPushButton::clicked, this, &QDialog::reject);
  for (const QKeySequence& key : {QKeySequence(QKeySequence::ZoomIn), QKeySequence(Qt::CTRL | Qt::Key_Equal)})
    connect(new QShortcut(key, this), &QShortcut::activated, this, &TPageViewForm::ZoomIn);
  connect(new QShortcut(QKeySequence::ZoomOut, this), &QShortcut::activated, this, &TPageViewForm::ZoomOut);

  auto* buttons = new QHBoxLayout;
  buttons->addWidget(btnZoomOut);
  buttons->addWidget(labZoom);
  buttons->addWidget(btnZoomIn);
  buttons->addStretch(1);
  buttons->addWidget(btnClose);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(labMark);
  layout->addWidget(scrPage, 1);
  layout->addLayout(buttons);

  connect(m_renderer.get(), &TPageRenderer::Rendered, this, &TPageViewForm::OnRendered);
  // The page at full size where the screen has room for it.
  const QRect room = (owner ? owner->screen() : screen())->availableGeometry();
  resize(std::min(kPageWidthAtFullSize + 80, room.width() * 9 / 10),
         std::min(kPageWidthAtFullSize * 3 / 2, room.height() * 9 / 10));
  SetZoomStep(m_zoomStep);
}

TPageViewForm::~TPageViewForm() = default;

int TPageViewForm::Zoom() const { return kZoomSteps[static_cast<size_t>(m_zoomStep)]; }

void TPageViewForm::ZoomIn() { SetZoomStep(m_zoomStep + 1); }
void TPageViewForm::ZoomOut() { SetZoomStep(m_zoomStep - 1); }

int TPageViewForm::RequestedWidth() const {
  return qRound(kPageWidthAtFullSize * Zoom() / 100.0 * devicePixelRatioF());
}

void TPageViewForm::SetZoomStep(int step) {
  m_zoomStep = std::clamp(step, 0, static_cast<int>(kZoomSteps.size()) - 1);
  labZoom->setText(QLocale().toString(Zoom()) + QStringLiteral(" %"));
  btnZoomOut->setEnabled(m_zoomStep > 0);
  btnZoomIn->setEnabled(m_zoomStep + 1 < static_cast<int>(kZoomSteps.size()));
  // The picture already there stands in, scaled, until the new one arrives.
  const QPixmap shown = imgPage->pixmap();
  if (!shown.isNull()) {
    const QSize logical = shown.deviceIndependentSize().toSize();
    imgPage->resize(
        logical.scaled(qRound(kPageWidthAtFullSize * Zoom() / 100.0), INT_MAX, Qt::KeepAspectRatio));
    imgPage->setScaledContents(true);
  }
  m_renderer->Request({m_page}, RequestedWidth());
}

void TPageViewForm::OnRendered(int page, int width, const QImage& image) {
  if (page != m_page || width != RequestedWidth()) return;
  m_drawnWidth = width;
  imgPage->setScaledContents(false);
  if (image.isNull()) {
    imgPage->setPixmap({});
    imgPage->setText(str::SPreviewCannotRender);
    imgPage->adjustSize();
    return;
  }
  QPixmap pixmap = QPixmap::fromImage(image);
  pixmap.setDevicePixelRatio(devicePixelRatioF());
  imgPage->setPixmap(pixmap);
  imgPage->resize(pixmap.deviceIndependentSize().toSize());
}

bool TPageViewForm::eventFilter(QObject* watched, QEvent* event) {
  if (watched == scrPage->viewport() && event->type() == QEvent::Wheel) {
    const auto* wheel = static_cast<QWheelEvent*>(event);
    if (wheel->modifiers().testFlag(Qt::ControlModifier)) {
      if (wheel->angleDelta().y() > 0) ZoomIn();
      if (wheel->angleDelta().y() < 0) ZoomOut();
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

}  // namespace quillon
