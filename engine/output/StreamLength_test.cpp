#include "output/StreamLength.h"

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "MemoryFile.h"
#include "model/ObjectMap.h"
#include "model/PDFObject.h"

namespace quillon {
namespace {

// The dictionary the stream is written with.
std::string WrittenDict(const CPDFStream& stream) {
  testing::CMemoryFile out;
  stream.m_pDict->Write(out);
  return out.m_bytes;
}

TEST(StreamLength, KeptWhenItFitsElseTheTrueLength) {
  CPDFObjectMap objects;
  objects.Add(MakeObjectKey({7, 0}), std::make_unique<CPDFInteger>(3));
  objects.Add(MakeObjectKey({8, 0}), std::make_unique<CPDFInteger>(5));
  const struct {
    const char* name;
    std::function<void(CPDFDict&)> length;  // sets "/Length"
    std::string data;                       // as the parser keeps it, with the line break after "stream"
    std::string written;                    // the dictionary as written
  } cases[] = {
      {"right, LF before endstream", [](CPDFDict& d) { d.SetNewFor<CPDFInteger>("/Length", 3); }, "\nabc\n",
       "<<\r\n/Length\t3\r\n>>\r\n"},
      {"right, CR LF", [](CPDFDict& d) { d.SetNewFor<CPDFInteger>("/Length", 3); }, "\r\nabc\r\n",
       "<<\r\n/Length\t3\r\n>>\r\n"},
      {"right, nothing after", [](CPDFDict& d) { d.SetNewFor<CPDFInteger>("/Length", 3); }, "\nabc",
       "<<\r\n/Length\t3\r\n>>\r\n"},
      {"right, no line break after stream", [](CPDFDict& d) { d.SetNewFor<CPDFInteger>("/Length", 3); },
       "abc\n", "<<\r\n/Length\t3\r\n>>\r\n"},
      {"too long", [](CPDFDict& d) { d.SetNewFor<CPDFInteger>("/Length", 9); }, "\nabc\n",
       "<<\r\n/Length\t3\r\n>>\r\n"},
      {"too short", [](CPDFDict& d) { d.SetNewFor<CPDFInteger>("/Length", 1); }, "\nabc\n",
       "<<\r\n/Length\t3\r\n>>\r\n"},
      {"negative", [](CPDFDict& d) { d.SetNewFor<CPDFInteger>("/Length", -1); }, "\nabc\n",
       "<<\r\n/Length\t3\r\n>>\r\n"},
      {"missing", [](CPDFDict&) {}, "\nabcd\r\n", "<<\r\n/Length\t4\r\n>>\r\n"},
      {"a real", [](CPDFDict& d) { d.SetNewFor<CPDFBasicObject>("/Length", PDF_REAL, "3.0"); }, "\nabc\n",
       "<<\r\n/Length\t3\r\n>>\r\n"},
      {"more than one line break left", [](CPDFDict& d) { d.SetNewFor<CPDFInteger>("/Length", 3); },
       "\nabc\n\n", "<<\r\n/Length\t4\r\n>>\r\n"},
      {"right through a reference",
       [&](CPDFDict& d) {
         d.SetNewFor<CPDFIndirectRef>("/Length", CNumberPair{7, 0}, nullptr, &objects);
       },
       "\nabc\n", "<<\r\n/Length\t0 0 R\r\n>>\r\n"},
      {"wrong through a reference",
       [&](CPDFDict& d) {
         d.SetNewFor<CPDFIndirectRef>("/Length", CNumberPair{8, 0}, nullptr, &objects);
       },
       "\nabc\n", "<<\r\n/Length\t3\r\n>>\r\n"},
      {"a reference to nothing",
       [&](CPDFDict& d) {
         d.SetNewFor<CPDFIndirectRef>("/Length", CNumberPair{9, 0}, nullptr, &objects);
       },
       "\nabc\n", "<<\r\n/Length\t3\r\n>>\r\n"},
      {"empty data", [](CPDFDict& d) { d.SetNewFor<CPDFInteger>("/Length", 2); }, "\n",
       "<<\r\n/Length\t0\r\n>>\r\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto pDict = std::make_unique<CPDFDict>();
    c.length(*pDict);
    CPDFStream stream(std::move(pDict), std::make_unique<CPDFByteArray>(c.data.begin(), c.data.end()));
    CorrectStreamLength(stream);
    EXPECT_EQ(WrittenDict(stream), c.written);
  }
}

}  // namespace
}  // namespace quillon
