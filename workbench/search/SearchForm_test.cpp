// The search window with the real file-search component over a folder tree
// made by the test, and a scripted message service answering for the user.
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include <functional>

#include "framework/UlvoMsgService.h"
#include "localization/IniFile.h"
#include "localization/LangStrings.h"
#include "localization/TextFormat.h"
#include "search/MountTable.h"
#include "search/ResultText.h"
#include "search/SearchForm.h"

namespace quillon {

namespace {

// Answers OK boxes with OK and Yes/No boxes as told, and keeps every text asked.
class TAnswerer : public TUlvoMessageService {
 public:
  QStringList texts;
  TMsgButton confirmAnswer = TMsgButton::Yes;
  TMsgButton Ask(QWidget*, TMsgType, const QString& text, TMsgButtons buttons) override {
    texts.append(text);
    return buttons.testFlag(TMsgButton::Yes) ? confirmAnswer : TMsgButton::OK;
  }
};

constexpr int kKB = 1024;
// The large tree: this many folders on each of two levels, one match in each leaf.
constexpr int kLargeTreeFanOut = 20;
constexpr int kLargeTreeFiles = kLargeTreeFanOut * kLargeTreeFanOut;

void MakeFile(const QString& path, qint64 size, const QDateTime& modified = {}) {
  QDir().mkpath(QFileInfo(path).path());
  QFile file(path);
  QVERIFY(file.open(QIODevice::WriteOnly));
  QVERIFY(file.resize(size));
  if (modified.isValid()) QVERIFY(file.setFileTime(modified, QFileDevice::FileModificationTime));
}

// Every listed row as its path below root, sorted.
QStringList Listed(const TSearchForm& form, const QString& root) {
  QStringList rows;
  for (int row = 0; row < form.fl->topLevelItemCount(); ++row) {
    const QTreeWidgetItem* item = form.fl->topLevelItem(row);
    rows.append(JoinFolderAndName(item->text(1), item->text(0)).mid(root.size() + 1));
  }
  rows.sort();
  return rows;
}

QTreeWidgetItem* RowOf(const TSearchForm& form, const QString& name) {
  const QList<QTreeWidgetItem*> found = form.fl->findItems(name, Qt::MatchExactly, 0);
  return found.isEmpty() ? nullptr : found.first();
}

void Search(TSearchForm& form, const QString& directories) {
  form.cmbDirectory->setEditText(directories);
  form.btnSearch->click();
}

// Runs the action once the running search has let pending events run a few
// times: proof that the walk keeps the window responsive.
class TDuringSearch {
 public:
  TDuringSearch(TSearchForm& form, std::function<void()> action) {
    constexpr int kTicksBeforeAction = 5;
    m_timer.setInterval(0);
    QObject::connect(&m_timer, &QTimer::timeout, [this, &form, action] {
      if (!form.InSearch() || ++ticks != kTicksBeforeAction) return;
      m_timer.stop();
      action();
    });
    m_timer.start();
  }
  int ticks = 0;

 private:
  QTimer m_timer;
};

}  // namespace

class SearchFormTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    LoadStringTable(TIniFile(), TStringOwner::Framework);
    LoadStandardResStrings(TIniFile());
    QVERIFY(m_dir.isValid());
    m_root = m_dir.path() + QStringLiteral("/tree");
    MakeFile(m_root + QStringLiteral("/a.pdf"), 10 * kKB);
    MakeFile(m_root + QStringLiteral("/B.PDF"), 100 * kKB);
    MakeFile(m_root + QStringLiteral("/notes.txt"), kKB);
    MakeFile(m_root + QStringLiteral("/.hidden.pdf"), kKB);
    MakeFile(m_root + QStringLiteral("/sub/c.pdf"), 50 * kKB);
    MakeFile(m_root + QStringLiteral("/sub/old.pdf"), kKB, OldMidnight());
    MakeFile(m_root + QStringLiteral("/sub/deep/d.pdf"), 0);
    QVERIFY(QFile::link(m_root + QStringLiteral("/sub"), m_root + QStringLiteral("/link-to-sub")));

