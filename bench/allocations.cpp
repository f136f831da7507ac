// Counts every heap allocation of the benchmark program, so that a benchmark can show that a frame needs none.

#include "allocations.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace bench {
namespace {

// Constant-initialised, so allocations made by static constructors before main already find it
// ready. It only grows: freeing takes nothing off.
std::atomic<std::uint64_t> count{0};

// The count goes up before malloc is tried, so a request that ends in bad_alloc is counted too.
void* Allocate(std::size_t size) {
  // Relaxed is enough, because the number guards no other data; the addition is still atomic, so
  // no thread's request gets lost.
  count.fetch_add(1, std::memory_order_relaxed);
  // Zero bytes must still give a pointer of its own.
  if (void* memory = std::malloc(size == 0 ? 1 : size)) return memory;
  throw std::bad_alloc();
}

void* AllocateAligned(std::size_t size, std::align_val_t alignment) {
  count.fetch_add(1, std::memory_order_relaxed);
  // With alignment 16, 20 bytes become (20 + 15) / 16 * 16 = 32. Zero bytes would round to 0, so
  // one whole alignment is added and 16 are asked for.
  const auto align = static_cast<std::size_t>(alignment);
  // aligned_alloc wants a size that is a multiple of the alignment.
  if (void* memory = std::aligned_alloc(align, (size + align - 1) / align * align + (size == 0 ? align : 0))) {
    return memory;
  }
  throw std::bad_alloc();
}

}  // namespace

// A running total: to measure a stretch of code, read it before and after and subtract.
std::uint64_t Allocations() { return count.load(std::memory_order_relaxed); }

}  // namespace bench

void* operator new(std::size_t size) { return bench::Allocate(size); }
void* operator new[](std::size_t size) { return bench::Allocate(size); }
// The exception has to be caught here, since one that left a noexcept function would end the
// program.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  try {
    return bench::Allocate(size);
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
}
// Forwards to the single-object form, which does the counting, so one request still counts once.
void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept { return operator new(size, tag); }
void* operator new(std::size_t size, std::align_val_t alignment) { return bench::AllocateAligned(size, alignment); }
void* operator new[](std::size_t size, std::align_val_t alignment) { return bench::AllocateAligned(size, alignment); }
void* operator new(std::size_t size, std::align_val_t alignment, const std::nothrow_t&) noexcept {
  try {
    return bench::AllocateAligned(size, alignment);
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
}
void* operator new[](std::size_t size, std::align_val_t alignment, const std::nothrow_t& tag) noexcept {
  return operator new(size, alignment, tag);
}

// All forms of delete can end in free, because it takes memory from both malloc and aligned_alloc,
// and ignores null. A new allocator above would need its match here.
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete[](void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
void operator delete[](void* memory, std::size_t) noexcept { std::free(memory); }
void operator delete(void* memory, const std::nothrow_t&) noexcept { std::free(memory); }
void operator delete[](void* memory, const std::nothrow_t&) noexcept { std::free(memory); }
void operator delete(void* memory, std::align_val_t) noexcept { std::free(memory); }
void operator delete[](void* memory, std::align_val_t) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t, std::align_val_t) noexcept { std::free(memory); }
void operator delete[](void* memory, std::size_t, std::align_val_t) noexcept { std::free(memory); }
void operator delete(void* memory, std::align_val_t, const std::nothrow_t&) noexcept { std::free(memory); }
void operator delete[](void* memory, std::align_val_t, const std::nothrow_t&) noexcept { std::free(memory); }
