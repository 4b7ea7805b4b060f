// Opening an encrypted document: the empty password first, which opens the
// many documents that only restrict printing or copying; then passwords
// asked of the caller with CB_QUERY_PASSWORD.
#pragma once

#include <optional>

#include "crypt/Ciphers.h"

namespace quillon {

class CRepairChannel;
struct CStandardSecurity;

// The file key, or nothing when no password opens the document: the caller
// is asked at most limits::kPasswordQuestions times, and an answer of 0 (no
// password, as a caller that does not know the question gives) ends the
// asking. The caller's answers are wiped from memory once tried.
std::optional<CBytes> UnlockDocument(const CStandardSecurity& security, CByteSpan fileId,
                                     const CRepairChannel& channel);

}  // namespace quillon
