#include "localization/LangStrings.h"

#include "localization/IniFile.h"

namespace quillon {

namespace str {
#define QUILLON_DEFINE_SLOT(owner, section, key, english) QString key;
QUILLON_STRING_TABLE(QUILLON_DEFINE_SLOT)
#undef QUILLON_DEFINE_SLOT

QString SCopyrightNotice;
QStringList StandardResStrings;
}  // namespace str

namespace {

struct TSlot {
  TStringSlotInfo info;
  QString* slot;
};

const QList<TSlot>& Slots() {
  static const QList<TSlot> table = {
#define QUILLON_SLOT_ROW(owner, section, key, english) \
  {{TStringOwner::owner, #section, #key, english}, &str::key},
      QUILLON_STRING_TABLE(QUILLON_SLOT_ROW)
#undef QUILLON_SLOT_ROW
  };
  return table;
}

QStringList EnglishStandardResStrings() {
  return {
#define QUILLON_STANDARD_ROW(name, english) QStringLiteral(#name "=" english),
      QUILLON_STANDARD_RES_STRINGS(QUILLON_STANDARD_ROW)
#undef QUILLON_STANDARD_ROW
  };
}

}  // namespace

const QList<TStringSlotInfo>& StringSlots() {
  static const QList<TStringSlotInfo> infos = [] {
    QList<TStringSlotInfo> list;
    for (const TSlot& slot : Slots()) list.append(slot.info);
    return list;
  }();
  return infos;
}

void LoadStringTable(const TIniFile& file, TStringOwner owner) {
  for (const TSlot& slot : Slots()) {
    if (slot.info.owner != owner) continue;
    *slot.slot = file.ReadString(QString::fromLatin1(slot.info.section), QString::fromLatin1(slot.info.key),
                                 QString::fromUtf8(slot.info.english));
  }
  if (owner == TStringOwner::Framework) {
    str::SCopyrightNotice = str::SCopyrightNotice1 + str::SCopyrightNotice2 + str::SCopyrightNotice3;
  }
}

void LoadStandardResStrings(const TIniFile& file) {
  str::StandardResStrings.clear();
  for (const auto& [name, value] : file.ReadSectionValues(QStringLiteral("StandardResStrings"))) {
    str::StandardResStrings.append(name + u'=' + value);
  }
  if (str::StandardResStrings.isEmpty()) str::StandardResStrings = EnglishStandardResStrings();
}

QString StandardResString(const QString& name) {
  const QString prefix = name + u'=';
  for (const QString& line : str::StandardResStrings) {
    if (line.startsWith(prefix)) return line.mid(prefix.size());
  }
  return {};
}

}  // namespace quillon
