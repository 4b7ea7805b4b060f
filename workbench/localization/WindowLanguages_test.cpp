// The main window and the search window in every language of the table,
// switched at run time with the language files that the build copies beside
// the program, and the mirrored layout of the right-to-left languages.
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "framework/DragEdit.h"
#include "framework/UlvoPanel.h"
#include "localization/AppLang.h"
#include "localization/LangStrings.h"
#include "localization/LayoutDirection.h"
#include "product/MainFrm.h"
#include "product/ProductResources.h"
#include "search/SearchForm.h"

namespace quillon {

namespace {

// Controls that stick out of their parent, or cover a control placed
// beside them, in the window's visible controls: "parent/child" names.
QStringList StrayControls(const QWidget* window) {
  QStringList stray;
  for (const QWidget* control : window->findChildren<QWidget*>()) {
    const QWidget* parent = control->parentWidget();
    if (control->isWindow() || control->isHidden() || parent->layout()) continue;
    if (qobject_cast<const QComboBox*>(parent) || !parent->inherits("quillon::TUlvoPanel")) continue;
    const auto name = [](const QWidget* widget) {
      return QStringLiteral("%1 at %2,%3 %4x%5")
          .arg(QString::fromLatin1(widget->metaObject()->className()))
          .arg(widget->x())
          .arg(widget->y())
          .arg(widget->width())
          .arg(widget->height());
    };
    if (!parent->rect().contains(control->geometry()))
      stray << name(control) + QStringLiteral(" outside its panel");
    for (const QWidget* sibling : parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
      if (sibling != control && !sibling->isHidden() && !sibling->isWindow() && control < sibling &&
          control->geometry().intersects(sibling->geometry())) {
        stray << name(control) + QStringLiteral(" covers ") + name(sibling);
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
  std::unique_ptr<TSearchForm> m_search;

  // Picks a language in the selector, as the user does, and refreshes the
  // search window as the product does after a change.
  void Choose(const QString& code) {
    const TLangInfoArray& table = LangInfoArray();
    for (int i = 0; i < m_form->cmbLang->count(); ++i) {
      if (table[m_form->cmbLang->itemData(i).toInt()].LangStr == code) m_form->cmbLang->setCurrentIndex(i);
    }
    QCOMPARE(m_form->AppLang().CurLangInfo().LangStr, code);
    m_search->InitUI();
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
    m_search = std::make_unique<TSearchForm>();
  }
  void cleanupTestCase() {
    m_search.reset();
    m_form.reset();
  }

  // Every language in turn, the last of the selector first; the faults of
  // all languages are reported together.
  void everyLanguageAppliesToBothWindows() {
    const TLangInfoArray& table = LangInfoArray();
    QCOMPARE(m_form->cmbLang->count(), table.size());
    QStringList faults;
    for (int item = m_form->cmbLang->count() - 1; item >= 0; --item) {
      const QString code = table[m_form->cmbLang->itemData(item).toInt()].LangStr;
      m_form->cmbLang->setCurrentIndex(item);
      m_search->InitUI();
      const auto check = [&](bool ok, const QString& what) {
        if (!ok) faults << code + QStringLiteral(": ") + what;
      };
      check(QFileInfo(m_form->AppLang().GetLangIniFileName()).isFile(), QStringLiteral("no language file"));
      check(m_form->btnRepairTab->text() == str::SRepairTabCaption &&
                m_form->labSelSrcFile->text() == str::SSelSrcFileLabel,
            QStringLiteral("main window texts not applied"));
      check(m_search->btnClose->text() == str::SCloseCaption &&
                m_search->labFileNamePrompt->text() == str::SSearchFileNamePrompt,
            QStringLiteral("search window texts not applied"));
      check(QApplication::layoutDirection() == LangLayoutDirection(code) &&
                m_search->layoutDirection() == LangLayoutDirection(code),
            QStringLiteral("wrong layout direction"));
      check(QFile::exists(QStringLiteral(":/langres/BUTTON_SKIN_") + code) &&
                !m_form->btnFacebookImage->toolTip().isEmpty() &&
                m_form->btnFacebookImage->width() ==
                    QImage(QStringLiteral(":/langres/BUTTON_IMAGE_%1.png").arg(code)).width(),
            QStringLiteral("follow button not in this language"));
      const QStringList stray = StrayControls(m_form.get()) + StrayControls(m_search.get());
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
    QVERIFY(RightEdge(m_form->labSelSrcFile) < m_form->txtSrcFile->x());
    for (const char* code : {"ARA", "HEB"}) {
      Choose(QString::fromLatin1(code));
      QCOMPARE(QApplication::layoutDirection(), Qt::RightToLeft);
      QCOMPARE(m_form->layoutDirection(), Qt::RightToLeft);
      const int panelWidth = m_form->palRepairTab->width();
      QCOMPARE(RightEdge(m_form->labSelSrcFile), panelWidth - labelLeft);
      QVERIFY(RightEdge(m_form->txtSrcFile) < m_form->labSelSrcFile->x());
      QVERIFY(m_form->btnSrcMore->x() < m_form->txtSrcFile->x());
      QCOMPARE(m_form->palRightHeader->x(), headerMargin);
      QCOMPARE(RightEdge(m_search->btnHelp), m_search->width() - helpLeft);
      QVERIFY(m_search->btnClose->x() < m_search->btnUnselectAll->x());
    }
    // Another panel, and the footer that follows the panel, stay mirrored.
    m_form->MainTabChange(3);
    QCOMPARE(RightEdge(m_form->palLeftFooter), m_form->width());
    QVERIFY(m_form->cmbLang->x() + m_form->cmbLang->width() < m_form->labLanguage->x());
    m_form->MainTabChange(1);
    Choose(QStringLiteral("DEU"));
    QCOMPARE(QApplication::layoutDirection(), Qt::LeftToRight);
    QCOMPARE(m_form->labSelSrcFile->x(), labelLeft);
    QCOMPARE(RightEdge(m_form->palRightHeader), m_form->width() - headerMargin);
    QCOMPARE(m_form->palLeftFooter->x(), 0);
    QCOMPARE(m_search->btnHelp->x(), helpLeft);
  }
};

}  // namespace quillon

QTEST_MAIN(quillon::WindowLanguagesTest)
#include "WindowLanguages_test.moc"
