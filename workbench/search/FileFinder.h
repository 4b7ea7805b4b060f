// TFileFinder: the file-search component. It walks the folders of a request
// on the calling (user-interface) thread and reports through its events:
// OnDirChange before each folder is scanned, OnFound for each match, then
// OnCancel or OnFinished, then always OnEnd. Between folders it lets the
// pending events of the application run, so a Stop click, a close request or
// a timer is handled inside the running search; Cancel only raises a request
// that the walk honours at its next step.
//
// The walk never follows a link to a folder, never enters a pseudo file
// system and never scans a folder twice in one search (a folder listed
// together with its parent, or reached again through a bind mount); folders
// it may not read are passed over without a message. Links to regular files
// are reported with the linked file's size and times.
#pragma once

#include <QObject>

#include "search/SearchRequest.h"

namespace quillon {

class TFileFinder : public QObject {
  Q_OBJECT
 public:
  using QObject::QObject;

  void SetRequest(const TSearchRequest& request) { m_request = request; }
  const TSearchRequest& Request() const { return m_request; }

  // Runs the search to its end and returns after OnEnd. A call made from an
  // event handled inside a running search does nothing.
  void Search();
  // Asks the running search to stop; without one it does nothing.
  void Cancel();
  bool IsSearching() const { return m_searching; }

 signals:
  void OnDirChange(const QString& folder);
  void OnFound(const TSearchFileRecord& file);
  void OnCancel();
  void OnFinished();
  void OnEnd();

 private:
  TSearchRequest m_request;
  bool m_searching = false;
  bool m_cancelRequested = false;

  friend class TDirectoryWalk;
};

}  // namespace quillon
