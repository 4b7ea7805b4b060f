// The "/Length" a stream is written with.
#pragma once

namespace quillon {

class CPDFStream;

// Keeps the stream's "/Length" when it fits the data, else replaces it with
// the data's true length as a direct integer. The data D is what follows the
// line break after "stream" (CR LF, LF or CR). "/Length" fits when it
// resolves, directly or through one reference, to an integer L and the bytes
// of D from L on are nothing, LF, CR or CR LF. The true length is the length
// of D less one line break (CR LF, LF or CR) at its end, which damage or a
// wrong length left there.
// True when it was replaced.
bool CorrectStreamLength(CPDFStream& stream);

}  // namespace quillon
