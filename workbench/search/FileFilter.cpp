#include "search/FileFilter.h"

namespace quillon {

TFileFilter::TFileFilter(const TSearchRequest& request) : m_request(request) {
  for (const QString& mask : request.FileMasks.split(u';', Qt::SkipEmptyParts)) {
    // "*" also matches a leading "." here, unlike in the shell: hidden files are the attribute test's
    // business.
    m_masks.append(QRegularExpression::fromWildcard(mask.trimmed(), Qt::CaseInsensitive));
  }
}

bool TFileFilter::NameMatches(const QString& fileName) const {
  for (const QRegularExpression& mask : m_masks) {
    if (mask.match(fileName).hasMatch()) return true;
  }
  return false;
}

bool TFileFilter::Accepts(const TSearchFileRecord& file) const {
  if (file.FileSize < m_request.MinSize) return false;
  if (m_request.MaxSize != 0 && file.FileSize > m_request.MaxSize) return false;
  if (m_request.Attributes) {
    const TFileAttrs wanted = *m_request.Attributes;
    if ((file.Attributes & wanted) != wanted) return false;
    // A hidden file is a candidate only when hidden files are asked for.
    if (file.Attributes.testFlag(TFileAttr::Hidden) && !wanted.testFlag(TFileAttr::Hidden)) return false;
  }
  const struct {
    TDateCheck check;
    const QDateTime& time;
    const QDateTime& limit;
  } times[] = {{TDateCheck::CreatedAfter, file.CreateDate, m_request.CreatedAfter},
               {TDateCheck::AccessedAfter, file.LastAccess, m_request.AccessedAfter},
               {TDateCheck::ModifiedAfter, file.LastModified, m_request.ModifiedAfter}};
  for (const auto& [check, time, limit] : times) {
    if (m_request.DateChecks.testFlag(check) && time < limit) return false;
  }
  return true;
}

}  // namespace quillon
