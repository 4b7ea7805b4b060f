// The process-wide text slots of the user interface, one per key of the
// language file, and their loaders. Slots are read and written on the
// user-interface thread only; windows copy them into their controls in their
// text-refresh step.
#pragma once

#include <QString>
#include <QStringList>

#include "localization/StringCatalogue.h"

namespace quillon {

class TIniFile;

namespace str {
#define QUILLON_DECLARE_SLOT(owner, section, key, english) extern QString key;
QUILLON_STRING_TABLE(QUILLON_DECLARE_SLOT)
#undef QUILLON_DECLARE_SLOT

// SCopyrightNotice1..3 joined without separator: the legal notice.
extern QString SCopyrightNotice;
// "Name=Value" lines of the section StandardResStrings.
extern QStringList StandardResStrings;
}  // namespace str

// Which loader reads a slot: the framework's, or the product's after it.
enum class TStringOwner { Framework, Product };

// Fills every slot of one owner from the file; an absent key (or section, or
// file) takes its English default, a key with an empty value the empty text.
void LoadStringTable(const TIniFile& file, TStringOwner owner);

// Fills StandardResStrings from its section, or with the built-in English
// list when the section is missing or empty.
void LoadStandardResStrings(const TIniFile& file);

// The value of one standard text ("MSG_BTN_YES"); empty when not listed.
QString StandardResString(const QString& name);

struct TStringSlotInfo {
  TStringOwner owner;
  const char* section;
  const char* key;
  const char* english;
};
// Every slot in catalogue order, for tools and the language-file check.
const QList<TStringSlotInfo>& StringSlots();

}  // namespace quillon
