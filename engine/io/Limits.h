// Every fixed size and bound of the engine, each with what it is for. Sizes
// that show in the output (bucket counts decide the order of objects and
// entries) must never change; the others trade memory for speed or guard
// against hostile input.
#pragma once

#include <cstddef>
#include <cstdint>

namespace quillon::limits {

// Reading the source (CFileEx).
inline constexpr uint32_t kReadWindowSize = 4096;    // one read window, and the unit of direct reads
inline constexpr uint32_t kDefaultSectorSize = 512;  // when the volume does not tell its sector size

// Messages.
inline constexpr size_t kMaxDescription = 4095;  // a failure's description is cut here, as the
                                                 // 4096-unit buffer of the description query allows

// Numbers in PDF syntax.
inline constexpr int32_t kMaxInteger = 2147483647;        // the largest value an integer object holds
inline constexpr uint64_t kMaxObjectNumber = 4294967295;  // the largest object or generation number,
                                                          // and the largest offset of an object stream

// Object tables. Both counts decide the order in which objects and entries
// are written, so they are part of the output format.
inline constexpr uint32_t kObjectMapBuckets = 199999;  // sized for files of hundreds of thousands of objects
inline constexpr uint32_t kTextHashBuckets = 17;       // every dictionary and the type map

// The blocks that small objects are carved from (model/ObjectMemory.h): large
// enough that a repair of a million objects asks the system for some
// hundreds of them, small enough to waste little on a small document.
inline constexpr size_t kObjectPoolBlock = 256 * 1024;

// The scanner's input buffer.
inline constexpr size_t kInputInitialCapacity = 16384;  // bytes of the first buffer
inline constexpr size_t kInputMaxRead = 8192;           // most bytes asked of the source per read
inline constexpr size_t kInputEndMarkBytes = 2;         // room behind the capacity for the end mark
// Above this capacity the buffer grows by an eighth instead of doubling, so
// that a huge token cannot ask for twice the memory it needs.
inline constexpr size_t kInputDoublingLimit = 0x7FFFFFFF / 2;

// While the scanner skips white space, comments and junk, it asks whether to
// stop and reports progress at least once per this many bytes.
inline constexpr uint64_t kPollInterval = 64 * 1024;

// The bytes the scanner looks ahead to tell whether an object header ("N G
// obj") follows a line break or "endobj" inside a string or stream; a longer
// header is no boundary.
inline constexpr size_t kMaxBoundaryLookahead = 256;

// The object grammar's stack: top level takes three entries, each array
// level two and each dictionary level three, so 10000 allows nesting some
// 3000 levels deep; deeper objects are dropped.
inline constexpr int kParserInitialDepth = 200;
inline constexpr int kParserMaxDepth = 10000;

// Object streams: all object streams of one repair together inflate to at
// most kMaxInflateFactor bytes per byte of the source plus kInflateAllowance,
// so that decompression bombs - one, or many small ones - cannot exhaust
// memory.
inline constexpr uint64_t kMaxInflateFactor = 64;
inline constexpr uint64_t kInflateAllowance = uint64_t{16} << 20;  // 16 MiB
inline constexpr size_t kInflateOutputChunk = 65536;               // output room offered per inflate call

// The engine's own memory: a repair may grow the process by at most
// kMemoryBudgetFactor bytes per byte of text - the source, and what its
// object streams inflate to - plus kMemoryBudgetAllowance, and by no more
// than the system had room for, so that it ends with "Out of memory."
// before the system has to end the program. The densest sound text takes
// up to about 28 times its size (arrays of one-digit numbers), small
// dictionaries about 21 times, ten million objects of one integer each
// about four times. Measuring costs a system call, so it happens at every
// kMemoryCheckInterval-th object created.
inline constexpr uint64_t kMemoryBudgetFactor = 32;
inline constexpr uint64_t kMemoryBudgetAllowance = uint64_t{256} << 20;  // 256 MiB
inline constexpr uint32_t kMemoryCheckInterval = 4096;

// Stream data longer than this stays in the source file and is copied into
// the output when the stream is written, so that memory does not grow with
// the size of the document's images and pages.
inline constexpr size_t kMaxStreamDataInMemory = 64 * 1024;
inline constexpr size_t kSourceCopyChunk = 1024 * 1024;  // bytes read from the source per copy step

// Undoing a text-mode transfer's line-end conversion (parse/LineEndRepair.h):
// streams of at most kMaxLineEndStreamBytes are looked at; a compressed one
// whose carriage returns must be decided one by one is tried in at most
// kMaxLineEndVariants variants, and only when it has at most
// kMaxLineEndSearchBytes, so that the work stays bounded.
inline constexpr uint64_t kMaxLineEndStreamBytes = uint64_t{256} << 20;
inline constexpr size_t kMaxLineEndVariants = 64;
inline constexpr size_t kMaxLineEndSearchBytes = size_t{16} << 20;

// A cross-reference stream is read as a hint only when its stored data has
// at most this many bytes (several million entries), so that a damaged one
// that runs on to the end of the file is not read into memory.
inline constexpr uint64_t kMaxXRefStreamBytes = uint64_t{64} << 20;

// The repair report keeps the first this many entries of each of its lists
// (unreadable sectors, skipped regions, unresolved references, damaged
// pages) beside their full counts.
inline constexpr size_t kMaxReportItems = 1000;

// Writing.
inline constexpr size_t kOutputChunkSize = 64 * 1024;  // bytes handed to the output file at a time
// Basic objects up to this length go out together with their line end in a
// single write; longer ones (big strings) are written without copying.
inline constexpr size_t kShortDataLength = 256;

// Encrypted documents: the caller is asked for a password this many times
// at most, and offered a buffer of this many bytes for its UTF-8 text.
inline constexpr uint32_t kPasswordQuestions = 3;
inline constexpr size_t kPasswordCapacity = 1024;

// Output names: a repair tries this many numbers before it gives up on the
// temporary folder, where anyone may have taken names before it.
inline constexpr uint32_t kMaxTempNameTries = 10000;

// The header version: a text after "%PDF-" longer than this is no version.
inline constexpr size_t kMaxHeaderVersion = 32;

}  // namespace quillon::limits
