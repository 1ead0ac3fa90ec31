/*
 * Draws repeatable numbers by advancing one 64-bit state; the secure functions ask the system
 * instead and share nothing with it.
 */
#include "platform/random.h"

#include <fmt/core.h>
#include <sys/random.h>

#include <cerrno>
#include <system_error>

namespace tulvex {

// SplitMix64.
uint64_t Random::next() {
  uint64_t z = state_ += 0x9e3779b97f4a7c15;
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9;
  z = (z ^ (z >> 27)) * 0x94d049bb133111eb;
  return z ^ (z >> 31);
}

int Random::between(int low, int high) {
  if (high <= low) return low;
  // Widened first, since high - low can overflow an int; for 3 to 5 the span is 3.
  const auto span = static_cast<uint64_t>(int64_t{high} - low + 1);
  return static_cast<int>(low + static_cast<int64_t>(next() % span));
}

// Keeps the top 53 bits, which a double holds exactly, so rounding never reaches 1.
double Random::unit() { return static_cast<double>(next() >> 11) * 0x1p-53; }

uint64_t secureRandom() {
  uint64_t value = 0;
  if (getentropy(&value, sizeof value) != 0)
    throw std::system_error(errno, std::generic_category(), "No random source");
  return value;
}

std::string secureUuid() {
  const uint64_t high = secureRandom(), low = secureRandom();
  // low >> 50 leaves 14 bits, so with 0x8000 the fourth group begins with 8 to B.
  return fmt::format("{:08X}-{:04X}-4{:03X}-{:04X}-{:012X}", high >> 32, (high >> 16) & 0xffff, high & 0xfff,
                     0x8000 | (low >> 50), low & 0xffffffffffff);
}

}  // namespace tulvex
