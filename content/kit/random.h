#pragma once

#include <cstdint>
#include <string_view>

namespace tulvex::art {

/// FNV-1a, continued from `hash`.
constexpr std::uint64_t hashOf(std::string_view bytes, std::uint64_t hash = 14695981039346656037ull) {
  for (unsigned char byte : bytes) hash = (hash ^ byte) * 1099511628211ull;
  return hash;
}

/// Random numbers that are the same on every machine.
class Random {
 public:
  explicit Random(std::uint64_t seed) : state_(seed) {}
  explicit Random(std::string_view seed) : state_(hashOf(seed)) {}

  /// From 0 up to but not including 1.
  double unit() {
    std::uint64_t z = state_ += 0x9e3779b97f4a7c15ull;
    z = (z ^ z >> 30) * 0xbf58476d1ce4e5b9ull;
    z = (z ^ z >> 27) * 0x94d049bb133111ebull;
    return static_cast<double>((z ^ z >> 31) >> 11) / 9007199254740992.0;
  }
  double between(double low, double high) { return low + (high - low) * unit(); }
  int below(int limit) { return static_cast<int>(unit() * limit); }

 private:
  std::uint64_t state_;
};

}  // namespace tulvex::art
