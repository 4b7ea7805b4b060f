#include "parse/XRefHints.h"

#include <cstring>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "ObjectStreamTestSupport.h"
#include "model/PDFObject.h"

namespace quillon {
namespace {

using namespace std::string_literals;

std::optional<std::vector<CXRefHintEntry>> Classic(const std::string& bytes) {
  const CSourceReader read = [&bytes](uint64_t nOffset, uint8_t* pTarget, size_t nCount) -> size_t {
    if (nOffset >= bytes.size()) return 0;
    const size_t n = std::min<size_t>(nCount, bytes.size() - nOffset);
    std::memcpy(pTarget, bytes.data() + nOffset, n);
    return n;
  };
  return ReadClassicSection(read, 0, bytes.size());
}

std::string Describe(const std::optional<std::vector<CXRefHintEntry>>& entries) {
  if (!entries) return "none";
  std::string out;
  for (const CXRefHintEntry& e : *entries) {
    if (!out.empty()) out += ' ';
    out += std::to_string(e.nNum) + (e.kind == CXRefHintEntry::kFree ? "f" + std::to_string(e.nGen)
                                     : e.kind == CXRefHintEntry::kInUse
                                         ? "n" + std::to_string(e.nGen)
                                         : "s" + std::to_string(e.nStream) + "." + std::to_string(e.nIndex));
  }
  return out;
}

TEST(XRefHints, ClassicSectionsAreTakenWholeOrNotAtAll) {
  const struct {
    const char* name;
    std::string bytes;
    const char* entries;
  } cases[] = {
      {"two subsections",
       "xref\n0 2\n0000000000 65535 f \n0000000017 00000 n \n4 1\n0000000000 00002 f\r\ntrailer",
       "0f65535 1n0 4f2"},
      {"CR LF after the subsection", "xref\r\n3 1\r\n0000000100 00000 n\r\n", "3n0"},
      {"a short entry", "xref\n0 2\n0000000000 65535 f \n000000017 00000 n \ntrailer", "none"},
      {"a letter that is neither n nor f", "xref\n0 1\n0000000000 65535 x \n", "none"},
      {"fewer entries than counted", "xref\n0 3\n0000000000 65535 f \n0000000017 00000 n \ntrailer", "none"},
      {"no subsection", "xref\ntrailer", "none"},
      {"not a section", "xrefx", "none"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Describe(Classic(c.bytes)), c.entries);
  }
}

std::unique_ptr<CPDFStream> XRefStream(const std::string& dict, const std::string& data) {
  auto pDict = std::make_unique<CPDFDict>();
  pDict->SetNewFor<CPDFBasicObject>("/Type", PDF_NAME, "/XRef");
  auto pW = std::make_unique<CPDFArray>();
  for (int n : {1, 2, 1}) pW->m_elements.Append(std::make_unique<CPDFInteger>(n));
  pDict->SetEntry("/W", std::move(pW));
  pDict->SetNewFor<CPDFInteger>("/Size", 3);
  if (dict != "") pDict->SetNewFor<CPDFBasicObject>("/Filter", PDF_NAME, "/FlateDecode");
  if (dict.starts_with("png")) {
    auto pParms = std::make_unique<CPDFDict>();
    pParms->SetNewFor<CPDFInteger>("/Predictor", 12);
    pParms->SetNewFor<CPDFInteger>("/Columns", 4);
    if (dict == "png colors") pParms->SetNewFor<CPDFInteger>("/Colors", 3);
    if (dict == "png in an array") {
      auto pArray = std::make_unique<CPDFArray>();
      pArray->m_elements.Append(std::move(pParms));
      pDict->SetEntry("/DecodeParms", std::move(pArray));
    } else if (dict == "png by reference") {
      pDict->SetEntry("/DecodeParms", std::make_unique<CPDFIndirectRef>(CNumberPair{9, 0}, nullptr, nullptr));
    } else {
      pDict->SetEntry("/DecodeParms", std::move(pParms));
    }
  }
  if (dict == "index by reference")
    pDict->SetEntry("/Index", std::make_unique<CPDFIndirectRef>(CNumberPair{9, 0}, nullptr, nullptr));
  const std::string stored = "\n" + data;
  return std::make_unique<CPDFStream>(std::move(pDict),
                                      std::make_unique<CPDFByteArray>(stored.begin(), stored.end()));
}

TEST(XRefHints, CrossReferenceStreamsPlainCompressedAndPredicted) {
  // Free 0, object 1 at offset 15, object 2 as member 3 of object stream 5.
  const std::string rows = "\x00\x00\x00\xFF"s + "\x01\x00\x0F\x00"s + "\x02\x00\x05\x03"s;
  EXPECT_EQ(Describe(ReadXRefStream(*XRefStream("", rows))), "0f255 1n0 2s5.3");
  EXPECT_EQ(Describe(ReadXRefStream(*XRefStream("flate", testing::Compress(rows)))), "0f255 1n0 2s5.3");
  // PNG "Up": each row is the difference to the one before.
  std::string predicted;
  std::string previous(4, '\0');
  for (size_t r = 0; r < 3; ++r) {
    predicted += '\x02';
    for (size_t i = 0; i < 4; ++i) predicted += static_cast<char>(rows[r * 4 + i] - previous[i]);
    previous = rows.substr(r * 4, 4);
  }
  EXPECT_EQ(Describe(ReadXRefStream(*XRefStream("png", testing::Compress(predicted)))), "0f255 1n0 2s5.3");
  EXPECT_EQ(Describe(ReadXRefStream(*XRefStream("png in an array", testing::Compress(predicted)))),
            "0f255 1n0 2s5.3");
  EXPECT_EQ(Describe(ReadXRefStream(*XRefStream("", rows + "\r\n"))), "0f255 1n0 2s5.3")
      << "the line break before endstream";
  // Streams whose rows cannot be told for sure give no entries at all.
  const struct {
    const char* name;
    const char* dict;
    std::string data;
  } refused[] = {
      {"rows missing", "", rows.substr(0, 10)},
      {"bytes left over", "", rows + "\x00\x00"s},
      {"predicted rows read as plain ones", "flate", testing::Compress(predicted)},
      {"parameters by reference", "png by reference", testing::Compress(predicted)},
      {"colours the rows do not have", "png colors", testing::Compress(predicted)},
      {"an index by reference", "index by reference", rows},
  };
  for (const auto& c : refused) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Describe(ReadXRefStream(*XRefStream(c.dict, c.data))), "none");
  }
}

}  // namespace
}  // namespace quillon
