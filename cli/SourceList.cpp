#include "SourceList.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "Options.h"
#include "RepairFile.h"

namespace quillon::cli {

bool ReadSourceList(const std::string& path, std::vector<std::string>& sources, std::string& error) {
  const bool fromInput = path == kStandardStream;
  std::FILE* list = fromInput ? stdin : std::fopen(path.c_str(), "rb");
  if (list == nullptr) {
    error = "cannot read the list " + Shown(path, true) + ": " + std::strerror(errno);
    return false;
  }
  std::string line;
  for (int c; (c = std::getc(list)) != EOF;) {
    if (c != '\n') {
      line += static_cast<char>(c);
    } else if (!line.empty()) {
      sources.push_back(std::move(line));
      line.clear();
    }
  }
  if (!line.empty()) sources.push_back(std::move(line));
  const bool failed = std::ferror(list) != 0;
  if (failed) error = "cannot read the list " + Shown(path, true) + ": " + std::strerror(errno);
  if (!fromInput) std::fclose(list);
  return !failed;
}

}  // namespace quillon::cli
