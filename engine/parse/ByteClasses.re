// The predicates of ByteClasses.h (re2c source; the C++ is generated at build
// time from the same class definitions as the scanner's).
#include "parse/ByteClasses.h"

/*!include:re2c "PdfByteClasses.re" */

/*!re2c
  re2c:api:style = free-form;
  re2c:define:YYCTYPE = uint8_t;
  re2c:yyfill:enable = 0;
*/

namespace quillon {

bool IsWhiteSpace(uint8_t nByte) {
  const uint8_t* YYCURSOR = &nByte;
  /*!re2c
    white { return true; }
    *     { return false; }
  */
}

bool IsDigit(uint8_t nByte) {
  const uint8_t* YYCURSOR = &nByte;
  /*!re2c
    digit { return true; }
    *     { return false; }
  */
}

bool IsHexDigit(uint8_t nByte) {
  const uint8_t* YYCURSOR = &nByte;
  /*!re2c
    hexdigit { return true; }
    *        { return false; }
  */
}

}  // namespace quillon
