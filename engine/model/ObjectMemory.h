// Memory for a repair's many small objects - PDF objects, their entries and
// elements, the tables' nodes.
//
// Requests up to kMaxPooledSize bytes come from size classes 8 bytes apart,
// carved from large blocks and kept on free lists, so that creating and
// deleting an object costs a few instructions instead of a trip through the
// system heap, and freeing hundreds of thousands of objects at the end of a
// repair does not make the heap sort its bins. When the last pooled request
// is freed - at the end of every repair - the blocks go back to the system
// at once, but for one kept for the next repair. Larger requests go to the
// system heap. The pool is the process's, like the engine's other
// process-wide values: one repair at a time per process.
//
// Sanitizer builds bypass the pool, so that every object is a heap block of
// its own that the sanitizer can watch.
#pragma once

#include <cstddef>
#include <memory>
#include <vector>

namespace quillon {

inline constexpr size_t kMaxPooledSize = 256;
// What pooled memory is aligned to.
inline constexpr size_t kPooledAlignment = 8;

// Throws std::bad_alloc when memory is exhausted.
void* AllocateObjectMemory(size_t nBytes);
// nBytes must be what was asked of AllocateObjectMemory.
void FreeObjectMemory(void* pBlock, size_t nBytes) noexcept;

// A standard allocator over the pool; all of them are interchangeable.
template <class T>
struct CPoolAllocator {
  using value_type = T;
  CPoolAllocator() = default;
  template <class U>
  explicit(false) CPoolAllocator(const CPoolAllocator<U>&) noexcept {}
  T* allocate(size_t n) {
    static_assert(alignof(T) <= kPooledAlignment);
    return static_cast<T*>(AllocateObjectMemory(n * sizeof(T)));
  }
  void deallocate(T* p, size_t n) noexcept { FreeObjectMemory(p, n * sizeof(T)); }
  template <class U>
  friend bool operator==(const CPoolAllocator&, const CPoolAllocator<U>&) noexcept {
    return true;
  }
};

// A base that gives a class the pool's new and delete. Deleting through a
// base with a virtual destructor passes the size of the object's own class.
struct CPooled {
  // Pooled classes are of no stricter alignment than kPooledAlignment.
  static void* operator new(size_t nBytes) { return AllocateObjectMemory(nBytes); }
  static void operator delete(void* pBlock, size_t nBytes) noexcept { FreeObjectMemory(pBlock, nBytes); }
};

// Byte sequences in pooled memory.
using CPooledBytes = std::vector<uint8_t, CPoolAllocator<uint8_t>>;

}  // namespace quillon
