/* The object grammar (bison source; the C++ is generated at build time).
   Recovery has a single point: "indirect_objects error". At top level only an
   object header or the end of the input fits, so everything else is dropped
   token by token up to the next header; an object whose body goes wrong is
   dropped with everything built for it, and the offending token is tried
   again at top level. A complete object is filed even when "endobj" does not
   follow it. */

%code top {
#include "parse/Grammar.h"
}

%code requires {
#include "parse/Token.h"
namespace quillon {
class CParseContext;
}
}

%code {
#include "io/Limits.h"
#include "model/PDFObject.h"
#include "parse/ParseContext.h"
#include "parse/StreamData.h"

namespace {

// What the parser returns when its stack is exhausted.
constexpr int kStackExhausted = 2;

int pdflex(PDFSTYPE* pValue, quillon::CParseContext& context) { return context.NextToken(*pValue); }

// Syntax errors are part of the damage the parser recovers from; nothing is
// reported.
void pdferror(quillon::CParseContext&, const char*) {}

// Lookahead tokens at which a damaged dictionary gives up or goes on.
bool EndsObject(int nToken) { return nToken == TOKEN_OBJ || nToken == TOKEN_ENDOBJ || nToken == PDFEOF; }
bool ContinuesDict(int nToken) { return nToken == TOKEN_NAME || nToken == TOKEN_DBL_RIGHT_ANGLE_BRACKET; }

}  // namespace

#define YYINITDEPTH quillon::limits::kParserInitialDepth
#define YYMAXDEPTH quillon::limits::kParserMaxDepth
}

%define api.pure full
%define api.prefix {pdf}
%define api.value.type {quillon::CTokenValue}
%param {quillon::CParseContext& context}
/* A state whose only action is a reduction performs it without reading the
   next token: the empty rules below create each container as soon as its
   opening token is shifted, before the scanner creates what it contains. */
%define lr.default-reduction most
%expect 0

%token <pBasic> TOKEN_BOOLEAN 258
%token <pInteger> TOKEN_INTEGER 259
%token <pBasic> TOKEN_REAL 260
%token <pBasic> TOKEN_NAME 261
%token <pBasic> TOKEN_NULL 262
%token <pRef> TOKEN_INDIRECT_REF 263
%token TOKEN_LEFT_PAREN 264
%token TOKEN_RIGHT_PAREN 265
%token <run> TOKEN_LITSTR_BYTES 266
%token TOKEN_LEFT_ANGLE_BRACKET 267
%token TOKEN_RIGHT_ANGLE_BRACKET 268
%token <run> TOKEN_HEXSTR_BYTES 269
%token TOKEN_LEFT_SQUARE_BRACKET 270
%token TOKEN_RIGHT_SQUARE_BRACKET 271
%token TOKEN_DBL_LEFT_ANGLE_BRACKET 272
%token TOKEN_DBL_RIGHT_ANGLE_BRACKET 273
%token TOKEN_STREAM 274
%token TOKEN_ENDSTREAM 275
%token <run> TOKEN_STREAM_BYTE 276
%token <pair> TOKEN_OBJ 277
%token TOKEN_ENDOBJ 278

%type <pair> object_header
%type <pObject> object
%type <pBasic> litstr_bytes litstr hexstr_bytes hexstr string
%type <pArray> array_objects array
%type <pDict> dict_objects dict
%type <pStreamData> stream_data
%type <pStream> stream

/* Whatever the parser drops (popped by recovery, a discarded lookahead, the
   stack at the end of a run) is deleted. */
%destructor { delete $$; } <pObject> <pBasic> <pInteger> <pRef> <pArray> <pDict> <pStream> <pStreamData>

%%

pdf:
  indirect_objects
;

/* Each reduction to indirect_objects puts the parser between objects: when a
   run starts, after an object was filed and after recovery. */
indirect_objects:
  %empty                            { context.ReturnToTopLevel(); }
| indirect_objects indirect_object  { context.ReturnToTopLevel(); }
| indirect_objects error            { context.ReturnToTopLevel(); }
;

/* Reduced as soon as the header is shifted, before the scanner reads what
   follows it, so that strings and streams may open from here on. */
object_header:
  TOKEN_OBJ  { context.EnterObject($1); $$ = $1; }
;

/* Without "endobj" the second rule is the default reduction: whatever follows
   the object is tried again at top level (a header starts the next object). */
indirect_object:
  object_header object TOKEN_ENDOBJ  { context.FileObject($1, $2); }
| object_header object               { context.FileObject($1, $2); }
;

object:
  TOKEN_BOOLEAN       { $$ = $1; }
| TOKEN_INTEGER       { $$ = $1; }
| TOKEN_REAL          { $$ = $1; }
| TOKEN_NAME          { $$ = $1; }
| TOKEN_NULL          { $$ = $1; }
| TOKEN_INDIRECT_REF  { $$ = $1; }
| string              { $$ = $1; }
| array               { $$ = $1; }
| dict                { $$ = $1; }
| stream              { $$ = $1; }
;

litstr_bytes:
  %empty                            { $$ = context.NewString(); }
| litstr_bytes TOKEN_LITSTR_BYTES   { $$ = context.AppendStringBytes($1, $2); }
;

litstr:
  TOKEN_LEFT_PAREN litstr_bytes TOKEN_RIGHT_PAREN  { $$ = context.Delimit($2, '(', ')'); }
