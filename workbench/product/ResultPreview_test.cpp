// The preview of a repaired document with the real engine and Poppler: the
// result dialog's pages, the marks of the report, a large document opening
// at once with its memory bounded while the window answers, the page view's
// zoom, the Preview buttons of both pages, and an encrypted document opened
// with the password typed for its repair.
#include <QApplication>
#include <QCheckBox>
#include <QDirIterator>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMouseEvent>
#include <QProcess>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include "framework/DragEdit.h"
#include "framework/UlvoMsgService.h"
#include "framework/UlvoRegIni.h"
#include "framework/UlvoShell.h"
#include "localization/ProgramName.h"
#include "preview/PagePreview.h"
#include "preview/PageViewForm.h"
#include "preview/PreviewForm.h"
#include "preview/ThumbnailModel.h"
#include "product/MainFrm.h"
#include "product/MsgFrm.h"
#include "product/PasswordForm.h"
#include "product/PreviewButtons.h"
#include "product/ReportText.h"
#include "testsupport/ModalDialogs.h"
#include "testsupport/RecordingShell.h"
#include "testsupport/SampleDocuments.h"

namespace quillon {

namespace {

// Answers every message box with its first button and keeps the texts.
class TOkAnswerer : public TUlvoMessageService {
 public:
  QStringList texts;
  TMsgButton Ask(QWidget*, TMsgType, const QString& text, TMsgButtons buttons) override {
    texts << text;
    return buttons.testFlag(TMsgButton::OK) ? TMsgButton::OK : TMsgButton::Yes;
  }
};

// The share of an image's pixels that are clearly darker than paper.
double InkedShare(const QImage& image, const QRect& area = {}) {
  const QRect rect = area.isNull() ? image.rect() : area.intersected(image.rect());
  if (rect.isEmpty()) return 0;
  qint64 inked = 0;
  for (int y = rect.top(); y <= rect.bottom(); ++y) {
    for (int x = rect.left(); x <= rect.right(); ++x) {
      if (qGray(image.pixel(x, y)) < 200) ++inked;
    }
  }
  return static_cast<double>(inked) / (static_cast<double>(rect.width()) * rect.height());
}

// Pixels of the mark's red in an area of an image.
int RedPixels(const QImage& image, const QRect& area) {
  int red = 0;
  for (int y = area.top(); y <= area.bottom(); ++y) {
    for (int x = area.left(); x <= area.right(); ++x) {
      const QRgb pixel = image.pixel(x, y);
      if (qRed(pixel) > 170 && qGreen(pixel) < 80 && qBlue(pixel) < 80) ++red;
    }
  }
  return red;
}

QImage Thumbnail(const TThumbnailModel& model, int row) {
  return model.data(model.index(row), TThumbnailModel::ImageRole).value<QImage>();
}

// The rows the list shows now, wholly or in part.
QList<int> RowsInSight(const QListView& list) {
  QList<int> rows;
  const QRect area = list.viewport()->rect();
  for (int row = 0; row < list.model()->rowCount(); ++row) {
    if (list.visualRect(list.model()->index(row, 0)).intersects(area)) rows << row;
  }
  return rows;
}

}  // namespace

class ResultPreviewTest : public QObject {
  Q_OBJECT

  std::unique_ptr<TOkAnswerer> m_answerer;
  std::unique_ptr<TRecordingShell> m_shell;
  std::unique_ptr<TModalDialogs> m_dialogs;
  std::unique_ptr<QTemporaryDir> m_tmp;

  QString WriteFile(const QString& name, const QByteArray& bytes) {
    return WriteSampleFile(m_tmp->filePath(name), bytes);
  }

  std::unique_ptr<TMainForm> Start() {
    auto form = std::make_unique<TMainForm>();
    form->FormCreate({});
    form->chkOpenFixed->setChecked(false);
    return form;
  }

  // Repairs document into NAME_fixed.pdf with the window's engine binding and
  // keeps what the result dialog would show, before the repair ends.
  TPreviewSource Repair(TMainForm& form, const QString& name, const QByteArray& document) {
    const QString source = WriteFile(name + QStringLiteral(".pdf"), document);
    const QString target = m_tmp->filePath(name + QStringLiteral("_fixed.pdf"));
    form.BeginRepair(source, target);
    const bool placed = form.DoRepair(source, target) != 0;
    TPreviewSource preview = PreviewSource(target, form.Report());
    form.EndRepair();
    return placed ? preview : TPreviewSource{};
  }

