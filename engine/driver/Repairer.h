// CRepairer: the pipeline of one repair. It owns the repair's channel to the
// caller and hands it to every stage.
#pragma once

#include <cstdint>
#include <string>

#include "io/RepairChannel.h"
#include "io/RepairReport.h"
#include "quillon/RepairApi.h"

namespace quillon {

class CFileEx;

class COptions {
 public:
  virtual ~COptions() = default;
  std::u16string m_strVersion = u"1.4";  // output version when the source has no header
};

class CRepairer {
 public:
  CRepairer(RepairCallback pfnCallback, void* pUser) : m_channel(pfnCallback, pUser) {}
  virtual ~CRepairer() = default;

  // Runs every stage; 1 when a complete output document was written.
  int32_t Repair(const RepairOptionsStruct* pOptions, const std::u16string& strSource);

  COptions m_options;
  CRepairChannel m_channel;  // the caller's callback and user pointer

 private:
  // Completes the report with what only the driver knows and sends it.
  void SendReport(CRepairReport& report, const CFileEx& source, const std::u16string& strSource,
                  int32_t nResult) const;
};

}  // namespace quillon
