#include "product/ReportText.h"

#include "localization/LangStrings.h"
#include "localization/TextFormat.h"

namespace quillon {

QString PagesRecoveredText(const TRepairReport& report) {
  return FormatText(str::SReportPages, {report.pagesWritten, report.PagesExpected()});
}

QString VerdictSentence(const TRepairReport& report) {
  switch (report.verdict) {
    case TRepairReport::TVerdict::Intact:
      return str::SVerdictIntact;
    case TRepairReport::TVerdict::Repaired:
      return str::SVerdictRepaired;
    case TRepairReport::TVerdict::Partial:
      return str::SVerdictPartial;
    case TRepairReport::TVerdict::Failed:
      break;
  }
  switch (report.failure) {
    case TRepairReport::TFailure::NoObjects:
      return str::SReasonNoObjects;
    case TRepairReport::TFailure::Stopped:
      return str::SReasonCancelled;
    case TRepairReport::TFailure::Error:
      return str::SReasonError;
    case TRepairReport::TFailure::None:
      break;
  }
  return str::SReasonNoPage;
}

QStringList ReportSummaryLines(const TRepairReport& report) {
  QStringList lines{PagesRecoveredText(report),
                    FormatText(str::SReportRegions, {report.regionsSkipped}),
                    FormatText(str::SReportReferences, {report.referencesLost}),
                    FormatText(str::SReportFonts, {report.fontsSubstituted}),
                    FormatText(str::SReportEntries, {report.pageEntriesRemoved}),
                    VerdictSentence(report)};
  if (report.NotDecrypted()) lines << str::SReasonNotDecrypted;
  return lines;
}

TPreviewSource PreviewSource(const QString& path, const std::optional<TRepairReport>& report) {
  if (!report) return {path, {}, {}};
  return {path, VerdictSentence(*report) + u' ' + PagesRecoveredText(*report), report->damagedPages};
}

QString RepairResultHtml(const QString& source, const TRepairReport& report) {
  const bool partial = report.verdict == TRepairReport::TVerdict::Partial;
  QString html = FormatText(partial ? str::SRepairIncomplete : str::SRepairSuccess, {source.toHtmlEscaped()});
  html += QStringLiteral("<BR>") + VerdictSentence(report).toHtmlEscaped();
  if (report.NotDecrypted()) html += u' ' + str::SReasonNotDecrypted.toHtmlEscaped();
  html += QStringLiteral("<BR>") + PagesRecoveredText(report).toHtmlEscaped();
  return html;
}

}  // namespace quillon
