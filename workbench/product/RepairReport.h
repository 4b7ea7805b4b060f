// TRepairReport: the engine's account of one repair (the JSON of CB_REPORT,
// docs/repair-report.md), reduced to what the workbench shows: the verdict,
// why nothing came back, the counts of the summary and the pages whose
// content or fonts are missing.
#pragma once

#include <QByteArray>
#include <optional>

#include "preview/PageDamage.h"

namespace quillon {

struct TRepairReport {
  enum class TVerdict { Intact, Repaired, Partial, Failed };
  enum class TFailure { None, NoObjects, Stopped, Error };

  // The report, or none when the text is no report of a version this
  // program reads.
  static std::optional<TRepairReport> Parse(const QByteArray& json);

  // Pages the document should have: the page tree's own count when it
  // promised more than came back, else the pages written.
  qint64 PagesExpected() const;
  // No document came back: the verdict says failed, whatever the engine's result.
  bool NoDocument() const { return verdict == TVerdict::Failed; }
  // The source names an encryption that this repair could not open.
  bool NotDecrypted() const { return encrypted && !decrypted; }

  TVerdict verdict = TVerdict::Failed;
  TFailure failure = TFailure::None;
  qint64 pagesWritten = 0;
  std::optional<qint64> pagesPromised;
  qint64 regionsSkipped = 0;
  qint64 referencesLost = 0;
  qint64 fontsSubstituted = 0;
  qint64 pageEntriesRemoved = 0;
  bool encrypted = false;
  bool decrypted = false;
  // The report lists at most the first 1000.
  TPageDamageMap damagedPages;
};

}  // namespace quillon