    m_large = m_dir.path() + QStringLiteral("/large");
    for (int i = 0; i < kLargeTreeFanOut; ++i) {
      for (int j = 0; j < kLargeTreeFanOut; ++j) {
        MakeFile(QStringLiteral("%1/%2/%3/f.pdf").arg(m_large).arg(i).arg(j), kKB);
      }
    }
    SetMessageService(&m_answerer);
  }
  void cleanupTestCase() { SetMessageService(nullptr); }
  void init() {
    m_answerer.texts.clear();
    m_answerer.confirmAnswer = TMsgButton::Yes;
  }

  // Never larger than the screen's free area; the small-screen run of this
  // test has 800 x 500 for a window that would open at 965 x 595.
  void opensWithinTheScreen() {
    TSearchForm form;
    form.show();
    QVERIFY(form.screen()->availableGeometry().contains(form.geometry()));
  }

  // Masks (shell patterns, any case), recursion, links and pseudo file systems.
  void masksAndRecursion() {
    const QString savedFilter = str::SSearchFileFilter;
    str::SSearchFileFilter = QStringLiteral("PDF (*.pdf)|*.pdf|Text|*.TXT|A or B|[ab]*");
    const struct {
      int filter;
      bool recurse;
      QString directories;
      QStringList expected;
    } cases[] = {
        {0, true, m_root, {".hidden.pdf", "B.PDF", "a.pdf", "sub/c.pdf", "sub/deep/d.pdf", "sub/old.pdf"}},
        {0, false, m_root, {".hidden.pdf", "B.PDF", "a.pdf"}},
        {1, true, m_root, {"notes.txt"}},
        {2, false, m_root, {"B.PDF", "a.pdf"}},
        {0, true, m_root + "/missing", {}},
    };
    TSearchForm form;
    for (const auto& c : cases) {
      form.cmbFileName->setCurrentIndex(c.filter);
      form.chkSearchSubDirs->setChecked(c.recurse);
      Search(form, c.directories);
      QCOMPARE(Listed(form, m_root), c.expected);
      QCOMPARE(form.labProgress->text(), FormatText(str::SFoundFileCount, {c.expected.size()}));
      QCOMPARE(m_answerer.texts.last(), FormatText(str::SSearchCompleted, {c.expected.size()}));
    }
    // The link to "sub" was never followed: no row lies below it.
    Search(form, m_root);
    for (int row = 0; row < form.fl->topLevelItemCount(); ++row) {
      QVERIFY(!form.fl->topLevelItem(row)->text(1).contains(QStringLiteral("link-to-sub")));
    }
    form.cmbFileName->setCurrentIndex(1);
    Search(form, QStringLiteral("/proc;/sys"));
    QCOMPARE(form.fl->topLevelItemCount(), 0);
    str::SSearchFileFilter = savedFilter;
  }

  // Size limits in kilobytes; a minimum above the maximum is refused.
  void sizeLimits() {
    TSearchForm form;
    form.gbFileSize->setChecked(true);
    const struct {
      bool useMin;
      int minKB;
      bool useMax;
      int maxKB;
      QStringList expected;
    } cases[] = {
        {true, 20, false, 0, {"B.PDF", "sub/c.pdf"}},
        {false, 0, true, 50, {".hidden.pdf", "a.pdf", "sub/c.pdf", "sub/deep/d.pdf", "sub/old.pdf"}},
        {true, 50, true, 50, {"sub/c.pdf"}},
        {false,
         20,
         false,
         0,
         {".hidden.pdf", "B.PDF", "a.pdf", "sub/c.pdf", "sub/deep/d.pdf", "sub/old.pdf"}},
    };
    for (const auto& c : cases) {
      form.chkFileMinSize->setChecked(c.useMin);
      form.txtMinSize->setValue(c.minKB);
      form.chkFileMaxSize->setChecked(c.useMax);
      form.txtMaxSize->setValue(c.maxKB);
      Search(form, m_root);
      QCOMPARE(Listed(form, m_root), c.expected);
    }
    // Without the group's check mark the size boxes set no limit.
    form.gbFileSize->setChecked(false);
    form.chkFileMinSize->setChecked(true);
    form.txtMinSize->setValue(1000);
    Search(form, m_root);
    QCOMPARE(form.fl->topLevelItemCount(), 6);

    form.gbFileSize->setChecked(true);
    form.txtMinSize->setValue(100);
    form.chkFileMaxSize->setChecked(true);
    form.txtMaxSize->setValue(50);
    m_answerer.texts.clear();
    Search(form, m_root);
    QCOMPARE(m_answerer.texts, QStringList{str::SInvalidMinMaxFileSize});
    QCOMPARE(form.fl->topLevelItemCount(), 6);
    QVERIFY(!form.InSearch());
  }

  // An attribute set: every named attribute required, hidden files only when named.
  void attributes() {
    TSearchForm form;
    form.gbFileAttr->setChecked(true);
    const struct {
      QCheckBox* check;
      QStringList expected;
    } cases[] = {
        {nullptr, {"B.PDF", "a.pdf", "sub/c.pdf", "sub/deep/d.pdf", "sub/old.pdf"}},
        {form.chkFileHiddenAttr, {".hidden.pdf"}},
    };
    for (const auto& c : cases) {
      for (QCheckBox* check : form.gbFileAttr->findChildren<QCheckBox*>())
        check->setChecked(check == c.check);
      Search(form, m_root);
      QCOMPARE(Listed(form, m_root), c.expected);
    }
  }

  // Modified within ten days leaves out the month-old file; a time of midnight shows as the date alone.
  void fileTimes() {
    TSearchForm form;
    Search(form, m_root);
    const QString oldDate = QLocale::system().toString(OldMidnight().date(), QLocale::ShortFormat);
    QCOMPARE(RowOf(form, QStringLiteral("old.pdf"))->text(5), oldDate);
    const QDateTime aModified = QFileInfo(m_root + QStringLiteral("/a.pdf")).lastModified();
    QCOMPARE(RowOf(form, QStringLiteral("a.pdf"))->text(5), FormatResultTime(aModified));
    QVERIFY(FormatResultTime(aModified).startsWith(
        QLocale::system().toString(aModified.date(), QLocale::ShortFormat) + u' '));
    QCOMPARE(RowOf(form, QStringLiteral("B.PDF"))->text(2), QStringLiteral("102400"));

    form.gbFileTime->setChecked(true);
    form.chkFileModifiedTime->setChecked(true);
    form.txtFileModifiedTime->setValue(10);
    Search(form, m_root);
    QCOMPARE(Listed(form, m_root),
             (QStringList{".hidden.pdf", "B.PDF", "a.pdf", "sub/c.pdf", "sub/deep/d.pdf"}));
  }

  // A folder listed together with its own subfolder lists each file once.
  void folderListWithOwnSubfolder() {
    TSearchForm form;
    Search(form, m_root + u';' + m_root + QStringLiteral("/sub;"));
    QCOMPARE(form.fl->topLevelItemCount(), 6);
    Search(form, m_root + QStringLiteral("/sub;") + m_root);
    QCOMPARE(form.fl->topLevelItemCount(), 6);
  }

  void defaultDrivesItem() {
    TSearchForm form;
    const QString drives = LocalHardDrives(ReadMountTable());
    QCOMPARE(form.cmbDirectory->currentText(), FormatText(str::SDefaultSearchDirItem, {drives}));
    QVERIFY(drives.isEmpty() || drives.endsWith(u';'));
    for (const QString& drive : drives.split(u';', Qt::SkipEmptyParts)) QVERIFY(QFileInfo(drive).isDir());

    QTemporaryDir dir;
    QFile table(dir.filePath(QStringLiteral("mounts")));
    QVERIFY(table.open(QIODevice::WriteOnly));
    table.write("proc /proc proc rw 0 0\n/dev/null /media/my\\040disk ext4 rw 0 0\n");
    table.close();
    const QList<TMountEntry> mounts = ReadMountTable(table.fileName());
    QCOMPARE(mounts.size(), 2);
    QCOMPARE(mounts[1].mountPoint, QStringLiteral("/media/my disk"));
    QVERIFY(IsPseudoFileSystem(mounts[0].fsType) && !IsPseudoFileSystem(mounts[1].fsType));
    // A character device is no hard drive.
    QCOMPARE(LocalHardDrives(mounts), QString());
  }

  void stopDuringSearch() {
    TSearchForm form;
    form.show();
    TDuringSearch stop(form, [&form] { form.btnSearch->click(); });
    Search(form, m_large);
    QCOMPARE(m_answerer.texts, QStringList{str::SSearchCancelled});
    QVERIFY(form.fl->topLevelItemCount() < kLargeTreeFiles);
    QVERIFY(!form.InSearch());
    QCOMPARE(form.btnSearch->text(), str::SStartSearchCaption);
    QVERIFY(form.labCurSearchDir->text().isEmpty());
  }

  void closeDuringSearch() {
    for (const TMsgButton answer : {TMsgButton::No, TMsgButton::Yes}) {
      TSearchForm form;
      form.show();
      m_answerer.texts.clear();
      m_answerer.confirmAnswer = answer;
      TDuringSearch close(form, [&form, answer] {
        if (answer == TMsgButton::No) {
          QTest::keyClick(&form, Qt::Key_Escape);
        } else {
          form.btnClose->click();
        }
      });
      Search(form, m_large);
      if (answer == TMsgButton::No) {
        QCOMPARE(m_answerer.texts, (QStringList{str::SCancelSearchConfirm,
                                                FormatText(str::SSearchCompleted, {kLargeTreeFiles})}));
        QVERIFY(form.isVisible());
      } else {
        QCOMPARE(m_answerer.texts, QStringList{str::SCancelSearchConfirm});
        QVERIFY(!form.isVisible());
      }
      QVERIFY(!form.InSearch());
    }
  }

  void addSelectedWithoutSelection() {
    TSearchForm form;
    form.show();
    Search(form, m_root);
    form.fl->clearSelection();
    m_answerer.texts.clear();
    form.btnAddSelected->click();
    QCoreApplication::processEvents();
    QCOMPARE(m_answerer.texts, QStringList{str::SSelSearchFile});
    QVERIFY(form.isVisible());
    QCOMPARE(form.Tag(), 0);
  }

  // The opener's view: a file in the root of the searched tree, once with one
  // "/"; several files in list order in multi-selection mode.
  void handOver() {
    TSearchForm form;
    form.chkSearchSubDirs->setChecked(false);
    QWidget opener;
    QTimer::singleShot(0, &form, [&] {
      Search(form, m_root + u'/');
      RowOf(form, QStringLiteral("a.pdf"))->setSelected(true);
      form.btnAddSelected->click();
    });
    QCOMPARE(RunSearchForm(form, &opener, false), QStringList{m_root + QStringLiteral("/a.pdf")});
    QCOMPARE(JoinFolderAndName(QStringLiteral("/"), QStringLiteral("a.pdf")), QStringLiteral("/a.pdf"));

    QTimer::singleShot(0, &form, [&] {
      QVERIFY(form.btnSelectAll->isVisible());
      form.btnSelectAll->click();
      form.btnAddSelected->click();
    });
    QStringList expected;
    for (int row = 0; row < form.fl->topLevelItemCount(); ++row) {
      expected.append(m_root + u'/' + form.fl->topLevelItem(row)->text(0));
    }
    QCOMPARE(RunSearchForm(form, &opener, true), expected);

    // Closed without Add Selected: nothing is handed over.
    QTimer::singleShot(0, &form, [&] { form.btnClose->click(); });
    QCOMPARE(RunSearchForm(form, &opener, true), QStringList());
  }

  // The advanced panel grows and shrinks the window; the group check marks rule the controls inside.
  void advancedOptions() {
    TSearchForm form;
    const QSize size = form.size();
    QCOMPARE(size, QSize(kSearchFormWidth, kSearchFormHeight));
    QCOMPARE(form.palAdvOptions->height(), 0);
    QVERIFY(!form.palAdvOptions->isEnabled());
    // Checked while the panel is closed: the unticked minimum still keeps its box disabled.
    form.gbFileSize->setChecked(true);
    form.btnAdvOptions->click();
    QCOMPARE(form.height(), size.height() + kAdvOptionsHeight);
    QCOMPARE(form.minimumHeight(), kSearchFormMinHeight + kAdvOptionsHeight);
    QCOMPARE(form.palAdvOptions->height(), kAdvOptionsHeight);
    QCOMPARE(form.btnAdvOptions->text(), QStringLiteral("&-"));
    QVERIFY(form.palAdvOptions->isEnabled());

    QVERIFY(form.chkFileMinSize->isEnabled());
    QVERIFY(!form.txtMinSize->isEnabled());
    form.chkFileMinSize->setChecked(true);
    QVERIFY(form.txtMinSize->isEnabled());
    form.gbFileSize->setChecked(false);
    QVERIFY(!form.txtMinSize->isEnabled() && !form.chkFileMinSize->isEnabled());

    form.btnAdvOptions->click();
    QCOMPARE(form.size(), size);
    QCOMPARE(form.minimumHeight(), kSearchFormMinHeight);
    QCOMPARE(form.btnAdvOptions->text(), QStringLiteral("&+"));
  }

  // A language change re-applies the texts, keeps the results, resets the two boxes.
  void initUIKeepsResults() {
    TSearchForm form;
    Search(form, m_root);
    form.SetMultiSelect(false);
    QVERIFY(form.btnSelectAll->isHidden());
    QCOMPARE(form.btnAddSelected->x() + form.btnAddSelected->width() + 17, form.btnClose->x());
    form.InitUI();
    QCOMPARE(form.fl->topLevelItemCount(), 6);
    QCOMPARE(form.cmbDirectory->currentIndex(), 0);
    QCOMPARE(form.labProgress->text(), FormatText(str::SFoundFileCount, {6}));
  }

 private:
  static QDateTime OldMidnight() { return QDateTime(QDate::currentDate().addDays(-30), QTime(0, 0)); }

  QTemporaryDir m_dir;
  QString m_root;
  QString m_large;
  TAnswerer m_answerer;
};

}  // namespace quillon

QTEST_MAIN(quillon::SearchFormTest)
#include "SearchForm_test.moc"