;

hexstr_bytes:
  %empty                            { $$ = context.NewString(); }
| hexstr_bytes TOKEN_HEXSTR_BYTES   { $$ = context.AppendStringBytes($1, $2); }
;

hexstr:
  TOKEN_LEFT_ANGLE_BRACKET hexstr_bytes TOKEN_RIGHT_ANGLE_BRACKET  { $$ = context.Delimit($2, '<', '>'); }
;

string:
  litstr
| hexstr
;

array_objects:
  %empty                 { $$ = context.NewArray(); }
| array_objects object   { $$ = context.AppendElement($1, $2); }
;

array:
  TOKEN_LEFT_SQUARE_BRACKET array_objects TOKEN_RIGHT_SQUARE_BRACKET  { $$ = $2; }
;

/* A value that does not parse is skipped up to the next key or ">>", so that
   the entries before and after it stay: the tokens up to there are dropped
   one by one (yyclearin forgets a token without freeing its value, so the
   action frees it first). A header, "endobj" or the end of the input ends
   the object instead, and the error goes on to the level around the
   dictionary, up to the dropping of the whole object (YYERROR leaves $1 to
   this action). */
dict_objects:
  %empty                               { $$ = context.NewDict(); }
| dict_objects TOKEN_NAME object       { $$ = context.SetEntry($1, $2, $3); }
| dict_objects error                   { if (EndsObject(yychar)) { delete $1; YYERROR; }
                                         if (!ContinuesDict(yychar)) {
                                           yydestruct("Dropping", YYTRANSLATE(yychar), &yylval, context);
                                           yyclearin;
                                         }
                                         yyerrok; $$ = $1; }
;

dict:
  TOKEN_DBL_LEFT_ANGLE_BRACKET dict_objects TOKEN_DBL_RIGHT_ANGLE_BRACKET  { $$ = $2; }
;

/* Reduced as soon as "stream" is shifted, before the scanner reads the data. */
stream_data:
  dict TOKEN_STREAM                 { $$ = context.BeginStream($1); }
| stream_data TOKEN_STREAM_BYTE     { $$ = context.AppendStreamBytes($1, $2); }
;

stream:
  stream_data TOKEN_ENDSTREAM  { $$ = context.EndStream($1); }
;

%%

namespace {

// Each token code of the grammar beside the scanner's.
constexpr int kTokenCodes[][2] = {
    {PDFEOF, quillon::TOKEN_END},
    {TOKEN_BOOLEAN, quillon::TOKEN_BOOLEAN},
    {TOKEN_INTEGER, quillon::TOKEN_INTEGER},
    {TOKEN_REAL, quillon::TOKEN_REAL},
    {TOKEN_NAME, quillon::TOKEN_NAME},
    {TOKEN_NULL, quillon::TOKEN_NULL},
    {TOKEN_INDIRECT_REF, quillon::TOKEN_INDIRECT_REF},
    {TOKEN_LEFT_PAREN, quillon::TOKEN_LEFT_PAREN},
    {TOKEN_RIGHT_PAREN, quillon::TOKEN_RIGHT_PAREN},
    {TOKEN_LITSTR_BYTES, quillon::TOKEN_LITSTR_BYTES},
    {TOKEN_LEFT_ANGLE_BRACKET, quillon::TOKEN_LEFT_ANGLE_BRACKET},
    {TOKEN_RIGHT_ANGLE_BRACKET, quillon::TOKEN_RIGHT_ANGLE_BRACKET},
    {TOKEN_HEXSTR_BYTES, quillon::TOKEN_HEXSTR_BYTES},
    {TOKEN_LEFT_SQUARE_BRACKET, quillon::TOKEN_LEFT_SQUARE_BRACKET},
    {TOKEN_RIGHT_SQUARE_BRACKET, quillon::TOKEN_RIGHT_SQUARE_BRACKET},
    {TOKEN_DBL_LEFT_ANGLE_BRACKET, quillon::TOKEN_DBL_LEFT_ANGLE_BRACKET},
    {TOKEN_DBL_RIGHT_ANGLE_BRACKET, quillon::TOKEN_DBL_RIGHT_ANGLE_BRACKET},
    {TOKEN_STREAM, quillon::TOKEN_STREAM},
    {TOKEN_ENDSTREAM, quillon::TOKEN_ENDSTREAM},
    {TOKEN_STREAM_BYTE, quillon::TOKEN_STREAM_BYTE},
    {TOKEN_OBJ, quillon::TOKEN_OBJ},
    {TOKEN_ENDOBJ, quillon::TOKEN_ENDOBJ},
};

constexpr bool TokenCodesAgree() {
  for (const auto& codes : kTokenCodes)
    if (codes[0] != codes[1]) return false;
  return true;
}
static_assert(TokenCodesAgree(), "the grammar's token codes are the scanner's");

}  // namespace

namespace quillon {

void ParseObjects(CScanner& scanner, CPDFFile& file) {
  CParseContext context(scanner, file);
  // An exhausted stack drops the over-deep object with everything the parser
  // held; a fresh run goes on at top level with the scanner's next token.
  // Every run that fills the stack has consumed tokens, so this ends.
  while (pdfparse(context) == kStackExhausted) {
  }
  context.FinishReport();
  context.RethrowFailure();
}

}  // namespace quillon