 private slots:
  void init() {
    // Each test starts from the default settings, whose temporary folder is the system's.
    QFile::remove(TUlvoRegIniFile::FileNameFor(GetRegAppName(ProgramPath())));
    m_answerer = std::make_unique<TOkAnswerer>();
    SetMessageService(m_answerer.get());
    m_shell = std::make_unique<TRecordingShell>();
    SetShellService(m_shell.get());
    m_tmp = std::make_unique<QTemporaryDir>();
    qputenv("TMPDIR", m_tmp->path().toLocal8Bit());
    m_dialogs = std::make_unique<TModalDialogs>();
  }
  void cleanup() {
    SetPasswordAsker({});
    m_dialogs.reset();
    SetMessageService(nullptr);
    SetShellService(nullptr);
    qunsetenv("TMPDIR");
    m_tmp.reset();
  }

  // A single repair's result dialog shows every page of the document drawn, and opens it on request.
  void resultDialogShowsThePages() {
    auto form = Start();
    const QString source = WriteFile(QStringLiteral("three.pdf"), MakeSamplePdf(3));
    const QString target = m_tmp->filePath(QStringLiteral("three_fixed.pdf"));
    form->txtSrcFile->setText(source);
    form->txtDstFile->setText(target);
    m_dialogs->OnNext([&](QDialog* dialog) {
      auto* result = qobject_cast<TMsgForm*>(dialog);
      QVERIFY(result && result->palPreview && result->btnOpen);
      const TThumbnailModel& model = result->palPreview->Model();
      QTRY_COMPARE(model.rowCount(), 3);
      QTRY_COMPARE(model.CachedCount(), 3);
      const QListView& list = *result->palPreview->lstPages;
      const QImage shown = list.viewport()->grab().toImage();
      for (int row = 0; row < 3; ++row) {
        QVERIFY2(InkedShare(Thumbnail(model, row)) > 0.05, qPrintable(QString::number(row)));
        const QRect cell = list.visualRect(model.index(row));
        const qreal scale = shown.devicePixelRatio();
        QVERIFY(InkedShare(shown, QRect(cell.topLeft() * scale, cell.size() * scale)) > 0.05);
        QVERIFY(model.index(row).data(TThumbnailModel::DamageRole).toString().isEmpty());
      }
      result->btnOpen->click();
      QCOMPARE(m_shell->opened, QList<QUrl>{QUrl::fromLocalFile(target)});
    });
    form->btnRepairClick();
    QCOMPARE(m_dialogs->Handled(), 1);
  }

