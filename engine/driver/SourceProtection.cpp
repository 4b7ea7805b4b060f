#include "driver/SourceProtection.h"

#include "crypt/EncryptionSource.h"
#include "crypt/StandardSecurity.h"
#include "crypt/Unlock.h"
#include "io/Messages.h"
#include "io/RepairChannel.h"
#include "model/PDFFile.h"
#include "parse/ParsePDF.h"

namespace quillon {

CSourceProtection::CSourceProtection() = default;
CSourceProtection::~CSourceProtection() = default;

void CSourceProtection::Open(CFileEx& source, CPDFFile& file, const CRepairChannel& channel) {
  const std::optional<CEncryptionSource> found = FindEncryption(file);
  if (!found || channel.QueryStop()) return;
  std::optional<CStandardSecurity> security;
  if (found->pDict != nullptr) security = ReadStandardSecurity(*found->pDict);
  const CBytes fileId = found->FirstFileId();
  std::optional<CBytes> key;
  if (security && (!security->NeedsFileId() || !fileId.empty()))
    key = UnlockDocument(*security, fileId, channel);
  if (!key) {
    m_bUndecryptable = true;
    channel.SendMessage(CB_LOG, IDS_NOT_DECRYPTED);
    return;
  }
  m_pCrypt = std::make_unique<CDocumentCrypt>(std::move(*security), std::move(*key), found->pair);
  // The reading percentages have all been sent once.
  ParseDecryptedPDF(source, file, channel.WithoutProgress(), *m_pCrypt);
}

const COutputProtection* CSourceProtection::ForOutput(CPDFFile& file, bool bDecrypt) {
  if (m_pCrypt == nullptr || bDecrypt) return nullptr;
  // The second reading filed the dictionary and the identifier again, just as
  // the first did.
  const std::optional<CEncryptionSource> found = FindEncryption(file);
  CPDFObject* pDict = found ? OutputEncryptionDict(*found, file) : nullptr;
  if (pDict == nullptr) return nullptr;
  m_output.emplace(COutputProtection{*m_pCrypt, pDict, found->fileId});
  return &*m_output;
}

}  // namespace quillon
