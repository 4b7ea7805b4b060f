#include "driver/SourceProtection.h"

#include "crypt/EncryptionSource.h"
#include "crypt/PdfString.h"
#include "crypt/StandardSecurity.h"
#include "crypt/Unlock.h"
#include "io/Messages.h"
#include "io/RepairChannel.h"
#include "model/PDFFile.h"
#include "parse/ParsePDF.h"

namespace quillon {

namespace {

// An encrypted document needs an "/ID". When damage took the source's (the
// key of revisions 5 and 6 does not depend on it), the output gets a new
// one: twice the same 16 random bytes, as for a document never changed.
std::vector<std::vector<uint8_t>> NewFileId() {
  CBytes bytes(16);
  SystemIvSource().Fill(bytes);
  CPDFBasicObject string(PDF_STRING, "()");
  SetStringBytes(string, bytes);
  const std::vector<uint8_t> text(string.m_data.begin(), string.m_data.end());
  return {text, text};
}

}  // namespace

CSourceProtection::CSourceProtection() = default;
CSourceProtection::~CSourceProtection() = default;

void CSourceProtection::Open(CFileEx& source, CPDFFile& file, const CRepairChannel& channel) {
  const std::optional<CEncryptionSource> found = FindEncryption(file);
  if (!found) return;
  std::optional<CStandardSecurity> security;
  if (found->pDict != nullptr) security = ReadStandardSecurity(*found->pDict);
  CReportDecryption decryption;
  decryption.bEncrypted = true;
  if (security) {
    decryption.strMethod = MethodName(*security);
    decryption.nRevision = security->nRevision;
  }
  file.m_report.decryption = decryption;
  if (channel.QueryStop()) return;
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
  // The second reading gathered the report anew.
  decryption.bDecrypted = true;
  file.m_report.decryption = decryption;
}

const COutputProtection* CSourceProtection::ForOutput(CPDFFile& file, bool bDecrypt) {
  if (m_pCrypt == nullptr) return nullptr;
  // The second reading filed the dictionary and the identifier again, just as
  // the first did.
  const std::optional<CEncryptionSource> found = FindEncryption(file);
  if (!found) return nullptr;
  DetachEncryption(*found, file, bDecrypt);
  CPDFObject* pDict = bDecrypt ? nullptr : OutputEncryptionDict(*found, file);
  if (pDict == nullptr) return nullptr;
  m_output.emplace(COutputProtection{*m_pCrypt, pDict, found->fileId.empty() ? NewFileId() : found->fileId});
  return &*m_output;
}

}  // namespace quillon
