/*
 * The binary interface of the Quillon repair engine (libQuillon.so).
 *
 * This header is the only border between the engine and its callers (the
 * workbench and the command line). It is self-contained, C-compatible and
 * shared verbatim by both sides.
 *
 * One call to RunRepair repairs one file on the calling thread. The caller
 * builds a RepairArgs record, XORs a copy of it byte by byte with ARGS_MASK
 * and passes a pointer to the masked copy. Everything the engine has to say
 * arrives through the callback while the call runs.
 */
#ifndef QUILLON_REPAIRAPI_H
#define QUILLON_REPAIRAPI_H

#include <stddef.h>
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

/* Byte that every byte of the argument record is XORed with, on both sides. */
#define ARGS_MASK 0x5A

/* Message codes passed as the first callback argument. */
#define CB_PROGRESS 1524    /* data: const uint8_t* percentage 0..100 */
#define CB_STARTED 1535     /* data: const char16_t* source path */
#define CB_LOG 1568         /* data: const char16_t* log line */
#define CB_OUTPUT_FILE 1569 /* data: const char16_t* path of the engine's output file */
#define CB_QUERY_STOP 1575  /* data: null; a non-zero result asks the engine to stop */
#define CB_ERROR 1579       /* data: const char16_t* error text */
#define CB_ALERT 1724       /* data: the text of the CB_ERROR just sent, for a message box */
#define CB_REPORT 1760      /* data: const char* the repair report, UTF-8 JSON (docs/repair-report.md);
                               sent once before CB_OUTPUT_FILE, and when a failure ends the
                               repair after reading began; callers may ignore it */

/*
 * Called on the thread that called RunRepair, inside that call. Text payloads
 * are NUL-terminated UTF-16 owned by the engine and valid only during the call.
 * The result is read only for CB_QUERY_STOP.
 */
typedef int32_t (*RepairCallback)(int32_t code, const void* data, void* user);

#pragma pack(push, 1)
/* Repair options, packed: the version index starts at byte 6, unaligned. */
typedef struct RepairOptionsStruct {
  uint32_t reserved;    /* callers write 0; not interpreted */
  uint16_t langId;      /* Windows language id of the engine's messages */
  int32_t versionIndex; /* 0..7 selects "1.0".."1.7" when the source has no
                           readable header; any other value selects "1.4" */
} RepairOptionsStruct;
#pragma pack(pop)

/* The argument record: six pointer-sized fields, masked as a whole. */
typedef struct RepairArgs {
  const char16_t* sourcePath;         /* damaged file to repair */
  const RepairOptionsStruct* options; /* may be null: English, "1.4" */
  uintptr_t reserved;                 /* callers pass 0; never read */
  const char16_t* destinationPath;    /* the user's chosen destination; the
                                         engine never reads it */
  RepairCallback callback;            /* may be null */
  void* user;                         /* passed back to every callback */
} RepairArgs;

#define QUILLON_EXPORT __attribute__((visibility("default")))

/* Returns 1 when the file reported with CB_OUTPUT_FILE holds a complete
   document, 0 otherwise. pMaskedArgs points to a masked RepairArgs copy. */
QUILLON_EXPORT int32_t RunRepair(const void* pMaskedArgs);

#ifdef __cplusplus
} /* extern "C" */

static_assert(sizeof(RepairOptionsStruct) == 10, "options record is 10 bytes");
static_assert(offsetof(RepairOptionsStruct, langId) == 4, "language id at byte 4");
static_assert(offsetof(RepairOptionsStruct, versionIndex) == 6, "version index at byte 6");
static_assert(sizeof(RepairArgs) == 6 * sizeof(void*), "six pointer-sized fields");
static_assert(offsetof(RepairArgs, options) == 1 * sizeof(void*), "options field");
static_assert(offsetof(RepairArgs, reserved) == 2 * sizeof(void*), "reserved field");
static_assert(offsetof(RepairArgs, destinationPath) == 3 * sizeof(void*), "destination field");
static_assert(offsetof(RepairArgs, callback) == 4 * sizeof(void*), "callback field");
static_assert(offsetof(RepairArgs, user) == 5 * sizeof(void*), "user field");
#else
_Static_assert(sizeof(RepairOptionsStruct) == 10, "options record is 10 bytes");
_Static_assert(sizeof(RepairArgs) == 6 * sizeof(void*), "six pointer-sized fields");
#endif

#endif /* QUILLON_REPAIRAPI_H */
