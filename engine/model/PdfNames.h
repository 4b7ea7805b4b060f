// The PDF names the engine reads or writes, with their "/", as dictionary
// keys and name objects carry them.
#pragma once

#include <string_view>

namespace quillon::names {

// Keys.
inline constexpr std::string_view kType = "/Type";
inline constexpr std::string_view kKids = "/Kids";
inline constexpr std::string_view kCount = "/Count";
inline constexpr std::string_view kParent = "/Parent";
inline constexpr std::string_view kPages = "/Pages";  // also the type of a pages node
inline constexpr std::string_view kSize = "/Size";
inline constexpr std::string_view kRoot = "/Root";
inline constexpr std::string_view kInfo = "/Info";
inline constexpr std::string_view kCreator = "/Creator";
inline constexpr std::string_view kProducer = "/Producer";
inline constexpr std::string_view kCreationDate = "/CreationDate";
inline constexpr std::string_view kModDate = "/ModDate";
inline constexpr std::string_view kLength = "/Length";
inline constexpr std::string_view kContents = "/Contents";
inline constexpr std::string_view kResources = "/Resources";
inline constexpr std::string_view kFont = "/Font";  // also the type of a font
inline constexpr std::string_view kMediaBox = "/MediaBox";
inline constexpr std::string_view kAnnots = "/Annots";
inline constexpr std::string_view kXObject = "/XObject";
inline constexpr std::string_view kPattern = "/Pattern";
inline constexpr std::string_view kSubtype = "/Subtype";
inline constexpr std::string_view kPatternType = "/PatternType";
inline constexpr std::string_view kBaseFont = "/BaseFont";
inline constexpr std::string_view kEncoding = "/Encoding";
inline constexpr std::string_view kN = "/N";
inline constexpr std::string_view kFirst = "/First";
inline constexpr std::string_view kFilter = "/Filter";
inline constexpr std::string_view kDecodeParms = "/DecodeParms";
inline constexpr std::string_view kPredictor = "/Predictor";
inline constexpr std::string_view kName = "/Name";
inline constexpr std::string_view kColumns = "/Columns";
inline constexpr std::string_view kColors = "/Colors";
inline constexpr std::string_view kBitsPerComponent = "/BitsPerComponent";
inline constexpr std::string_view kW = "/W";
inline constexpr std::string_view kIndex = "/Index";

// The trailer's and the encryption dictionary's keys.
inline constexpr std::string_view kEncrypt = "/Encrypt";
inline constexpr std::string_view kID = "/ID";
inline constexpr std::string_view kV = "/V";
inline constexpr std::string_view kR = "/R";
inline constexpr std::string_view kP = "/P";
inline constexpr std::string_view kO = "/O";
inline constexpr std::string_view kU = "/U";
inline constexpr std::string_view kOE = "/OE";
inline constexpr std::string_view kUE = "/UE";
inline constexpr std::string_view kEncryptMetadata = "/EncryptMetadata";
inline constexpr std::string_view kCF = "/CF";
inline constexpr std::string_view kCFM = "/CFM";
inline constexpr std::string_view kStmF = "/StmF";
inline constexpr std::string_view kStrF = "/StrF";

// Types and filters.
inline constexpr std::string_view kPage = "/Page";
inline constexpr std::string_view kCatalog = "/Catalog";
inline constexpr std::string_view kObjStm = "/ObjStm";
inline constexpr std::string_view kXRef = "/XRef";
inline constexpr std::string_view kFlateDecode = "/FlateDecode";
inline constexpr std::string_view kFl = "/Fl";  // the abbreviation of /FlateDecode
inline constexpr std::string_view kForm = "/Form";
inline constexpr std::string_view kType1 = "/Type1";
inline constexpr std::string_view kHelvetica = "/Helvetica";
inline constexpr std::string_view kWinAnsiEncoding = "/WinAnsiEncoding";
inline constexpr std::string_view kMetadata = "/Metadata";

// The standard security handler, its crypt filters and their methods.
inline constexpr std::string_view kStandard = "/Standard";
inline constexpr std::string_view kIdentity = "/Identity";
inline constexpr std::string_view kCrypt = "/Crypt";
inline constexpr std::string_view kNone = "/None";
inline constexpr std::string_view kV2 = "/V2";
inline constexpr std::string_view kAESV2 = "/AESV2";
inline constexpr std::string_view kAESV3 = "/AESV3";

}  // namespace quillon::names
