#include "product/PreviewButtons.h"

#include <QFileInfo>
#include <QPushButton>
#include <QTreeWidget>

#include "framework/UlvoMain.h"
#include "localization/LangStrings.h"
#include "preview/PreviewForm.h"

namespace quillon {

namespace {
// The least width of the buttons and the room beside the Save Log button.
constexpr int kLeastWidth = 110;
constexpr int kCaptionSlack = 24;
constexpr int kGap = 10;

QString FullName(const QString& path) { return QFileInfo(path).absoluteFilePath(); }

QPushButton* MakeButton(QWidget* page) {
  auto* button = new QPushButton(page);
  button->setProperty("skinElement", QStringLiteral("button"));
  button->setEnabled(false);
  return button;
}
}  // namespace

TPreviewButtons::TPreviewButtons(QWidget* owner, QPushButton* saveLog, QPushButton* batchSaveLog,
                                 QTreeWidget* fileList)
    : QObject(owner),
      btnPreview(MakeButton(saveLog->parentWidget())),
      btnBatchPreview(MakeButton(batchSaveLog->parentWidget())),
      m_owner(owner),
      m_saveLog(saveLog),
      m_batchSaveLog(batchSaveLog),
      m_fileList(fileList) {
  connect(btnPreview, &QPushButton::clicked, this, [this] {
    if (const auto it = m_placed.constFind(m_lastSingle); it != m_placed.cend()) Show(*it);
  });
  connect(btnBatchPreview, &QPushButton::clicked, this, [this] {
    if (const TPreviewSource* source = SelectedBatchDocument()) Show(*source);
  });
  connect(m_fileList, &QTreeWidget::itemSelectionChanged, this, &TPreviewButtons::UpdateEnabled);
}

void TPreviewButtons::Remember(const QString& target, const TPreviewSource& source, bool fromBatch) {
  const QString name = FullName(target);
  m_placed.insert(name, source);
  if (!fromBatch) m_lastSingle = name;
  UpdateEnabled();
}

void TPreviewButtons::Forget(const QString& target) {
  m_placed.remove(FullName(target));
  UpdateEnabled();
}

void TPreviewButtons::DropPasswords() {
  for (TPreviewSource& source : m_placed) source.password.clear();
}

void TPreviewButtons::SetIdle(bool idle) {
  m_idle = idle;
  UpdateEnabled();
}

const TPreviewSource* TPreviewButtons::SelectedBatchDocument() const {
  const QList<QTreeWidgetItem*> rows = m_fileList->selectedItems();
  if (rows.size() != 1) return nullptr;
  const auto it = m_placed.constFind(FullName(rows.first()->text(kBatchTargetColumn)));
  return it == m_placed.cend() ? nullptr : &*it;
}

void TPreviewButtons::UpdateEnabled() {
  btnPreview->setEnabled(m_idle && m_placed.contains(m_lastSingle));
  btnBatchPreview->setEnabled(m_idle && SelectedBatchDocument() != nullptr);
}

void TPreviewButtons::ApplyTexts() {
  for (QPushButton* button : {btnPreview, btnBatchPreview}) button->setText(str::SPreviewCaption);
  Layout();
}

void TPreviewButtons::Layout() {
  for (const auto& [button, saveLog] :
       {std::pair{btnPreview, m_saveLog}, {btnBatchPreview, m_batchSaveLog}}) {
    const int width = std::max(kLeastWidth, button->sizeHint().width() + kCaptionSlack);
    button->setGeometry(saveLog->x() - kGap - width, saveLog->y(), width, saveLog->height());
  }
}

void TPreviewButtons::Show(const TPreviewSource& source) {
  TPreviewForm form(m_owner, source);
  form.exec();
}

}  // namespace quillon
