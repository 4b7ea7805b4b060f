#include "io/Messages.h"

#include <algorithm>
#include <map>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "TestSupport.h"
#include "io/Exceptions.h"
#include "io/MessageTable.h"

namespace quillon {
namespace {

using testing::ToUtf8;

// Restores the message language after each test.
class MessagesTest : public ::testing::Test {
 protected:
  void TearDown() override { g_wLangId = 1033; }
  static std::string Load(uint16_t nLangId, uint32_t nId) {
    g_wLangId = nLangId;
    return ToUtf8(LoadMessage(nId).c_str());
  }
};

TEST_F(MessagesTest, LanguageMatching) {
  const std::string strEnglish = Load(1033, IDS_READ_SOURCE);
  EXPECT_EQ(strEnglish, "Read and analyze the source file...");
  // A variant finds the table of its primary language...
  EXPECT_EQ(Load(3082, IDS_READ_SOURCE), Load(10, IDS_READ_SOURCE));
  EXPECT_EQ(Load(1031, IDS_READ_SOURCE), Load(7, IDS_READ_SOURCE));
  EXPECT_EQ(Load(2055, IDS_READ_SOURCE), Load(7, IDS_READ_SOURCE));
  EXPECT_NE(Load(10, IDS_READ_SOURCE), strEnglish);
  EXPECT_NE(Load(7, IDS_READ_SOURCE), strEnglish);
  // ...and a language without a table falls back to English.
  EXPECT_EQ(Load(1070, IDS_READ_SOURCE), strEnglish);
  EXPECT_EQ(Load(1070, 12345), "");
}

TEST_F(MessagesTest, EveryLanguageHasEveryMessageWithItsPlaceholder) {
  const std::set<uint16_t> kLanguages = {
      1033, 7,    10,   12,   16,   22,   60,   1025, 1026, 1027, 1028, 1029, 1030, 1032, 1035, 1037,
      1038, 1039, 1041, 1042, 1043, 1044, 1045, 1048, 1049, 1050, 1051, 1052, 1053, 1054, 1055, 1056,
      1057, 1058, 1059, 1060, 1061, 1062, 1063, 1064, 1065, 1066, 1067, 1068, 1069, 1071, 1076, 1077,
      1078, 1079, 1081, 1082, 1086, 1087, 1088, 1089, 1090, 1091, 1092, 1093, 1094, 1095, 1096, 1097,
      1098, 1099, 1100, 1101, 1102, 1103, 1104, 1106, 1107, 1108, 1110, 1115, 1118, 1121, 1122, 1123,
      1124, 1125, 1128, 1130, 1132, 1134, 1136, 1152, 1153, 1155, 1159, 1169, 2052, 3098, 5146};
  ASSERT_EQ(kLanguages.size(), 95u);
  const std::map<uint32_t, int> kPlaceholders = {{9000, 1}, {9004, 0}, {9005, 0}, {9006, 0}, {9007, 1},
                                                 {9008, 1}, {9009, 0}, {9013, 1}, {9014, 0}, {9015, 1}};
  std::map<std::pair<uint16_t, uint32_t>, int> seen;
  for (size_t i = 0; i < g_nMessageTableSize; ++i) {
    const MessageTableEntry& e = g_messageTable[i];
    SCOPED_TRACE(std::to_string(e.nLangId) + "/" + std::to_string(e.nMessageId));
    EXPECT_TRUE(kLanguages.count(e.nLangId));
    ASSERT_TRUE(kPlaceholders.count(e.nMessageId));
    std::u16string text = e.pszText;
    EXPECT_FALSE(text.empty());
    size_t nPercent = std::count(text.begin(), text.end(), u'%');
    EXPECT_EQ(nPercent, static_cast<size_t>(kPlaceholders.at(e.nMessageId)));
    if (nPercent == 1) {
      EXPECT_NE(text.find(u"%s"), std::u16string::npos);
    }
    if (e.nMessageId == IDS_SHARE_VIOLATION) {
      size_t nBreaks = 0;
      for (size_t at = 0; (at = text.find(u"\r\n", at)) != std::u16string::npos; at += 2) ++nBreaks;
      EXPECT_EQ(nBreaks, 2u);
    }
    ++seen[{e.nLangId, e.nMessageId}];
  }
  EXPECT_EQ(seen.size(), kLanguages.size() * kPlaceholders.size());
  for (const auto& [key, count] : seen) EXPECT_EQ(count, 1) << key.first << "/" << key.second;
}

TEST_F(MessagesTest, FileFailureNamesThePath) {
  CFileException e(CFileException::fileNotFound, u"/x/a.pdf");
  EXPECT_EQ(ToUtf8(FormatExceptionMessage(e, IDS_CANNOT_OPEN_SOURCE).c_str()),
            "Error 1: Cannot open the file to be repaired. /x/a.pdf was not found.");
  g_wLangId = 1031;
  std::string strGerman = ToUtf8(FormatExceptionMessage(e, IDS_CANNOT_OPEN_SOURCE).c_str());
  EXPECT_NE(strGerman.find("/x/a.pdf was not found."), std::string::npos) << strGerman;
  EXPECT_EQ(strGerman.find("Cannot open"), std::string::npos);
}

TEST_F(MessagesTest, Descriptions) {
  struct Case {
    const CException& e;
    const char* expected;
  };
  CFileException unnamed(CFileException::accessDenied, u"");
  CFileException seek(CFileException::badSeek, u"/o.pdf");
  CFileException full(CFileException::diskFull, u"/o.pdf");
  CMemoryException memory;
  CInvalidArgException argument;
  for (const Case& c :
       {Case{unnamed, "Access to an unnamed file was denied."}, Case{seek, "Seek failed on /o.pdf"},
        Case{full, "Disk full while accessing /o.pdf."}, Case{memory, "Out of memory."},
        Case{argument, "Encountered an improper argument."}}) {
    std::u16string text;
    ASSERT_TRUE(c.e.GetErrorMessage(text));
    EXPECT_EQ(ToUtf8(text.c_str()), c.expected);
  }
}

// A failure without a description, and one whose description is too long.
class CSilentException : public CException {
 public:
  bool GetErrorMessage(std::u16string&) const override { return false; }
};
class CVerboseException : public CException {
 public:
  bool GetErrorMessage(std::u16string& s) const override {
    s.assign(5000, u'x');
    return true;
  }
};

TEST_F(MessagesTest, DescriptionFallbackAndLimit) {
  EXPECT_EQ(ToUtf8(FormatExceptionMessage(CSilentException(), IDS_GENERAL_ERROR).c_str()),
            "Error 2: General error. No error message is available.");
  std::u16string text = FormatExceptionMessage(CVerboseException(), IDS_GENERAL_ERROR);
  EXPECT_EQ(text.size(), std::u16string(u"Error 2: General error. ").size() + 4095);
}

TEST(FileExceptionCauses, ErrnoMapping) {
  EXPECT_EQ(CFileException::CauseFromErrno(ENOENT), CFileException::fileNotFound);
  EXPECT_EQ(CFileException::CauseFromErrno(ENOTDIR), CFileException::badPath);
  EXPECT_EQ(CFileException::CauseFromErrno(EMFILE), CFileException::tooManyOpenFiles);
  EXPECT_EQ(CFileException::CauseFromErrno(EACCES), CFileException::accessDenied);
  EXPECT_EQ(CFileException::CauseFromErrno(EISDIR), CFileException::accessDenied);
  EXPECT_EQ(CFileException::CauseFromErrno(EIO), CFileException::hardIO);
  EXPECT_EQ(CFileException::CauseFromErrno(ENOSPC), CFileException::diskFull);
  EXPECT_EQ(CFileException::CauseFromErrno(EAGAIN), CFileException::sharingViolation);
}

}  // namespace
}  // namespace quillon
