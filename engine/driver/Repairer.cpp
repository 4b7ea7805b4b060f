#include "driver/Repairer.h"

#include "driver/HeaderVersion.h"
#include "driver/SourceProtection.h"
#include "driver/TempFileName.h"
#include "io/Exceptions.h"
#include "io/FileEx.h"
#include "io/MemoryBudget.h"
#include "io/Messages.h"
#include "io/Text.h"
#include "model/PDFFile.h"
#include "model/PDFObject.h"
#include "output/Catalog.h"
#include "output/Writer.h"
#include "parse/ParsePDF.h"

namespace quillon {

namespace {

constexpr int32_t kHighestVersionIndex = 7;  // "1.0".."1.7"

// The file-name part of a path: the text after its last "/".
std::u16string BareFileName(const std::u16string& strPath) {
  size_t nSlash = strPath.rfind(u'/');
  return nSlash == std::u16string::npos ? strPath : strPath.substr(nSlash + 1);
}

// The message for a source that could not be opened.
std::u16string SourceOpenFailure(const CFileException& error) {
  switch (error.m_cause) {
    case CFileException::sharingViolation:
      return FormatTemplate(LoadMessage(IDS_SHARE_VIOLATION), BareFileName(error.m_strFileName));
    case CFileException::notRegularFile:
      return FormatTemplate(LoadMessage(IDS_NOT_REGULAR_FILE), error.m_strFileName);
    default:
      return FormatExceptionMessage(error, IDS_CANNOT_OPEN_SOURCE);
  }
}

// The output file from its creation until its path goes to the caller, who
// owns it from then on; removed when the repair fails before that.
class COwnOutput {
 public:
  explicit COwnOutput(CFile& output) : m_output(output) {}
  COwnOutput(const COwnOutput&) = delete;
  COwnOutput& operator=(const COwnOutput&) = delete;
  ~COwnOutput() {
    if (!m_bHandedOver) m_output.Remove();
  }
  void HandOver() { m_bHandedOver = true; }

 private:
  CFile& m_output;
  bool m_bHandedOver = false;
};

}  // namespace

void CRepairer::SendReport(CRepairReport& report, const CFileEx& source, const std::u16string& strSource,
                           int32_t nResult) const {
  report.strSource = Utf16ToUtf8(strSource);
  report.unreadableSectors = source.GetUnreadable();
  if (m_channel.StopRequested())
    report.failure = CRepairReport::CFailure::kStopped;
  else if (nResult == 0 && report.failure == CRepairReport::CFailure::kNone)
    report.failure = CRepairReport::CFailure::kError;
  m_channel.SendReport(report.ToJson());
}

int32_t CRepairer::Repair(const RepairOptionsStruct* pOptions, const std::u16string& strSource) {
  CFileEx source;
  CFile output;
  CFileException error;
  CPDFFile file;
  const CRepairChannel& channel = m_channel;

  if (pOptions != nullptr) {
    g_wLangId = pOptions->langId;
    auto nIndex = static_cast<uint32_t>(pOptions->versionIndex);
    m_options.m_strVersion =
        nIndex <= kHighestVersionIndex ? u"1." + Utf8ToUtf16(std::to_string(nIndex)) : std::u16string(u"1.4");
  }

  channel.SendProgress(0);
  int32_t nResult = 0;
  bool bReadingBegan = false;  // the report goes out once reading began, also after a failure
  bool bReportSent = false;
  try {
    channel.SendText(CB_STARTED, strSource);
    if (!source.Open(strSource, CFile::modeRead | CFile::shareDenyWrite, &error)) {
      std::u16string strText = SourceOpenFailure(error);
      channel.SendText(CB_ERROR, strText);
      channel.SendText(CB_ALERT, strText);
    } else {
      std::u16string strOutput = CreateTempFile(output, u"QLN", u".pdf", &error);
      if (!output.IsOpen()) {
        channel.SendText(CB_ERROR, FormatExceptionMessage(error, IDS_CANNOT_CREATE_FILE));
      } else {
        // Until its path has been reported the output is the engine's own,
        // and a failure that ends the repair removes it.
        COwnOutput ownOutput(output);
        CMemoryBudget budget(source.GetLength());
        g_nObjectSerial = 1;
        std::u16string strVersion = ReadHeaderVersion(source);
        if (strVersion.empty()) strVersion = m_options.m_strVersion;
        bReadingBegan = true;
        CSourceProtection protection;
        if (ParsePDF(source, file, channel) > 0) {
          protection.Open(source, file, channel);
          CPDFDict* pCatalog = FindOrCreateCatalog(file, channel);
          CPDFDict* pInfo = CreateInfoDict(file);
          const bool bDecrypt = pOptions != nullptr && (pOptions->flags & REPAIR_FLAG_DECRYPT) != 0;
          nResult = WriteDocument(file, strVersion, pCatalog, pInfo, output, channel,
                                  protection.ForOutput(file, bDecrypt));
        } else {
          file.m_report.failure = CRepairReport::CFailure::kNoObjects;
        }
        output.Close();
        SendReport(file.m_report, source, strSource, nResult);
        bReportSent = true;
        // The strings and streams are still encrypted, and nothing in the
        // output says how: the document is not what was asked for. The
        // report tells it apart from a failure.
        if (protection.IsUndecryptable()) nResult = 0;
        ownOutput.HandOver();
      }
      channel.SendText(CB_OUTPUT_FILE, strOutput);
      source.Close();
    }
  } catch (...) {
    nResult = 0;
    channel.ReportCurrentException();
    if (bReadingBegan && !bReportSent) {
      file.m_report.failure = CRepairReport::CFailure::kError;
      SendReport(file.m_report, source, strSource, nResult);
    }
  }
  channel.SendProgress(100);
  return nResult;
}

}  // namespace quillon
