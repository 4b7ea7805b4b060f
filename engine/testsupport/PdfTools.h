// The independent checkers of written documents: qpdf and pdfinfo.
#pragma once

#include <filesystem>
#include <string>

namespace quillon::testing {

// qpdf's verdict on a file: its exit status (0 clean, 2 errors, 3 warnings
// only) and what it printed.
struct QpdfVerdict {
  int exitCode;
  std::string report;
};

// password: for an encrypted document that the empty password does not open.
QpdfVerdict QpdfCheck(const std::filesystem::path& pdf, const std::string& password = {});

// The page count pdfinfo reports, -1 when it reports none.
int PdfInfoPages(const std::filesystem::path& pdf);

}  // namespace quillon::testing
