#include "preview/PagePreview.h"

#include <QLabel>
#include <QListView>
#include <QScrollBar>
#include <QVBoxLayout>

#include "framework/UlvoMsgService.h"
#include "framework/UlvoShell.h"
#include "localization/LangStrings.h"
#include "localization/TextFormat.h"
#include "preview/PageViewForm.h"
#include "preview/ThumbnailDelegate.h"
#include "preview/ThumbnailModel.h"

namespace quillon {

namespace {
constexpr int kGridSpacing = 8;
}  // namespace

TPagePreview::TPagePreview(const TPreviewSource& source, QWidget* parent)
    : QWidget(parent), m_source(source) {
  setObjectName(QStringLiteral("PagePreview"));
  labSummary = new QLabel(m_source.summary, this);
  labSummary->setObjectName(QStringLiteral("labSummary"));
  labSummary->setWordWrap(true);
  QFont bold = labSummary->font();
  bold.setBold(true);
  labSummary->setFont(bold);

  // Thumbnails at the screen's own pixel size, so they are drawn once and shown sharp.
  const int width = qRound(kThumbnailWidth * devicePixelRatioF());
  m_model = new TThumbnailModel(m_source, width, this);
  lstPages = new QListView(this);
  lstPages->setObjectName(QStringLiteral("lstPages"));
  lstPages->setViewMode(QListView::IconMode);
  lstPages->setMovement(QListView::Static);
  lstPages->setResizeMode(QListView::Adjust);
  lstPages->setUniformItemSizes(true);
  lstPages->setSpacing(kGridSpacing);
  lstPages->setSelectionMode(QAbstractItemView::SingleSelection);
  lstPages->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
  lstPages->setItemDelegate(new TThumbnailDelegate(lstPages));
  lstPages->setModel(m_model);
  connect(lstPages, &QListView::activated, this, [this](const QModelIndex& index) { ShowPage(index.row()); });
  connect(lstPages->verticalScrollBar(), &QScrollBar::valueChanged, m_model, &TThumbnailModel::SightMoved);

  labState = new QLabel(this);
  labState->setWordWrap(true);
  labState->setAlignment(Qt::AlignCenter);
  labState->hide();

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(labSummary);
  layout->addWidget(lstPages, 1);
  layout->addWidget(labState, 1);
  connect(m_model, &TThumbnailModel::Opened, this, &TPagePreview::OnOpened);
}

TPagePreview::~TPagePreview() = default;

void TPagePreview::OnOpened() {
  if (!m_model->OpenFailed()) {
    // The keyboard starts at the first page, which stays unselected until the user moves.
    if (m_model->rowCount() > 0)
      lstPages->selectionModel()->setCurrentIndex(m_model->index(0), QItemSelectionModel::NoUpdate);
    return;
  }
  lstPages->hide();
  labState->setText(FormatText(str::SPreviewCannotOpen, {m_source.path}));
  labState->show();
}

void TPagePreview::ShowPage(int row) {
  if (row < 0 || row >= m_model->rowCount()) return;
  TPageViewForm view(this, m_source, row, m_model->rowCount());
  view.exec();
}

void OpenInViewer(QWidget* owner, const QString& path) {
  if (!ShellOpen(path))
    ShowMessage(owner, TMsgType::Error, FormatText(str::SFOpenRunError, {path}), TMsgButton::OK);
}

}  // namespace quillon
