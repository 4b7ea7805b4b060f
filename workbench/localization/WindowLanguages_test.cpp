// The main window and the search window in every language of the table,
// switched at run time with the language files that the build copies beside
// the program: captions that fit at the least and at a larger window size,
// access keys that no two visible controls of a window share, and the
// mirrored layout and reading order of the right-to-left languages.
#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QHeaderView>
#include <QImage>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QStyle>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>
#include <QTimer>
#include <QTreeWidget>

#include "framework/DragEdit.h"
#include "framework/ElapsedTime.h"
#include "framework/LogDlg.h"
#include "framework/UlvoMgfm.h"
#include "framework/UlvoMsgService.h"
#include "framework/UlvoPanel.h"
#include "framework/UlvoShell.h"
#include "localization/AppLang.h"
#include "localization/LangStrings.h"
#include "localization/LayoutDirection.h"
#include "localization/TextFormat.h"
#include "preview/PageViewForm.h"
#include "preview/PreviewForm.h"
#include "product/MainFrm.h"
#include "product/MsgFrm.h"
#include "product/PasswordForm.h"
#include "product/ProductResources.h"
#include "search/SearchForm.h"
#include "testsupport/RecordingShell.h"
#include "update/NewVersionForm.h"

namespace quillon {

namespace {

// A picture may lie under controls: the banner's right part is plain background.
bool IsPicture(const QWidget* widget) {
  const auto* label = qobject_cast<const QLabel*>(widget);
  return label && !label->pixmap().isNull();
}

// The main window's pages and footer are panels that lie over each other.
bool IsPanel(const QWidget* widget) { return widget->inherits("quillon::TUlvoPanel"); }

// A caption wider than the control that shows it on one line.
bool CutsItsCaption(const QWidget* control) {
  const auto* button = qobject_cast<const QAbstractButton*>(control);
  const auto* label = qobject_cast<const QLabel*>(control);
  const bool hasCaption =
      (button && !button->text().isEmpty()) ||
      (label && !label->wordWrap() && label->pixmap().isNull() && !label->text().isEmpty());
  return hasCaption && control->sizeHint().width() > control->width();
}

// A list whose column titles, or given cell texts, need more room than their columns have.
QStringList ClippedColumns(const QTreeWidget* list, const QList<int>& fittedColumns = {}) {
  QStringList clipped;
  const QHeaderView* header = list->header();
  for (int column = 0; column < list->columnCount(); ++column) {
    if (header->sectionSizeHint(column) > header->sectionSize(column))
      clipped << QStringLiteral("column title '%1' cut").arg(list->headerItem()->text(column));
  }
  for (const int column : fittedColumns) {
    if (static_cast<const QAbstractItemView*>(list)->sizeHintForColumn(column) > list->columnWidth(column))
      clipped << QStringLiteral("texts of column %1 cut").arg(column);
  }
  return clipped;
}

// The access key of a control that has one (Alt and a character), or none.
QKeySequence AccessKey(const QWidget* widget) {
  QString text;
  if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) {
    text = button->text();
  } else if (const auto* label = qobject_cast<const QLabel*>(widget)) {
    if (label->buddy()) text = label->text();
  } else if (const auto* group = qobject_cast<const QGroupBox*>(widget)) {
    text = group->title();
  }
  return QKeySequence::mnemonic(text);
}

// Access keys that two visible controls of the shown window share, with
// their captions; with `only`, just the key of that control.
QStringList RepeatedAccessKeys(QWidget* window, const QString& state, const QWidget* only = nullptr) {
  QMap<QString, QStringList> captions;
  for (const QWidget* widget : window->findChildren<QWidget*>()) {
    if (widget->window() != window || !widget->isVisible()) continue;
    const QKeySequence key = AccessKey(widget);
    if (key.isEmpty()) continue;
    const auto* button = qobject_cast<const QAbstractButton*>(widget);
    const auto* label = qobject_cast<const QLabel*>(widget);
    captions[key.toString()] << (button ? button->text() : label ? label->text() : QString());
  }
  QStringList repeated;
  const QString onlyKey = only ? AccessKey(only).toString() : QString();
  for (auto it = captions.cbegin(); it != captions.cend(); ++it) {
    if (it.value().size() > 1 && (onlyKey.isEmpty() || it.key() == onlyKey))
      repeated << state + QStringLiteral(": ") + it.key() + QStringLiteral(" for ") + it.value().join(u'|');
  }
  return repeated;
}

QString Describe(const QWidget* widget) {
  return QStringLiteral("%1 at %2,%3 %4x%5")
      .arg(QString::fromLatin1(widget->metaObject()->className()))
      .arg(widget->x())
      .arg(widget->y())
      .arg(widget->width())
      .arg(widget->height());
}

// The window's visible controls that stick out of their panel or cover a
// control placed beside them, in the window itself, its panels and groups.
QStringList StrayControls(QWidget* window) {
  QList<QWidget*> containers = window->findChildren<QWidget*>();
  containers.prepend(window);
  QStringList stray;
  for (const QWidget* container : containers) {
    if (container->layout() ||
        (container != window && !IsPanel(container) && !qobject_cast<const QGroupBox*>(container)))
      continue;
    QList<QWidget*> controls;
    for (QWidget* child : container->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
      if (!child->isWindow() && !child->isHidden()) controls << child;
    }
    for (qsizetype i = 0; i < controls.size(); ++i) {
      if (!container->rect().contains(controls[i]->geometry()))
        stray << Describe(controls[i]) + QStringLiteral(" outside its panel");
      if (CutsItsCaption(controls[i])) stray << Describe(controls[i]) + QStringLiteral(" cuts its caption");
      for (qsizetype j = i + 1; j < controls.size(); ++j) {
        const QWidget* one = controls[i];
        const QWidget* other = controls[j];
        if (IsPicture(one) || IsPicture(other) || (IsPanel(one) && IsPanel(other))) continue;
        if (one->geometry().intersects(other->geometry()))
          stray << Describe(one) + QStringLiteral(" covers ") + Describe(other);
      }
    }
  }
  return stray;
}

}  // namespace

class WindowLanguagesTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<TMainForm> m_form;
  TSearchForm* m_search = nullptr;  // the product's own, refreshed after each change

  // Picks a language in the selector, as the user does.
  void Choose(const QString& code) {
    const TLangInfoArray& table = LangInfoArray();
    for (int i = 0; i < m_form->cmbLang->count(); ++i) {
      if (table[m_form->cmbLang->itemData(i).toInt()].LangStr == code) m_form->cmbLang->setCurrentIndex(i);
    }
    // Chosen already (the selector did not change): applied again, as a first choice must be.
    if (m_form->AppLang().CurLangInfo().LangStr != code) m_form->cmbLangChange();
    QCOMPARE(m_form->AppLang().CurLangInfo().LangStr, code);
  }

  static int RightEdge(const QWidget* control) { return control->x() + control->width(); }

  // Every page of the main window, at its least size and at one and a half
  // times that: no control leaves its panel, covers another or cuts its
  // caption, and the batch list shows every status and column title whole.
  QStringList PageFaults() {
    QStringList faults;
    const QSize least = m_form->minimumSize();
    for (const QSize size : {least, least * 3 / 2}) {
      m_form->resize(size);
      const QString at = QStringLiteral("%1x%2 ").arg(size.width()).arg(size.height());
      for (const auto& [tab, subTab] : {std::pair{1, 0}, {2, 0}, {3, 1}, {3, 2}, {4, 0}}) {
        m_form->MainTabChange(tab);
        if (subTab) m_form->SubTabChange(subTab);
        for (const QString& fault : StrayControls(m_form.get()))
          faults << at + QStringLiteral("page %1.%2: ").arg(tab).arg(subTab) + fault;
      }
      const QStringList statuses{str::SStatusNotRepaired, str::SStatusFailed,  str::SStatusRepaired,
                                 str::SStatusPartial,     str::SStatusAborted, str::SStatusSkipped};
      for (int row = 0; row < statuses.size(); ++row)
        m_form->FileList->topLevelItem(row)->setText(kBatchStatusColumn, statuses[row]);
      m_form->MainTabChange(2);
      for (const QString& fault : ClippedColumns(m_form->FileList, {kBatchStatusColumn}))
        faults << at + QStringLiteral("batch list: ") + fault;
    }
    return faults;
  }

  // The result dialog with the preview of a document (one that cannot be opened: the controls are what
  // counts here).
  static std::unique_ptr<TMsgForm> ResultWithPreview(QWidget* owner) {
    return std::make_unique<TMsgForm>(
        owner, QStringLiteral("File '<B>a.pdf</B>' repaired"), QString(), QString(),
        TPreviewSource{QStringLiteral("/missing/a.pdf"), str::SVerdictIntact, {}});
  }

  // The other dialogs: the preview's own window and its page view, the offer
  // of a new version, the password dialog after a refused password.
  QStringList DialogFaults() {
    QStringList faults;
    const auto check = [&faults](QWidget& dialog, const QString& name) {
      dialog.show();
      for (const QString& fault : StrayControls(&dialog)) faults << name + QStringLiteral(": ") + fault;
      dialog.hide();
    };
    const TPreviewSource document{QStringLiteral("/missing/a.pdf"), str::SVerdictPartial, {}};
    TPreviewForm preview(m_form.get(), document);
    check(preview, QStringLiteral("preview"));
    TPageViewForm page(m_form.get(), {document.path, QString(), {{1, {true, true}}}}, 0, 1);
    check(page, QStringLiteral("page view"));
    TNewVersionForm newVersion(m_form.get(), {}, {}, QStringLiteral("2.0"));
    check(newVersion, QStringLiteral("new version"));
    TPasswordForm password(m_form.get(), QStringLiteral("a.pdf"), true);
    check(password, QStringLiteral("password dialog"));
    return faults;
  }

  // The search window, with its advanced panel closed and open.
  QStringList SearchFaults() {
    QStringList faults = StrayControls(m_search) + ClippedColumns(m_search->fl);
    m_search->show();
    m_search->btnAdvOptionsClick();
    for (const QString& fault : StrayControls(m_search)) faults << QStringLiteral("advanced: ") + fault;
    m_search->btnAdvOptionsClick();
    m_search->hide();
    return faults;
  }

 private slots:
  void initTestCase() {
    InitProductResources();
    m_form = std::make_unique<TMainForm>();
    m_form->FormCreate({});
    // The language files of the program itself, not of the test executable.
    m_form->AppLang() = TAppLang(QStringLiteral(QUILLON_PROGRAM_PATH));
    m_form->show();
    m_search = m_form->findChild<TSearchForm*>();
    QVERIFY(m_search);
    for (int row = 0; row < 6; ++row) m_form->AddFileToList(QStringLiteral("/docs/report-%1.pdf").arg(row));
  }
  void cleanupTestCase() { m_form.reset(); }

  // Every language in turn, the last of the selector first; the faults of
  // all languages are reported together.
  void everyLanguageAppliesToBothWindows() {
    const TLangInfoArray& table = LangInfoArray();
    QCOMPARE(m_form->cmbLang->count(), table.size());
    QStringList faults;
    for (int item = m_form->cmbLang->count() - 1; item >= 0; --item) {
      const QString code = table[m_form->cmbLang->itemData(item).toInt()].LangStr;
      m_form->cmbLang->setCurrentIndex(item);
      const auto check = [&](bool ok, const QString& what) {
        if (!ok) faults << code + QStringLiteral(": ") + what;
      };
      check(QFileInfo(m_form->AppLang().GetLangIniFileName()).isFile(), QStringLiteral("no language file"));
      check(m_form->btnRepairTab->text() == str::SRepairTabCaption &&
                m_form->labSelSrcFile->text() == str::SSelSrcFileLabel,
            QStringLiteral("main window texts not applied"));
      const QString noTime = FormatElapsedTime(str::SConsumedTimeLabel, 0);
      check(m_form->labConsumedTime->text() == noTime, QStringLiteral("elapsed time not in this language"));
      check(m_search->btnClose->text() == str::SCloseCaption &&
                m_search->labFileNamePrompt->text() == str::SSearchFileNamePrompt &&
                m_search->labConsumedTime->text() == noTime,
            QStringLiteral("search window texts not applied"));
      check(QApplication::layoutDirection() == LangLayoutDirection(code) &&
                m_search->layoutDirection() == LangLayoutDirection(code),
            QStringLiteral("wrong layout direction"));
      check(QFile::exists(QStringLiteral(":/langres/BUTTON_SKIN_") + code) &&
                !m_form->btnFacebookImage->toolTip().isEmpty() &&
                m_form->btnFacebookImage->width() ==
                    QImage(QStringLiteral(":/langres/BUTTON_IMAGE_%1.png").arg(code)).width(),
            QStringLiteral("follow button not in this language"));
      const std::unique_ptr<TMsgForm> result = ResultWithPreview(m_form.get());
      result->show();
      QStringList stray = PageFaults() + SearchFaults();
      for (const QString& fault : StrayControls(result.get()))
        stray << QStringLiteral("result dialog: ") + fault;
      stray << DialogFaults();
      check(stray.isEmpty(), stray.join(QStringLiteral("; ")));
    }
    m_form->resize(m_form->minimumSize());
    m_form->MainTabChange(1);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("\n    "))));
  }

  void translatedCaptionsReallyChange_data() {
    QTest::addColumn<QString>("code");
    for (const char* code : {"DEU", "JPN", "RUS", "ARA"}) QTest::newRow(code) << QString::fromLatin1(code);
  }
  void translatedCaptionsReallyChange() {
    QFETCH(QString, code);
    Choose(QStringLiteral("ENU"));
    const QString repairTab = m_form->btnRepairTab->text();
    const QString searchTitle = m_search->labTitle->text();
    const QString follow = m_form->btnFacebookImage->toolTip();
    TSaveLogDialog* save = m_form->SaveLogDialog;
    const QString saveButton = save->labelText(QFileDialog::Accept);
    const QString sysInfo = save->SystemInfoCheckBox->text();
    Choose(code);
    QCoreApplication::processEvents();  // Qt tells its widgets of the new translation by an event
    // The save dialog: Qt's own parts from Qt's translations, the program's from the language file.
    QVERIFY(save->labelText(QFileDialog::Accept) != saveButton);
    QVERIFY(save->SystemInfoCheckBox->text() != sysInfo);
    QCOMPARE(save->SystemInfoCheckBox->text(), str::SIncludeSysInfoCaption);
    QCOMPARE(m_search->windowTitle(), str::SSearchTitle);
    QVERIFY(
        m_form->AppLang().GetLangIniFileName().endsWith(QStringLiteral("_") + code + QStringLiteral(".ini")));
    QVERIFY(m_form->btnRepairTab->text() != repairTab);
    QVERIFY(m_search->labTitle->text() != searchTitle);
    QVERIFY(m_form->btnFacebookImage->toolTip() != follow);
    Choose(QStringLiteral("ENU"));
    QCOMPARE(m_form->btnRepairTab->text(), repairTab);
  }

  // Right to left while such a language is current, on every panel, and
  // back when another one is chosen.
  void rightToLeftLanguagesMirrorTheWindows() {
    Choose(QStringLiteral("DEU"));
    const int labelLeft = m_form->labSelSrcFile->x();
    const int headerMargin = m_form->width() - RightEdge(m_form->palRightHeader);
    const int helpLeft = m_search->btnHelp->x();
    const int underline = QApplication::style()->styleHint(QStyle::SH_UnderlineShortcut);
    QVERIFY(RightEdge(m_form->labSelSrcFile) < m_form->txtSrcFile->x());
    for (const char* code : {"ARA", "HEB"}) {
      Choose(QString::fromLatin1(code));
      QCOMPARE(QApplication::layoutDirection(), Qt::RightToLeft);
      QCOMPARE(m_form->layoutDirection(), Qt::RightToLeft);
      QCOMPARE(QApplication::style()->styleHint(QStyle::SH_UnderlineShortcut), 0);
      const int panelWidth = m_form->palRepairTab->width();
      QCOMPARE(RightEdge(m_form->labSelSrcFile), panelWidth - labelLeft);
      QVERIFY(RightEdge(m_form->txtSrcFile) < m_form->labSelSrcFile->x());
      QVERIFY(m_form->btnSrcMore->x() < m_form->txtSrcFile->x());
      QCOMPARE(m_form->palRightHeader->x(), headerMargin);
      QCOMPARE(RightEdge(m_search->btnHelp), m_search->width() - helpLeft);
      QVERIFY(m_search->btnClose->x() < m_search->btnUnselectAll->x());
    }
    // A dialog opened now lays out right to left too.
    std::unique_ptr<QDialog> result(
        m_form->CreateResultDialog(QStringLiteral("File '<B>a.pdf</B>' repaired")));
    result->show();
    auto* message = static_cast<TUlvoMsgForm*>(result.get());
    QVERIFY(RightEdge(message->labMsg) <= message->imgIcon->x());
    QVERIFY(message->btnClose->x() < message->width() / 2);
    result.reset();
    // Another panel, and the footer that follows the panel, stay mirrored.
    m_form->MainTabChange(3);
    QCOMPARE(RightEdge(m_form->palLeftFooter), m_form->width());
    QVERIFY(m_form->cmbLang->x() + m_form->cmbLang->width() < m_form->labLanguage->x());
    m_form->MainTabChange(1);
    Choose(QStringLiteral("DEU"));
    QCOMPARE(QApplication::layoutDirection(), Qt::LeftToRight);
    QCOMPARE(QApplication::style()->styleHint(QStyle::SH_UnderlineShortcut), underline);
    QCOMPARE(m_form->labSelSrcFile->x(), labelLeft);
    QCOMPARE(RightEdge(m_form->palRightHeader), m_form->width() - headerMargin);
    QCOMPARE(m_form->palLeftFooter->x(), 0);
    QCOMPARE(m_search->btnHelp->x(), helpLeft);
  }

  // Every window and dialog in every language: no two visible controls share an access key.
  void accessKeysAreUniqueInEveryWindow_data() {
    QTest::addColumn<QString>("code");
    for (const TLangInfo& info : LangInfoArray()) QTest::newRow(qPrintable(info.LangStr)) << info.LangStr;
  }
  void accessKeysAreUniqueInEveryWindow() {
    QFETCH(QString, code);
    Choose(code);
    QCoreApplication::processEvents();  // Qt's widgets take its translation by an event
    QStringList repeated;
    for (const auto& [tab, subTab] : {std::pair{1, 0}, {2, 0}, {3, 1}, {3, 2}, {4, 0}}) {
      m_form->MainTabChange(tab);
      if (subTab) m_form->SubTabChange(subTab);
      repeated << RepeatedAccessKeys(m_form.get(), QStringLiteral("page %1.%2").arg(tab).arg(subTab));
    }
    // The start buttons as Stop buttons, as during a run.
    for (const auto& [tab, button] : {std::pair{1, m_form->btnRepair}, {2, m_form->btnRepairFiles}}) {
      m_form->MainTabChange(tab);
      button->setText(str::SStopRepairCaption);
      repeated << RepeatedAccessKeys(m_form.get(), QStringLiteral("page %1 running").arg(tab));
      button->setText(str::SStartRepairCaption);
    }
    m_form->MainTabChange(1);

    // The search window as the batch page opens it, idle and searching, with its advanced panel closed and
    // open.
    m_search->SetMultiSelect(true);
    m_search->show();
    repeated << RepeatedAccessKeys(m_search, QStringLiteral("search"));
    m_search->btnSearch->setText(str::SStopSearchCaption);
    repeated << RepeatedAccessKeys(m_search, QStringLiteral("search running"));
    m_search->btnSearch->setText(str::SStartSearchCaption);
    m_search->btnAdvOptionsClick();
    repeated << RepeatedAccessKeys(m_search, QStringLiteral("search advanced"));
    m_search->btnAdvOptionsClick();
    m_search->hide();

    std::unique_ptr<QDialog> result(
        m_form->CreateResultDialog(QStringLiteral("File '<B>a.pdf</B>' repaired")));
    result->show();
    repeated << RepeatedAccessKeys(result.get(), QStringLiteral("result dialog"));
    result.reset();
    // The preview's windows: in the result dialog, its own window, and one page large.
    const std::unique_ptr<TMsgForm> withPreview = ResultWithPreview(m_form.get());
    withPreview->show();
    repeated << RepeatedAccessKeys(withPreview.get(), QStringLiteral("result dialog with preview"));
    const TPreviewSource document{QStringLiteral("/missing/a.pdf"), QString(), {}};
    TPreviewForm preview(m_form.get(), document);
    preview.show();
    repeated << RepeatedAccessKeys(&preview, QStringLiteral("preview"));
    preview.hide();
    TPageViewForm page(m_form.get(), {document.path, QString(), {{1, {true, true}}}}, 0, 1);
    page.show();
    repeated << RepeatedAccessKeys(&page, QStringLiteral("page view"));
    page.hide();
    TNewVersionForm newVersion(m_form.get(), {}, {}, QStringLiteral("2.0"));
    newVersion.show();
    repeated << RepeatedAccessKeys(&newVersion, QStringLiteral("new version"));
    newVersion.hide();
    // The password dialog as after a refused password, with every text shown.
    TPasswordForm password(m_form.get(), QStringLiteral("a.pdf"), true);
    password.show();
    repeated << RepeatedAccessKeys(&password, QStringLiteral("password dialog"));
    password.hide();
    // The save dialog is Qt's: only the program's own check box must keep clear of Qt's keys.
    m_form->SaveLogDialog->show();
    repeated << RepeatedAccessKeys(m_form->SaveLogDialog, QStringLiteral("save dialog"),
                                   m_form->SaveLogDialog->SystemInfoCheckBox);
    m_form->SaveLogDialog->hide();
    // A batch question in the message box the program really shows.
    SetMessageService(nullptr);
    QTimer::singleShot(0, this, [&] {
      if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
        repeated << RepeatedAccessKeys(box, QStringLiteral("batch question"));
        box->reject();
      }
    });
    ShowMessage(
        m_form.get(), TMsgType::Confirmation, QStringLiteral("?"),
        TMsgButton::Yes | TMsgButton::No | TMsgButton::Cancel | TMsgButton::NoToAll | TMsgButton::YesToAll);
    QVERIFY2(repeated.isEmpty(), qPrintable(repeated.join(QStringLiteral("\n    "))));
  }

  // In a right-to-left language a path keeps its reading order inside a log
  // line, and the lines run from the right like the rest of the window.
  void rightToLeftLogLinesKeepPathsInOrder() {
    Choose(QStringLiteral("ARA"));
    const QString path = QStringLiteral("/home/user/report.pdf");
    const QString line = FormatText(str::SRepairDstFile, {path});
    QVERIFY(line.isRightToLeft());
    const QTextOption option = m_form->txtRepairLog->document()->defaultTextOption();
    QCOMPARE(option.textDirection(), Qt::RightToLeft);
    QCOMPARE(option.alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
    QTextLayout layout(line, m_form->txtRepairLog->font());
    layout.setTextOption(option);
    layout.beginLayout();
    layout.createLine().setLineWidth(2000);
    layout.endLayout();
    const qsizetype slash = line.indexOf(path);
    QVERIFY(slash > 0);
    // On screen, from left to right: "/", "home", "/", "user" ...
    const auto leftOf = [&](qsizetype at) {
      return layout.glyphRuns(static_cast<int>(at), 1).value(0).boundingRect().left();
    };
    QVERIFY(leftOf(slash) < leftOf(slash + 1));
    QVERIFY(leftOf(slash + 1) < leftOf(slash + 6));
    QVERIFY(leftOf(slash + 6) < leftOf(path.size() + slash - 1));
    // The engine's lines hold the repair's paths too: the source, the target,
    // and files in the temporary folder.
    const QString target = QStringLiteral("/home/user/report_fixed.pdf");
    const QStringList paths{path, target, QStringLiteral("/tmp")};
    const QString engineLine = QStringLiteral("\u062E\u0637\u0623 '%1' \u0648 /tmp/QLN3.pdf.").arg(target);
    QCOMPARE(IsolatePathsInLayout(engineLine, paths),
             QStringLiteral("\u062E\u0637\u0623 '%1' \u0648 %2.")
                 .arg(Isolated(target), Isolated(QStringLiteral("/tmp/QLN3.pdf"))));
    Choose(QStringLiteral("ENU"));
    QCOMPARE(IsolatePathsInLayout(engineLine, paths), engineLine);
    QCOMPARE(m_form->txtRepairLog->document()->defaultTextOption().textDirection(), Qt::LeftToRight);
    QCOMPARE(FormatText(str::SRepairDstFile, {path}), QStringLiteral("Output fixed file as: '%1'").arg(path));
  }

  // F1 (FormHelp) and the Help button open the help beside the program: the English
  // page for a language without a help file of its own.
  void helpOpensTheShippedHelpFile() {
    TRecordingShell shell;
    SetShellService(&shell);
    Choose(QStringLiteral("DEU"));
    m_form->FormHelp();
    m_form->btnHelp->click();
    SetShellService(nullptr);
    QCOMPARE(shell.opened.size(), 2);
    const QString help = shell.opened.first().toLocalFile();
    QCOMPARE(QFileInfo(help).fileName(), QStringLiteral("repairapp_ENU.html"));
    QCOMPARE(QFileInfo(help).absolutePath(),
             QFileInfo(QStringLiteral(QUILLON_PROGRAM_PATH)).absolutePath() + QStringLiteral("/Help"));
    QFile page(help);
    QVERIFY(page.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(page.readAll());
    QVERIFY(text.contains(QStringLiteral("<h2 id=\"batch\">")));
    // Every picture of the page is beside it.
    static const QRegularExpression picture(QStringLiteral("<img src=\"([^\"]+)\""));
    int pictures = 0;
    for (const QRegularExpressionMatch& match : picture.globalMatch(text)) {
      ++pictures;
      QVERIFY2(QFileInfo::exists(QFileInfo(help).absolutePath() + u'/' + match.captured(1)),
               qPrintable(match.captured(1)));
    }
    QVERIFY(pictures > 0);
    Choose(QStringLiteral("ENU"));
  }
};

}  // namespace quillon

QTEST_MAIN(quillon::WindowLanguagesTest)
#include "WindowLanguages_test.moc"
