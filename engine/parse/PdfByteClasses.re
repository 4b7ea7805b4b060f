/* The byte classes of PDF syntax, defined once for the scanner's rules and
   for the C++ predicates of ByteClasses.h (both include this file). Bytes are
   classified by value, never through the C library's locale-dependent
   character classes. */
/*!re2c
  // White space: NUL, tab, line feed, form feed, carriage return and space.
  white     = [\x00\t\n\f\r ];
  // Delimiters end a name or a number.
  delimiter = [%()/<>[\]{}];
  digit     = [0-9];
  hexdigit  = [0-9A-Fa-f];
  // The bytes of a name after its "/".
  namebyte  = [^] \ (white | delimiter);
*/
