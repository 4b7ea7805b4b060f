#include "SampleDocument.h"

#include <cstdint>
#include <cstdio>

namespace quillon::testing {

namespace {

constexpr int kFirstPage = 4;     // object numbers of the pages: 4, 5, 6
constexpr int kFirstContent = 7;  // and of their content streams: 7, 8, 9
constexpr int kFont = 3;
constexpr int kLinesPerPage = 40;      // drawing lines that give each content stream its bulk
constexpr size_t kSectorSize = 512;    // the unit a failing medium loses
constexpr size_t kGarbageLength = 61;  // bytes of noise put between two objects
constexpr uint32_t kGarbageSeed = 12345;

std::string ContentStream(int page) {
  std::string s = "BT /F1 24 Tf 72 720 Td (Page " + std::to_string(page) + ") Tj ET\n";
  for (int i = 0; i < kLinesPerPage; ++i) {
    int y = 100 + i * 14;
    s += "72 " + std::to_string(y) + " m 540 " + std::to_string(y) + " l S\n";
  }
  return s;
}

class DocumentWriter {
 public:
  explicit DocumentWriter(SampleDocument& doc) : m_doc(doc) {}
  void Object(int number, const std::string& body) {
    size_t begin = m_doc.bytes.size();
    m_doc.bytes += std::to_string(number) + " 0 obj\n" + body + "\nendobj\n";
    m_doc.objects[number] = {begin, m_doc.bytes.size()};
  }
  void XRefAndTrailer() {
    m_doc.xref = m_doc.bytes.size();
    int size = m_doc.objects.rbegin()->first + 1;
    m_doc.bytes += "xref\n0 " + std::to_string(size) + "\n0000000000 65535 f \n";
    for (const auto& [number, span] : m_doc.objects) {
      char line[21];
      std::snprintf(line, sizeof line, "%010zu 00000 n \n", span.begin);
      m_doc.bytes += line;
    }
    m_doc.bytes += "trailer\n<< /Size " + std::to_string(size) + " /Root 1 0 R >>\nstartxref\n" +
                   std::to_string(m_doc.xref) + "\n%%EOF\n";
  }

 private:
  SampleDocument& m_doc;
};

std::string Ref(int number) { return std::to_string(number) + " 0 R"; }

// Noise as a damaged medium leaves it: printable and binary bytes alike,
// "(" and "stream" included, which must not swallow the objects after them.
std::string Garbage(uint32_t& state) {
  std::string s;
  while (s.size() < kGarbageLength) {
    state = state * 1103515245u + 12345u;
    s += static_cast<char>((state >> 16) & 0xFF);
  }
  return s;
}

std::string Replaced(std::string bytes, std::string_view from, std::string_view to) {
  for (size_t at = bytes.find(from); at != std::string::npos; at = bytes.find(from, at + to.size()))
    bytes.replace(at, from.size(), to);
  return bytes;
}

}  // namespace

SampleDocument MakeSampleDocument(std::string_view firstLine) {
  SampleDocument doc;
  if (!firstLine.empty()) doc.bytes = std::string(firstLine) + "\n%\xE2\xE3\xCF\xD3\n";
  DocumentWriter w(doc);
  std::string kids;
  for (int i = 0; i < kSamplePages; ++i) kids += (i > 0 ? " " : "") + Ref(kFirstPage + i);
  w.Object(kSampleCatalog, "<< /Type /Catalog /Pages 2 0 R >>");
  w.Object(2, "<< /Type /Pages /Kids [" + kids + "] /Count " + std::to_string(kSamplePages) + " >>");
  w.Object(kFont, "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica >>");
  for (int i = 0; i < kSamplePages; ++i) {
    w.Object(kFirstPage + i,
             "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 612 792] /Resources << /Font << /F1 " + Ref(kFont) +
                 " >> >> /Contents " + Ref(kFirstContent + i) + " >>");
  }
  for (int i = 0; i < kSamplePages; ++i) {
    std::string content = ContentStream(i + 1);
    w.Object(kFirstContent + i,
             "<< /Length " + std::to_string(content.size()) + " >>\nstream\n" + content + "endstream");
  }
  w.XRefAndTrailer();
  return doc;
}

std::string MakeLargeDocument(int fillers) {
  SampleDocument doc = MakeSampleDocument();
  std::string bytes = doc.bytes.substr(0, doc.xref);
  int first = doc.objects.rbegin()->first + 1;
  for (int n = first; n < first + fillers; ++n)
    bytes += std::to_string(n) + " 0 obj\n<< /Filler " + std::to_string(n) + " /Data [1 2 3 4] >>\nendobj\n";
  return bytes;
}

std::vector<Damage> DamagedSamples() {
  const SampleDocument doc = MakeSampleDocument();
  const std::string& b = doc.bytes;
  std::vector<Damage> damages;

  // The cut falls into the last content stream; every page object is before it.
  damages.push_back(
      {"truncated-at-70-percent", b.substr(0, b.size() * 7 / 10), kSamplePages, kSamplePages - 1});

  std::string noXref = b;
  std::fill(noXref.begin() + static_cast<std::ptrdiff_t>(doc.xref), noXref.end(), '\0');
  damages.push_back({"xref-and-trailer-destroyed", noXref, kSamplePages, kSamplePages});

  const ObjectSpan catalog = doc.objects.at(kSampleCatalog);
  std::string noCatalog = b;
  noCatalog.erase(catalog.begin, catalog.end - catalog.begin);
  damages.push_back({"catalog-removed", noCatalog, kSamplePages, kSamplePages});

  damages.push_back(
      {"parent-links-broken", Replaced(b, "/Parent 2 0 R", "/Parent 99 0 R"), kSamplePages, kSamplePages});

  std::string zeroed = b;
  size_t sector = b.size() / 2 / kSectorSize * kSectorSize;
  std::fill_n(zeroed.begin() + static_cast<std::ptrdiff_t>(sector), kSectorSize, '\0');
  // The sector takes the keyword "stream" of the second content stream with
  // it; its complete dictionary is still kept, but it is no stream, so the
  // page's "/Contents" naming it is removed.
  damages.push_back({"sector-zeroed-in-the-middle", zeroed, kSamplePages, kSamplePages - 1});

  std::string noisy = b.substr(0, doc.objects.begin()->second.begin);
  uint32_t state = kGarbageSeed;
  for (const auto& [number, span] : doc.objects)
    noisy += b.substr(span.begin, span.end - span.begin) + Garbage(state);
  noisy += b.substr(doc.xref);
  damages.push_back({"garbage-between-objects", noisy, kSamplePages, kSamplePages});

  return damages;
}

}  // namespace quillon::testing
