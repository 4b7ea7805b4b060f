// Undoing the line-end conversion of a text-mode transfer in stream data.
//
// A file sent through a transfer that turns every LF into CR LF breaks
// every binary stream. Such a file is recognised by its line feeds: there is
// at least one, and every one follows a carriage return. In such a file a
// stream whose data does not fit its "/Length" gets its data back this way:
// 1. D is the data after the line break that follows "stream". When the
//    stated length (direct, or through one reference) fits D as it stands,
//    nothing changes.
// 2. When it fits D with every CR LF turned into LF, that is the data.
// 3. Otherwise, when the stream's one filter is /FlateDecode (or /Fl), the
//    carriage return of each CR LF pair is dropped or kept as inflating
//    decides: first every one is dropped; while the variant does not inflate
//    to the end of its zlib stream with the right checksum, the carriage
//    return of the last CR LF pair that stands before the point where
//    inflating stopped, and whose carriage return is still dropped, is kept,
//    and the variant is tried again - at most
//    limits::kMaxLineEndVariants times, and only for data of at most
//    limits::kMaxLineEndSearchBytes. The first variant that inflates to the
//    end is the data.
// The line break after "stream" stays as it was; the data is then held in
// memory.
#pragma once

namespace quillon {

class CPDFStream;

// True when the data was replaced.
bool UndoLineEndConversion(CPDFStream& stream);

}  // namespace quillon
