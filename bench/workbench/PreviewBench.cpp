// Figures of the preview of a large repaired document: how long the window
// takes to appear, to open the document and to show its first thumbnails;
// then the time to scroll through the whole document a screenful at a time,
// each screenful drawn before the next, and the memory the thumbnails and
// the process take meanwhile. Run on the offscreen platform:
//   QT_QPA_PLATFORM=offscreen quillon_preview_bench [--pages N]
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QListView>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QThread>
#include <algorithm>
#include <cstdio>

#include "preview/PagePreview.h"
#include "preview/PreviewForm.h"
#include "preview/ThumbnailModel.h"
#include "product/MainFrm.h"
#include "product/ReportText.h"
#include "testsupport/SampleDocuments.h"

namespace {

// Resident memory of this process in MiB, from /proc/self/statm.
double ResidentMiB() {
  QFile statm(QStringLiteral("/proc/self/statm"));
  if (!statm.open(QIODevice::ReadOnly)) return 0;
  const QList<QByteArray> fields = statm.readAll().split(' ');
  return fields.size() > 1 ? fields[1].toDouble() * 4096.0 / (1024.0 * 1024.0) : 0;
}

// Runs events until done() holds; the milliseconds it took, or -1 after a minute.
template <class Done>
qint64 Wait(const QElapsedTimer& clock, Done done) {
  while (!done()) {
    if (clock.elapsed() > 60000) return -1;
    QApplication::processEvents(QEventLoop::AllEvents, 5);
    QThread::usleep(500);
  }
  return clock.elapsed();
}

// How long one step of the scroll waits for the pages in sight.
constexpr qint64 kStepLimitMs = 10000;

// Whether every page the list shows now is drawn (or could not be drawn).
// first: where the search starts, the first row in sight of the step
// before; it is moved to the first row in sight now.
bool InSightDrawn(const QListView& list, const quillon::TThumbnailModel& model, int& first) {
  const QRect area = list.viewport()->rect();
  first = std::clamp(first, 0, std::max(0, model.rowCount() - 1));
  while (first > 0 && list.visualRect(model.index(first)).bottom() >= area.top()) --first;
  bool found = false;
  for (int row = first; row < model.rowCount(); ++row) {
    const QRect cell = list.visualRect(model.index(row));
    if (cell.top() > area.bottom()) break;
    if (!cell.intersects(area)) continue;
    if (!found) first = row;
    found = true;
    if (model.index(row).data(quillon::TThumbnailModel::StateRole).toInt() ==
        quillon::TThumbnailModel::Waiting)
      return false;
  }
  return found;
}

}  // namespace

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  int pages = 2000;
  for (int i = 1; i + 1 < argc; ++i) {
    if (QByteArray(argv[i]) == "--pages") pages = std::max(1, QByteArray(argv[i + 1]).toInt());
  }
  QTemporaryDir work;
  qputenv("TMPDIR", work.path().toLocal8Bit());
  // Settings of its own: the window saves its temporary folder, this run's, which the next run would
  // find gone.
  qputenv("XDG_CONFIG_HOME", work.path().toLocal8Bit());
  const QString source = work.filePath(QStringLiteral("large.pdf"));
  const QString target = work.filePath(QStringLiteral("large_fixed.pdf"));
  {
    QFile file(source);
    if (!file.open(QIODevice::WriteOnly) || file.write(quillon::MakeSamplePdf(pages)) < 0) return 1;
  }
  quillon::TMainForm form;
  form.FormCreate({});
  form.BeginRepair(source, target);
  if (form.DoRepair(source, target) == 0) return 1;
  const quillon::TPreviewSource document = quillon::PreviewSource(target, form.Report());
  form.EndRepair();

  const double before = ResidentMiB();
  QElapsedTimer clock;
  clock.start();
  quillon::TPreviewForm preview(&form, document);
  preview.show();
  const qint64 shown = clock.elapsed();
  quillon::TThumbnailModel& model = preview.palPreview->Model();
  int drawn = 0;
  QObject::connect(&model, &quillon::TThumbnailModel::PageDrawn, [&drawn] { ++drawn; });
  const qint64 opened = Wait(clock, [&] { return model.PageCount() >= 0; });
  const qint64 first = Wait(clock, [&] { return model.IsCached(0); });
  const qint64 screenful = Wait(clock, [&] { return model.PendingCount() == 0; });
  std::printf("pages %d\n", pages);
  std::printf("window shown after   %6lld ms\n", static_cast<long long>(shown));
  std::printf("document opened at   %6lld ms\n", static_cast<long long>(opened));
  std::printf("first thumbnail at   %6lld ms\n", static_cast<long long>(first));
  std::printf("first screens at     %6lld ms (%d thumbnails)\n", static_cast<long long>(screenful),
              model.CachedCount());

  // Through the whole document a screenful at a time, as the Page Down key goes: at each step the
  // window repaints, the rows painted ask for their thumbnails, and the step ends once every page in
  // sight is drawn.
  QListView& list = *preview.palPreview->lstPages;
  QScrollBar* bar = list.verticalScrollBar();
  qsizetype mostBytes = 0;
  double mostResident = 0;
  const auto sample = [&] {
    mostBytes = std::max(mostBytes, model.CachedBytes());
    mostResident = std::max(mostResident, ResidentMiB());
  };
  int steps = 0;
  int late = 0;
  int firstInSight = 0;
  QElapsedTimer scroll;
  scroll.start();
  for (int value = 0;; value = std::min(value + bar->pageStep(), bar->maximum())) {
    bar->setValue(value);
    ++steps;
    QElapsedTimer step;
    step.start();
    bool inSight = false;
    do {
      QApplication::processEvents(QEventLoop::AllEvents, 5);
      QThread::usleep(500);
      sample();
      inSight = InSightDrawn(list, model, firstInSight);
    } while (!inSight && step.elapsed() < kStepLimitMs);
    if (!inSight) ++late;
    if (value >= bar->maximum()) break;
  }
  const qint64 scrolled = scroll.elapsed();
  std::printf("scrolled through in  %6lld ms (%d steps of a screenful, %d not drawn within %lld ms)\n",
              static_cast<long long>(scrolled), steps, late, static_cast<long long>(kStepLimitMs));
  std::printf("thumbnails drawn     %6d in all, kept %d of %d, at most %.1f MiB (budget %.1f MiB)\n", drawn,
              model.CachedCount(), pages, static_cast<double>(mostBytes) / (1024.0 * 1024.0),
              static_cast<double>(model.CacheBudget()) / (1024.0 * 1024.0));
  std::printf("resident memory      %.1f MiB before, at most %.1f MiB while scrolling\n", before,
              mostResident);
  return 0;
}
