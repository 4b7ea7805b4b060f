// Helpers for the engine's tests.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "quillon/RepairApi.h"

namespace quillon::testing {

// A fresh folder under the system temporary folder, removed with the object.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const std::filesystem::path& path() const { return m_path; }
  std::filesystem::path operator/(std::string_view name) const { return m_path / name; }

 private:
  std::filesystem::path m_path;
};

// A fresh folder that TMPDIR names for the object's lifetime, so that the
// engine's output of each test lands apart; the earlier value (or its
// absence) is restored with the object.
class ScopedTmpDir : public TempDir {
 public:
  ScopedTmpDir();
  ~ScopedTmpDir();

 private:
  std::optional<std::string> m_old;
};

void WriteFile(const std::filesystem::path& path, std::string_view bytes);

// Holds a write lock on a whole file from a descriptor of its own, as another
// program writing the file would; released with the object.
class WriteLockHolder {
 public:
  explicit WriteLockHolder(const std::filesystem::path& path);
  ~WriteLockHolder();
  WriteLockHolder(const WriteLockHolder&) = delete;
  WriteLockHolder& operator=(const WriteLockHolder&) = delete;

 private:
  int m_hFile;
};
std::string ReadFile(const std::filesystem::path& path);

// The engine's own conversions, so that tests read its texts as it writes them.
std::string ToUtf8(const char16_t* text);
std::u16string ToUtf16(std::string_view utf8);

// One message a repair sent; texts converted to UTF-8, progress as a number.
struct Message {
  int32_t code;
  std::string text;
  int percent = -1;
};

// Records every callback of a repair; answers the stop query with a non-zero
// value from the stopAfterQueries-th query on (never when negative).
struct Recorder {
  std::vector<Message> messages;  // every message but CB_REPORT
  std::vector<std::string> reports;   // the CB_REPORT texts
  std::vector<size_t> reportsBefore;  // how many messages came before each report
  int stopAfterQueries = -1;
  int queries = 0;

  static int32_t Callback(int32_t code, const void* data, void* user);
  // Codes in order, with runs of CB_QUERY_STOP / reading CB_PROGRESS pairs
  // left out, for comparing message sequences.
  std::vector<int32_t> Codes(bool skipPolling = true) const;
  std::vector<std::string> Texts(int32_t code) const;
  std::vector<int> Percentages() const;
};

}  // namespace quillon::testing
