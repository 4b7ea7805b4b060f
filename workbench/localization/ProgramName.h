// Names derived from the program's executable path.
#pragma once

#include <QString>

namespace quillon {

// The executable's file name without its extension, and without a trailing
// "64", so that a 32-bit and a 64-bit build share their files and settings.
QString GetRegAppName(const QString& exePath);

// The executable's file name without its extension only.
QString GetProgramNameNoExt(const QString& exePath);

// QCoreApplication's executable path.
QString ProgramPath();

}  // namespace quillon