  // A source encrypted with a user password keeps its encryption: the result dialog and the Preview
  // button open the repaired document with the password that opened the source (the user's or the
  // owner's, typed after a wrong one), and draw its pages. The next repair drops the password, which
  // the log, the settings and the files never held.
  void encryptedDocumentPreviewsWithItsPassword_data() {
    QTest::addColumn<QString>("typed");
    QTest::newRow("user password") << QStringLiteral("Üser-7k");
    QTest::newRow("owner password") << QStringLiteral("owner-Q2");
  }
  void encryptedDocumentPreviewsWithItsPassword() {
    QFETCH(QString, typed);
    const QString user = QStringLiteral("Üser-7k");
    const QString owner = QStringLiteral("owner-Q2");
    const QString plain = WriteFile(QStringLiteral("plain.pdf"), MakeSamplePdf(3));
    const QString source = m_tmp->filePath(QStringLiteral("locked.pdf"));
    QCOMPARE(QProcess::execute(QStringLiteral("qpdf"),
                               {QStringLiteral("--warning-exit-0"), QStringLiteral("--encrypt"), user, owner,
                                QStringLiteral("256"), QStringLiteral("--"), plain, source}),
             0);
    QList<int> attempts;
    SetPasswordAsker([&](QWidget*, const QString&, int attempt) -> std::optional<QString> {
      attempts << attempt;
      return attempt == 1 ? QStringLiteral("wrong") : typed;
    });
    auto form = Start();
    const QString target = m_tmp->filePath(QStringLiteral("locked_fixed.pdf"));
    form->txtSrcFile->setText(source);
    form->txtDstFile->setText(target);
    const auto pagesDrawn = [](const TPagePreview& preview) {
      const TThumbnailModel& model = preview.Model();
      QTRY_COMPARE(model.rowCount(), 3);
      QTRY_COMPARE(model.CachedCount(), 3);
      QVERIFY(preview.labState->isHidden());
      for (int row = 0; row < 3; ++row)
        QVERIFY2(InkedShare(Thumbnail(model, row)) > 0.05, qPrintable(QString::number(row)));
    };
    m_dialogs->OnNext([&](QDialog* dialog) {
      auto* result = qobject_cast<TMsgForm*>(dialog);
      QVERIFY(result && result->palPreview);
      pagesDrawn(*result->palPreview);
    });
    form->btnRepairClick();
    QCOMPARE(m_dialogs->Handled(), 1);
    QCOMPARE(attempts, (QList<int>{1, 2}));

    TPreviewButtons& buttons = form->PreviewButtons();
    m_dialogs->OnNext([&](QDialog* dialog) {
      auto* preview = qobject_cast<TPreviewForm*>(dialog);
      QVERIFY(preview);
      pagesDrawn(*preview->palPreview);
    });
    buttons.btnPreview->click();
    QCOMPARE(m_dialogs->Handled(), 2);

    // The next repair starts: the document is still listed, but without its password it stays shut.
    const QString other = WriteFile(QStringLiteral("other.pdf"), kSmallPdf);
    form->BeginRepair(other, m_tmp->filePath(QStringLiteral("other_fixed.pdf")));
    form->EndRepair();
    m_dialogs->OnNext([&](QDialog* dialog) {
      auto* preview = qobject_cast<TPreviewForm*>(dialog);
      QVERIFY(preview);
      QTRY_VERIFY(preview->palPreview->Model().OpenFailed());
      QVERIFY(!preview->palPreview->labState->isHidden());
    });
    buttons.btnPreview->click();
    QCOMPARE(m_dialogs->Handled(), 3);

    const QString log = form->LogLines().join(u'\n');
    form.reset();  // writes the settings
    QStringList files{TUlvoRegIniFile::FileNameFor(GetRegAppName(ProgramPath()))};
    for (QDirIterator it(m_tmp->path(), QDir::Files, QDirIterator::Subdirectories); it.hasNext();)
      files << it.next();
    for (const QString& secret : {user, owner}) {
      QVERIFY(!log.contains(secret));
      for (const QString& path : files) {
        QFile file(path);
        QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(path));
        QVERIFY2(!file.readAll().contains(secret.toUtf8()), qPrintable(path));
      }
    }
  }

  // The page whose content reference was lost carries the mark, in the model and on the screen.
  void lostContentIsMarked() {
    auto form = Start();
    const TPreviewSource source = Repair(*form, QStringLiteral("lost"), MakeSamplePdf(3, {2}));
    QVERIFY(!source.path.isEmpty());
    TPreviewForm preview(form.get(), source);
    preview.show();
    const TThumbnailModel& model = preview.palPreview->Model();
    QTRY_COMPARE(model.CachedCount(), 3);
    QCOMPARE(preview.palPreview->labSummary->text(),
             QStringLiteral("The repair is partial: pages, their content or their fonts are missing. "
                            "Pages recovered: 3 of 3"));
    QCOMPARE(model.index(0).data(TThumbnailModel::DamageRole).toString(), QString());
    QCOMPARE(model.index(1).data(TThumbnailModel::DamageRole).toString(), QStringLiteral("Content lost"));
    QCOMPARE(model.index(2).data(TThumbnailModel::DamageRole).toString(), QString());
    const QListView& list = *preview.palPreview->lstPages;
    const QImage shown = list.viewport()->grab().toImage();
    const qreal scale = shown.devicePixelRatio();
    const auto cell = [&](int row) {
      const QRect rect = list.visualRect(model.index(row));
      return QRect(rect.topLeft() * scale, rect.size() * scale);
    };
    QVERIFY(RedPixels(shown, cell(1)) > 100);
    QCOMPARE(RedPixels(shown, cell(0)), 0);
    QCOMPARE(RedPixels(shown, cell(2)), 0);
  }

