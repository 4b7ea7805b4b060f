// For the screenshot tools: lets events run until a preview has drawn every
// page it shows, or until a page view has drawn its page, so that a picture
// is taken of pages and not of placeholders. Gives up after a few seconds.
#pragma once

#include <QApplication>
#include <QThread>

#include "preview/PagePreview.h"
#include "preview/PageViewForm.h"
#include "preview/ThumbnailModel.h"

namespace quillon {

template <class Done>
void RunEventsUntil(Done done) {
  constexpr int kTries = 500;
  constexpr int kStepMs = 10;
  for (int i = 0; i < kTries && !done(); ++i) {
    QApplication::processEvents(QEventLoop::AllEvents, kStepMs);
    QThread::msleep(kStepMs);
  }
  QApplication::processEvents();
}

inline void WaitForPages(const TPagePreview& preview) {
  const TThumbnailModel& model = preview.Model();
  RunEventsUntil([&] {
    return model.OpenFailed() || (model.PageCount() >= 0 && model.PendingCount() == 0 &&
                                  model.CachedCount() >= std::min(model.rowCount(), 8));
  });
}

inline void WaitForPage(const TPageViewForm& view) {
  RunEventsUntil([&] { return view.IsDrawn(); });
}

}  // namespace quillon
