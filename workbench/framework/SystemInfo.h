// The system part of a saved repair log: program version, operating system,
// folders, memory, environment and the mounted file systems with their
// space, each group closed by the separator line. The texts are fixed
// English, for the support staff who read them. Environment variables whose
// names suggest a secret (TOKEN, KEY, SECRET, PASSWORD, PASS, AUTH, COOKIE,
// CREDENTIAL, in any case) show "(hidden)" for their value.
#pragma once

#include <QString>
#include <QStringList>

namespace quillon {

// Appends the report; `version` is the program's four-number version.
void AddSystemReport(QStringList& lines, const QString& version);

}  // namespace quillon