  // Two thousand pages: the grid is there at once and shows its first pages while the rest are drawn;
  // a click posted then is handled while drawing goes on; scrolling through the document keeps the
  // thumbnails within their budget, the pages far behind dropped.
  void largeDocumentOpensAtOnceWithBoundedMemory() {
    auto form = Start();
    const TPreviewSource source = Repair(*form, QStringLiteral("large"), MakeBusyPdf(2000, 10000));
    QVERIFY(!source.path.isEmpty());
    TPreviewForm preview(form.get(), source);
    preview.show();
    TThumbnailModel& model = preview.palPreview->Model();
    QTRY_COMPARE(model.rowCount(), 2000);
    QTRY_VERIFY(model.IsCached(0));
    QVERIFY(model.PendingCount() > 0);
    QVERIFY(model.CachedCount() < 2000);

    int pendingAtClick = -1;
    connect(preview.btnOpen, &QPushButton::clicked, this, [&] { pendingAtClick = model.PendingCount(); });
    const QPointF centre = QRectF(preview.btnOpen->rect()).center();
    const QPointF global = preview.btnOpen->mapToGlobal(centre);
    for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
      QCoreApplication::postEvent(
          preview.btnOpen,
          new QMouseEvent(type, centre, global, Qt::LeftButton,
                          type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier));
    }
    QTRY_VERIFY(pendingAtClick >= 0);
    QVERIFY(pendingAtClick > 0);
    QCOMPARE(m_shell->opened.size(), 1);
    QTRY_COMPARE(model.PendingCount(), 0);

