#include "product/RepairReport.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace quillon {

namespace {

// The report format this program reads; a later one may change what keys mean.
constexpr int kReportVersion = 1;

std::optional<TRepairReport::TVerdict> VerdictNamed(const QString& name) {
  if (name == u"intact") return TRepairReport::TVerdict::Intact;
  if (name == u"repaired") return TRepairReport::TVerdict::Repaired;
  if (name == u"partial") return TRepairReport::TVerdict::Partial;
  if (name == u"failed") return TRepairReport::TVerdict::Failed;
  return std::nullopt;
}

TRepairReport::TFailure FailureNamed(const QString& name) {
  if (name == u"noObjects") return TRepairReport::TFailure::NoObjects;
  if (name == u"stopped") return TRepairReport::TFailure::Stopped;
  if (name == u"error") return TRepairReport::TFailure::Error;
  return TRepairReport::TFailure::None;
}

qint64 Count(const QJsonObject& object, const char* key) {
  const QJsonValue value = object.value(QLatin1String(key));
  return value.isObject() ? value.toObject().value(u"count").toInteger() : value.toInteger();
}

}  // namespace

std::optional<TRepairReport> TRepairReport::Parse(const QByteArray& json) {
  const QJsonObject root = QJsonDocument::fromJson(json).object();
  if (root.value(u"version").toInt() != kReportVersion) return std::nullopt;
  const std::optional<TVerdict> verdict = VerdictNamed(root.value(u"verdict").toString());
  if (!verdict) return std::nullopt;

  TRepairReport report;
  report.verdict = *verdict;
  report.failure = FailureNamed(root.value(u"failure").toString());
  const QJsonObject pages = root.value(u"pages").toObject();
  report.pagesWritten = pages.value(u"written").toInteger();
  if (pages.contains(u"promised")) report.pagesPromised = pages.value(u"promised").toInteger();
  report.regionsSkipped = Count(root, "skipped");
  report.referencesLost = Count(root, "unresolvedReferences");
  const QJsonObject corrections = root.value(u"corrections").toObject();
  report.fontsSubstituted = corrections.value(u"fontsSubstituted").toInteger();
  report.pageEntriesRemoved = corrections.value(u"pageEntries").toInteger();
  const QJsonObject decryption = root.value(u"decryption").toObject();
  report.encrypted = decryption.value(u"encrypted").toBool();
  report.decrypted = decryption.value(u"decrypted").toBool();
  for (const QJsonValue item : pages.value(u"damaged").toObject().value(u"items").toArray()) {
    const QJsonObject page = item.toObject();
    const qint64 number = page.value(u"page").toInteger();
    if (number < 1) continue;
    report.damagedPages.insert(number,
                               {!page.value(u"content").toBool(true), !page.value(u"fonts").toBool(true)});
  }
  return report;
}

qint64 TRepairReport::PagesExpected() const {
  return pagesPromised && *pagesPromised > pagesWritten ? *pagesPromised : pagesWritten;
}

}  // namespace quillon
