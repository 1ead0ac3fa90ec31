#pragma once

#include <cstdint>
#include <string>

namespace tulvex {

/// A small seeded generator that gives the same numbers on every machine.
class Random {
 public:
  explicit Random(uint64_t seed) : state_(seed) {}

  uint64_t next();
  /// A whole number from low to high, both included.
  int between(int low, int high);
  /// From 0 up to, but not including, 1.
  double unit();

 private:
  uint64_t state_;
};

/// From the system's cryptographic source.
uint64_t secureRandom();
/// A version-4 UUID in upper case, from the same source.
std::string secureUuid();

}  // namespace tulvex
