#include "PdfTools.h"

#include <regex>

#include "Process.h"

namespace quillon::testing {

QpdfVerdict QpdfCheck(const std::filesystem::path& pdf, const std::string& password) {
  ProcessResult r = RunProcess({"qpdf", "--check", "--password=" + password, pdf.string()});
  return {r.exitCode, r.out + r.err};
}

int PdfInfoPages(const std::filesystem::path& pdf) {
  ProcessResult r = RunProcess({"pdfinfo", pdf.string()});
  std::smatch m;
  if (r.exitCode != 0 || !std::regex_search(r.out, m, std::regex("(?:^|\n)Pages: +([0-9]+)"))) return -1;
  return std::stoi(m[1]);
}

}  // namespace quillon::testing
