// TPreviewButtons: the Preview buttons of the Repair and Batch Repair
// pages, each left of its page's Save Log button, and the documents placed
// since the window opened that they can show. The Repair page's button
// shows the last document of a single repair; the Batch Repair page's the
// document of the one selected row, when that row's repair placed one.
// Both are disabled while a repair or a batch runs.
#pragma once

#include <QHash>
#include <QObject>

#include "preview/PageDamage.h"

class QPushButton;
class QTreeWidget;

namespace quillon {

class TPreviewButtons : public QObject {
  Q_OBJECT
 public:
  TPreviewButtons(QWidget* owner, QPushButton* saveLog, QPushButton* batchSaveLog, QTreeWidget* fileList);

  // A repair placed this document at target; fromBatch tells which page's button shows it.
  void Remember(const QString& target, const TPreviewSource& source, bool fromBatch);
  // A repair of target placed nothing: what stands there is no longer what was shown.
  void Forget(const QString& target);
  // A new repair starts: the documents placed before keep their pages, not
  // their passwords; an encrypted one can no longer be opened.
  void DropPasswords();
  // While a repair or a batch runs, both buttons are off.
  void SetIdle(bool idle);
  void ApplyTexts();
  // Places the buttons left of the Save Log buttons; call inside the window's mirrored layout.
  void Layout();
  // The document that the batch page's button would show, if any.
  const TPreviewSource* SelectedBatchDocument() const;

  QPushButton* btnPreview;
  QPushButton* btnBatchPreview;

 private:
  void UpdateEnabled();
  void Show(const TPreviewSource& source);

  QWidget* m_owner;
  QPushButton* m_saveLog;
  QPushButton* m_batchSaveLog;
  QTreeWidget* m_fileList;
  bool m_idle = true;
  // By the placed file's full path.
  QHash<QString, TPreviewSource> m_placed;
  QString m_lastSingle;
};

}  // namespace quillon
