#pragma once

#include <cstddef>

namespace tulvex::tests {

/// While one lives, the allocations of this thread that ask for that many bytes or more fail as when memory runs out.
class FailingAllocations {
 public:
  explicit FailingAllocations(size_t from);
  ~FailingAllocations();
  FailingAllocations(const FailingAllocations&) = delete;
  FailingAllocations& operator=(const FailingAllocations&) = delete;

 private:
  size_t before_;
};

}  // namespace tulvex::tests
