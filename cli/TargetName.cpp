#include "TargetName.h"

#include <filesystem>

namespace quillon::cli {

namespace {

constexpr std::string_view kFixedSuffix = "_fixed";

}  // namespace

std::string TargetFileName(const std::string& source) {
  // The extension begins at the last dot, unless a "/" comes after it.
  size_t mark = source.find_last_of("./");
  if (mark == std::string::npos || source[mark] != '.') return source + std::string(kFixedSuffix);
  return source.substr(0, mark) + std::string(kFixedSuffix) + source.substr(mark);
}

std::string ResolveDestination(const std::string& source, const std::string& given) {
  if (given.empty()) return TargetFileName(source);
  std::error_code ec;
  // A trailing "/" says a folder is meant, whether or not it exists.
  if (!given.ends_with('/') && !std::filesystem::is_directory(given, ec)) return given;
  std::string name = TargetFileName(std::filesystem::path(source).filename().string());
  return (std::filesystem::path(given) / name).string();
}

}  // namespace quillon::cli
