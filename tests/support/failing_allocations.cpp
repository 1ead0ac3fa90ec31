/*
 * Replaces the program's global operator new and delete so that a test can make large allocations
 * fail on its own thread. Each new shown here goes through one function that compares the size
 * with a thread-local limit, which FailingAllocations sets and puts back.
 */
#include "tests/support/failing_allocations.h"

#include <cstdint>
#include <cstdlib>
#include <new>

namespace {

thread_local size_t failingFrom = SIZE_MAX;

// malloc(0) may return null, which would look like a failure, so a size of 0 becomes 1.
void* allocate(size_t size) noexcept { return size >= failingFrom ? nullptr : std::malloc(size > 0 ? size : 1); }

void* allocateOrThrow(size_t size) {
  if (void* memory = allocate(size)) return memory;
  throw std::bad_alloc();
}

}  // namespace

// Every form that the aligned ones do not take, so that each allocation is freed by its own kind.
void* operator new(size_t size) { return allocateOrThrow(size); }
void* operator new[](size_t size) { return allocateOrThrow(size); }
void* operator new(size_t size, const std::nothrow_t&) noexcept { return allocate(size); }
void* operator new[](size_t size, const std::nothrow_t&) noexcept { return allocate(size); }
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete[](void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, size_t) noexcept { std::free(memory); }
void operator delete[](void* memory, size_t) noexcept { std::free(memory); }
void operator delete(void* memory, const std::nothrow_t&) noexcept { std::free(memory); }
void operator delete[](void* memory, const std::nothrow_t&) noexcept { std::free(memory); }

namespace tulvex::tests {

// Keeps the limit it found, so nested guards work if they end in reverse order on the same thread.
FailingAllocations::FailingAllocations(size_t from) : before_(failingFrom) { failingFrom = from; }
FailingAllocations::~FailingAllocations() { failingFrom = before_; }

}  // namespace tulvex::tests
