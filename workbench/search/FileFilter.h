// The per-file test of a search request: name masks, size limits,
// attributes and file times.
#pragma once

#include <QList>
#include <QRegularExpression>

#include "search/SearchRequest.h"

namespace quillon {

class TFileFilter {
 public:
  explicit TFileFilter(const TSearchRequest& request);

  // Whether the name matches one of the masks; checked before the file's
  // status is read, which is the costly part.
  bool NameMatches(const QString& fileName) const;
  // Whether a file whose name matched passes the size, attribute and time tests.
  bool Accepts(const TSearchFileRecord& file) const;

 private:
  const TSearchRequest& m_request;
  QList<QRegularExpression> m_masks;
};

}  // namespace quillon
