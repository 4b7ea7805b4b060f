// What the workbench says about a repair report: the summary lines of the
// log, the verdict in a sentence, and the result dialog's message.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>

#include "product/RepairReport.h"

namespace quillon {

// The summary the log shows after the engine's lines: pages recovered of
// those expected, regions skipped, references lost, fonts substituted,
// entries removed, then the verdict, or why nothing came back, and that the
// document could not be decrypted when so.
QStringList ReportSummaryLines(const TRepairReport& report);

// The verdict as a sentence; for a failure the reason.
QString VerdictSentence(const TRepairReport& report);

// "Pages recovered: N of M".
QString PagesRecoveredText(const TRepairReport& report);

// The result dialog's rich text for a repair that placed a document:
// repaired or only in part, the verdict and the pages recovered. source is
// escaped here.
QString RepairResultHtml(const QString& source, const TRepairReport& report);

// What the preview of the document placed at path shows: the verdict and
// the pages recovered above the pages, the damaged pages marked. Without a
// report, the pages alone.
TPreviewSource PreviewSource(const QString& path, const std::optional<TRepairReport>& report);

}  // namespace quillon
