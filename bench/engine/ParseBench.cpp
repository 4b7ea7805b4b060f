// Reading throughput of the parse stage (scanner and grammar together) on
// large generated sources, each beside the time `cat` needs to read the same
// file, measured in the same run so that both see the same page cache.
//
//   quillon_parse_bench [--scale F] [--callback]
//
// --scale multiplies every size (the CTest smoke run uses a tiny one);
// --callback adds a stop-query/progress callback as the workbench has.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include <unistd.h>

#include "io/FileEx.h"
#include "io/RepairChannel.h"
#include "io/Text.h"
#include "model/PDFFile.h"
#include "parse/ParsePDF.h"

namespace {

using namespace quillon;
using Clock = std::chrono::steady_clock;

constexpr double kMiB = 1024.0 * 1024.0;
constexpr size_t kStreamFileBytes = 160u << 20;  // mostly stream data
constexpr size_t kStreamDataBytes = 64u << 10;   // data per stream object
constexpr size_t kSmallObjectFileBytes = 64u << 20;
constexpr size_t kRunBytes = 64u << 20;  // the NUL run and the 0xFF name

struct Source {
  const char* name;
  std::function<void(std::ofstream&, double)> write;
};

void WriteStreams(std::ofstream& out, double fScale) {
  const auto nTotal = static_cast<size_t>(kStreamFileBytes * fScale);
  const size_t nData = std::max<size_t>(1, std::min(kStreamDataBytes, nTotal));
  std::string data(nData, '\0');
  uint32_t nState = 12345;
  for (char& c : data) {
    nState = nState * 1103515245u + 12345u;
    c = static_cast<char>(nState >> 24);
  }
  out << "%PDF-1.4\n";
  for (size_t n = 1, nWritten = 0; nWritten < nTotal; ++n, nWritten += nData + 64) {
    out << n << " 0 obj\n<< /Length " << nData << " /Filter /FlateDecode >>\nstream\n";
    out.write(data.data(), static_cast<std::streamsize>(data.size()));
    out << "\nendstream\nendobj\n";
  }
}

void WriteSmallObjects(std::ofstream& out, double fScale) {
  const auto nTotal = static_cast<size_t>(kSmallObjectFileBytes * fScale);
  out << "%PDF-1.4\n";
  for (size_t n = 1, nWritten = 0; nWritten < nTotal; ++n) {
    std::string obj = std::to_string(n) + " 0 obj\n<< /Type /Page /Parent 1 0 R /MediaBox [0 0 612 792] " +
                      "/Contents " + std::to_string(n + 1) + " 0 R /Title (Page " + std::to_string(n) +
                      ") /Rotate 0 >>\nendobj\n";
    out << obj;
    nWritten += obj.size();
  }
}

void WriteRun(std::ofstream& out, double fScale, const char* pszBefore, char cRun) {
  out << "1 0 obj 1 endobj\n" << pszBefore;
  std::string block(1 << 20, cRun);
  for (auto nLeft = static_cast<size_t>(kRunBytes * fScale); nLeft > 0;) {
    size_t n = std::min(nLeft, block.size());
    out.write(block.data(), static_cast<std::streamsize>(n));
    nLeft -= n;
  }
  out << " 2 0 obj 2 endobj\n";
}

int32_t KeepGoing(int32_t, const void*, void*) { return 0; }

double Seconds(Clock::time_point start) {
  return std::chrono::duration<double>(Clock::now() - start).count();
}

double TimeCat(const std::filesystem::path& path) {
  std::string command = "cat '" + path.string() + "' > /dev/null";
  auto start = Clock::now();
  if (std::system(command.c_str()) != 0) std::fprintf(stderr, "cat failed\n");
  return Seconds(start);
}

}  // namespace

int main(int argc, char** argv) {
  double fScale = 1.0;
  bool bCallback = false;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--scale") == 0 && i + 1 < argc) {
      fScale = std::atof(argv[++i]);
    } else if (std::strcmp(argv[i], "--callback") == 0) {
      bCallback = true;
    } else {
      std::fprintf(stderr, "usage: %s [--scale F] [--callback]\n", argv[0]);
      return 2;
    }
  }

  std::string pattern = (std::filesystem::temp_directory_path() / "quillon-bench-XXXXXX").string();
  if (mkdtemp(pattern.data()) == nullptr) return 1;
  const std::filesystem::path dir = pattern;

  const Source sources[] = {
      {"stream data", WriteStreams},
      {"small objects", WriteSmallObjects},
      {"NUL run after \"5 0\"", [](std::ofstream& out, double f) { WriteRun(out, f, "5 0", '\0'); }},
      {"0xFF run after \"/\"", [](std::ofstream& out, double f) { WriteRun(out, f, "/", '\xFF'); }},
  };

  std::printf("%-22s %9s %9s %9s %10s %9s %10s\n", "source", "MiB", "objects", "parse s", "parse MB/s",
              "cat s", "cat MB/s");
  for (const Source& source : sources) {
    const std::filesystem::path path = dir / "source.pdf";
    {
      std::ofstream out(path, std::ios::binary | std::ios::trunc);
      source.write(out, fScale);
    }
    const double fMiB = static_cast<double>(std::filesystem::file_size(path)) / kMiB;
    TimeCat(path);  // warms the page cache for both measurements
    const double fCat = TimeCat(path);

    const CRepairChannel channel(bCallback ? &KeepGoing : nullptr, nullptr);
    CPDFFile file;
    CFileEx in;
    CFileException error;
    if (!in.Open(Utf8ToUtf16(path.string()), CFile::modeRead | CFile::shareDenyWrite, &error)) return 1;
    auto start = Clock::now();
    int32_t nObjects = ParsePDF(in, file, channel);
    const double fParse = Seconds(start);
    in.Close();

    std::printf("%-22s %9.1f %9d %9.3f %10.1f %9.3f %10.1f\n", source.name, fMiB, nObjects, fParse,
                fMiB / fParse, fCat, fMiB / fCat);
  }
  std::filesystem::remove_all(dir);
  return 0;
}
