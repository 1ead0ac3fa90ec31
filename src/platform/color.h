#pragma once

namespace tulvex {

/// A colour with components from 0 to 255.
struct Color {
  double r = 255, g = 255, b = 255, a = 255;
  bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{255, 255, 255, 255};
inline constexpr Color kBlack{0, 0, 0, 255};
/// Too faint to see, yet solid to a finger.
inline constexpr Color kInvisible{0, 0, 0, 1};

}  // namespace tulvex
