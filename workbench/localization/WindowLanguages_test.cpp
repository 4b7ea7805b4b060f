// The main window and the search window in every language of the table,
// switched at run time with the language files that the build copies beside
// the program, and the mirrored layout of the right-to-left languages.
#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QStyle>
#include <QTest>

#include "framework/DragEdit.h"
#include "framework/ElapsedTime.h"
#include "framework/UlvoMgfm.h"
#include "framework/UlvoPanel.h"
#include "framework/UlvoShell.h"
#include "localization/AppLang.h"
#include "localization/LangStrings.h"
#include "localization/LayoutDirection.h"
#include "product/MainFrm.h"
#include "product/ProductResources.h"
#include "search/SearchForm.h"
#include "testsupport/RecordingShell.h"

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
    QCOMPARE(m_form->AppLang().CurLangInfo().LangStr, code);
  }

  static int RightEdge(const QWidget* control) { return control->x() + control->width(); }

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
      const QStringList stray = StrayControls(m_form.get()) + StrayControls(m_search);
      check(stray.isEmpty(), stray.join(QStringLiteral("; ")));
    }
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
    Choose(code);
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
