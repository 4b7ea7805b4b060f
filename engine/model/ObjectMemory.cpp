#include "model/ObjectMemory.h"

#include <array>
#include <cstdlib>
#include <new>

#include "io/Limits.h"

namespace quillon {

#if !defined(QUILLON_SANITIZE)

namespace {

// Size classes 8 bytes apart: pooled classes need no more than a pointer's
// alignment, and the finer steps leave less unused at the end of each
// object.
constexpr size_t kGranule = kPooledAlignment;
constexpr size_t kClasses = kMaxPooledSize / kGranule;

size_t ClassOf(size_t nBytes) { return nBytes == 0 ? 0 : (nBytes - 1) / kGranule; }

class CObjectPool {
 public:
  constexpr CObjectPool() = default;
  CObjectPool(const CObjectPool&) = delete;
  CObjectPool& operator=(const CObjectPool&) = delete;
  ~CObjectPool() {
    // Blocks whose objects outlive the process's static objects are left to them.
    if (m_nLive == 0) ReleaseBlocks(/*bKeepOne=*/false);
  }

  void* Allocate(size_t nClass) {
    ++m_nLive;
    if (CFree* pFree = m_free[nClass]) {
      m_free[nClass] = pFree->pNext;
      return pFree;
    }
    const size_t nBytes = (nClass + 1) * kGranule;
    if (m_pNext == nullptr || static_cast<size_t>(m_pEnd - m_pNext) < nBytes) NewBlock();
    void* pBlock = m_pNext;
    m_pNext += nBytes;
    return pBlock;
  }

  void Free(void* pBlock, size_t nClass) noexcept {
    auto* pFree = static_cast<CFree*>(pBlock);
    pFree->pNext = m_free[nClass];
    m_free[nClass] = pFree;
    if (--m_nLive == 0) ReleaseBlocks(/*bKeepOne=*/true);
  }

 private:
  struct CFree {
    CFree* pNext;
  };
  // Every block begins with the link to the block allocated before it.
  struct CBlock {
    CBlock* pPrevious;
  };
  static constexpr size_t kHeader = (sizeof(CBlock) + kGranule - 1) / kGranule * kGranule;

  void NewBlock() {
    auto* pBlock = static_cast<CBlock*>(std::malloc(limits::kObjectPoolBlock));
    if (pBlock == nullptr) {
      --m_nLive;
      throw std::bad_alloc();
    }
    pBlock->pPrevious = m_pBlocks;
    m_pBlocks = pBlock;
    m_pNext = reinterpret_cast<char*>(pBlock) + kHeader;
    m_pEnd = reinterpret_cast<char*>(pBlock) + limits::kObjectPoolBlock;
  }

  void ReleaseBlocks(bool bKeepOne) noexcept {
    CBlock* pKept = bKeepOne ? m_pBlocks : nullptr;
    for (CBlock* p = bKeepOne && m_pBlocks != nullptr ? m_pBlocks->pPrevious : m_pBlocks; p != nullptr;) {
      CBlock* pPrevious = p->pPrevious;
      std::free(p);
      p = pPrevious;
    }
    m_free.fill(nullptr);
    m_pBlocks = pKept;
    if (pKept != nullptr) {
      pKept->pPrevious = nullptr;
      m_pNext = reinterpret_cast<char*>(pKept) + kHeader;
      m_pEnd = reinterpret_cast<char*>(pKept) + limits::kObjectPoolBlock;
    } else {
      m_pNext = m_pEnd = nullptr;
    }
  }

  std::array<CFree*, kClasses> m_free{};
  CBlock* m_pBlocks = nullptr;
  char* m_pNext = nullptr;
  char* m_pEnd = nullptr;
  size_t m_nLive = 0;
};

// Constant-initialised, so that it is ready before any other static object
// of the engine could ask for memory.
constinit CObjectPool g_pool;

}  // namespace

void* AllocateObjectMemory(size_t nBytes) {
  if (nBytes > kMaxPooledSize) return ::operator new(nBytes);
  return g_pool.Allocate(ClassOf(nBytes));
}

void FreeObjectMemory(void* pBlock, size_t nBytes) noexcept {
  if (pBlock == nullptr) return;
  if (nBytes > kMaxPooledSize) {
    ::operator delete(pBlock);
    return;
  }
  g_pool.Free(pBlock, ClassOf(nBytes));
}

#else

void* AllocateObjectMemory(size_t nBytes) { return ::operator new(nBytes); }
void FreeObjectMemory(void* pBlock, size_t) noexcept { ::operator delete(pBlock); }

#endif

}  // namespace quillon