    const qsizetype one = Thumbnail(model, 0).sizeInBytes();
    model.SetCacheBudget(40 * one);
    QListView& list = *preview.palPreview->lstPages;
    QScrollBar* bar = list.verticalScrollBar();
    for (int step = 1; step <= 4; ++step) {
      bar->setValue(bar->maximum() * step / 4);
      const QList<int> rows = RowsInSight(list);
      QVERIFY(!rows.isEmpty());
      QTRY_VERIFY(std::all_of(rows.cbegin(), rows.cend(), [&](int row) { return model.IsCached(row); }));
      QTRY_COMPARE(model.PendingCount(), 0);
      QVERIFY(model.CachedBytes() <= model.CacheBudget());
    }
    QVERIFY(!model.IsCached(0));
    QTRY_VERIFY(model.IsCached(1999));
  }

  // Whatever the renderer says reaches the model, however soon: a file that cannot be opened at all
  // is reported. Pages asked for stay asked for when a row is painted again alone while they are
  // drawn (a thumbnail arrived and its line was repainted), and no page is drawn twice.
  void everyPageAskedForIsDrawnOnce() {
    const TThumbnailModel missing({m_tmp->filePath(QStringLiteral("missing.pdf")), {}, {}}, 100);
    QTRY_VERIFY(missing.OpenFailed());

    constexpr int kPages = 24;
    TThumbnailModel model({WriteFile(QStringLiteral("busy.pdf"), MakeBusyPdf(kPages, 10000)), {}, {}}, 200);
    QTRY_COMPARE(model.rowCount(), kPages);
    QMap<int, int> draws;
    connect(&model, &TThumbnailModel::PageDrawn, this, [&](int row) { ++draws[row]; });
    // As the view paints every row, and once the first thumbnail is there, the last row again alone.
    for (int row = 0; row < kPages; ++row) Thumbnail(model, row);
    QTRY_VERIFY(model.IsCached(0));
    QVERIFY(model.PendingCount() > kPages / 2);
    Thumbnail(model, kPages - 1);
    QCoreApplication::processEvents();
    QTRY_COMPARE(draws.size(), kPages);
    QTRY_COMPARE(model.PendingCount(), 0);
    QCoreApplication::processEvents();
    for (int row = 0; row < kPages; ++row) QCOMPARE(draws.value(row), 1);
  }

  // A double click shows the page large, with its mark; zooming draws it again larger.
  void pageViewZooms() {
    auto form = Start();
    const TPreviewSource source = Repair(*form, QStringLiteral("lost"), MakeSamplePdf(3, {2}));
    TPreviewForm preview(form.get(), source);
    preview.show();
    const TThumbnailModel& model = preview.palPreview->Model();
    QTRY_COMPARE(model.CachedCount(), 3);
    QListView& list = *preview.palPreview->lstPages;
    m_dialogs->OnNext([&](QDialog* dialog) {
      auto* view = qobject_cast<TPageViewForm*>(dialog);
      QVERIFY(view);
      QCOMPARE(view->windowTitle(), QStringLiteral("Page 2 of 3"));
      QVERIFY(view->labMark->isVisible());
      QCOMPARE(view->labMark->text(), QStringLiteral("Content lost"));
      QTRY_VERIFY(view->IsDrawn());
      const int width = view->imgPage->width();
      QCOMPARE(view->Zoom(), 100);
      view->btnZoomIn->click();
      QCOMPARE(view->Zoom(), 125);
      QTRY_VERIFY(view->IsDrawn());
      QCOMPARE(view->imgPage->width(), width * 125 / 100);
    });
    // A double click as the window system delivers it: a click, then the second press as a double click.
    const QPoint page = list.visualRect(model.index(1)).center();
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, page);
    QTest::mouseDClick(list.viewport(), Qt::LeftButton, {}, page);
    QCOMPARE(m_dialogs->Handled(), 1);
  }

  // The Preview buttons: off until a repair placed a document and while a run goes on; the batch
  // page's for the one selected row that was repaired.
  void previewButtonsFollowTheRuns() {
    auto form = Start();
    TPreviewButtons& buttons = form->PreviewButtons();
    QVERIFY(!buttons.btnPreview->isEnabled());
    QVERIFY(!buttons.btnBatchPreview->isEnabled());
    const QString single = WriteFile(QStringLiteral("single.pdf"), kSmallPdf);
    form->txtSrcFileDropFile(single);
    bool offWhileRunning = false;
    QTimer::singleShot(0, form.get(),
                       [&] { offWhileRunning = form->InRepair() && !buttons.btnPreview->isEnabled(); });
    form->btnRepairClick();
    QVERIFY(offWhileRunning);
    QVERIFY(buttons.btnPreview->isEnabled());
    m_dialogs->OnNext([&](QDialog* dialog) {
      auto* preview = qobject_cast<TPreviewForm*>(dialog);
      QVERIFY(preview);
      QCOMPARE(preview->palPreview->Source().path, m_tmp->filePath(QStringLiteral("single_fixed.pdf")));
      QCOMPARE(preview->palPreview->labSummary->text(),
               QStringLiteral("The document was intact. Pages recovered: 1 of 1"));
    });
    buttons.btnPreview->click();
    QCOMPARE(m_dialogs->Handled(), 1);

    for (const auto& [name, bytes] : {std::pair{"whole.pdf", QByteArray(kSmallPdf)},
                                      {"lost.pdf", MakeSamplePdf(3, {2})},
                                      {"bad.pdf", QByteArray(kDamagedPdf)}})
      form->AddFileToList(WriteFile(QString::fromLatin1(name), bytes));
    form->btnRepairFilesClick();
    const auto select = [&](int row) {
      form->FileList->clearSelection();
      form->FileList->topLevelItem(row)->setSelected(true);
    };
    select(0);
    QVERIFY(buttons.btnBatchPreview->isEnabled());
    select(2);
    QVERIFY(!buttons.btnBatchPreview->isEnabled());
    form->FileList->selectAll();
    QVERIFY(!buttons.btnBatchPreview->isEnabled());
    select(1);
    m_dialogs->OnNext([&](QDialog* dialog) {
      auto* preview = qobject_cast<TPreviewForm*>(dialog);
      QVERIFY(preview);
      QCOMPARE(preview->palPreview->Source().path, m_tmp->filePath(QStringLiteral("lost_fixed.pdf")));
      const TThumbnailModel& model = preview->palPreview->Model();
      QTRY_COMPARE(model.rowCount(), 3);
      QCOMPARE(model.index(1).data(TThumbnailModel::DamageRole).toString(), QStringLiteral("Content lost"));
    });
    buttons.btnBatchPreview->click();
    QCOMPARE(m_dialogs->Handled(), 2);
  }
};

}  // namespace quillon

QTEST_MAIN(quillon::ResultPreviewTest)
#include "ResultPreview_test.moc"
