// The binding to the repair engine: the masked argument record, the call of
// RunRepair and the callback that hands every engine message to the window.
#pragma once

#include <QString>

#include "quillon/RepairApi.h"

namespace quillon {

class TUlvoMainForm;

// Answers -1 when the window's dispatcher answers true, else 0.
int32_t EngineCallback(int32_t code, const void* payload, void* user);

// Runs one repair on this thread; the window receives the messages. The
// engine writes its file into tempDir (its $TMPDIR for the call); an empty
// tempDir leaves the system's folder.
int RunEngineRepair(const QString& source, const QString& target, const RepairOptionsStruct& options,
                    const QString& tempDir, TUlvoMainForm* form);

// Text payload of an engine message.
QString EngineText(const void* payload);

}  // namespace quillon
