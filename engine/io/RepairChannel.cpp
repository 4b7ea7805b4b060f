#include "io/RepairChannel.h"

#include <new>

#include "io/Exceptions.h"
#include "io/Messages.h"

namespace quillon {

void CRepairChannel::SendMessage(int32_t nCode, uint32_t nMessageId) const {
  SendText(nCode, LoadMessage(nMessageId));
}

void CRepairChannel::ReportCurrentException() const {
  try {
    throw;
  } catch (const CException& e) {
    SendText(CB_ERROR, FormatExceptionMessage(e, IDS_GENERAL_ERROR));
  } catch (const std::bad_alloc&) {
    SendText(CB_ERROR, FormatExceptionMessage(CMemoryException(), IDS_GENERAL_ERROR));
  } catch (...) {
    SendMessage(CB_ERROR, IDS_UNKNOWN_ERROR);
  }
}

}  // namespace quillon
