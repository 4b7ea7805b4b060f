// The binding to the repair engine: the masked argument record, the call of
// RunRepair and the callback that hands every engine message to the window.
#pragma once

#include <QByteArray>
#include <QString>

#include "quillon/RepairApi.h"

namespace quillon {

class TUlvoMainForm;

// What the user pointer of a repair points to: the window first, so that it
// is read as the slot that holds the window, then the file being repaired
// and the last password given to the engine for it.
struct TEngineUser {
  TUlvoMainForm* form;
  QString source;
  QByteArray password;
};

// Answers -1 when the window's dispatcher answers true, else 0; a password
// question with the password's length (user: a TEngineUser).
int32_t EngineCallback(int32_t code, const void* payload, void* user);

// Runs one repair on this thread; the window receives the messages. The
// engine writes its file into tempDir (its $TMPDIR for the call); an empty
// tempDir leaves the system's folder. password receives the last password
// given to the engine (UTF-8), empty when it asked for none: the engine
// asks again after a password that did not open the document, so this is
// the one that opened it when the report says the document was decrypted.
int RunEngineRepair(const QString& source, const QString& target, const RepairOptionsStruct& options,
                    const QString& tempDir, TUlvoMainForm* form, QByteArray& password);

// Text payload of an engine message.
QString EngineText(const void* payload);

}  // namespace quillon
