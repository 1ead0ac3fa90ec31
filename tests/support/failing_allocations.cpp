#include "tests/support/failing_allocations.h"

#include <cstdint>
#include <cstdlib>
#include <new>

namespace {

thread_local size_t failingFrom = SIZE_MAX;

}  // namespace

void* operator new(size_t size) {
  if (size >= failingFrom) throw std::bad_alloc();
  if (void* memory = std::malloc(size > 0 ? size : 1)) return memory;
  throw std::bad_alloc();
}

void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, size_t) noexcept { std::free(memory); }

namespace tulvex::tests {

FailingAllocations::FailingAllocations(size_t from) : before_(failingFrom) { failingFrom = from; }
FailingAllocations::~FailingAllocations() { failingFrom = before_; }

}  // namespace tulvex::tests
