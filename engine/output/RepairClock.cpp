#include "output/RepairClock.h"

namespace quillon {

namespace {

// Room for the formatted date; the format needs 19 bytes.
constexpr size_t kDateBufferSize = 128;

bool SystemLocalTime(std::tm& tmLocal) {
  const std::time_t now = std::time(nullptr);
  return now != static_cast<std::time_t>(-1) && localtime_r(&now, &tmLocal) != nullptr;
}

LocalTimeSource g_pfnLocalTime = &SystemLocalTime;

}  // namespace

void SetLocalTimeSource(LocalTimeSource pfnSource) {
  g_pfnLocalTime = pfnSource != nullptr ? pfnSource : &SystemLocalTime;
}

std::string FormatRepairDate() {
  std::tm tmLocal{};
  if (!g_pfnLocalTime(tmLocal)) return {};
  char buffer[kDateBufferSize];
  const size_t nLength = std::strftime(buffer, sizeof buffer, "(D:%Y%m%d%H%M%S)", &tmLocal);
  return std::string(buffer, nLength);
}

}  // namespace quillon
