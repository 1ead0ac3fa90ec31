#pragma once

#include "ui/scroll_view.h"

namespace tulvex::eqimp {

inline constexpr Box kListArea = Box::around({160, 335}, {300, 185});

/// The scrolling list in the lower part of the screen, where the heroes and the materials take turns.
inline Ref<ScrollView> makeGrid(Parent parent, size_t cells) {
  const size_t rows = (cells + 4) / 5;
  return parent->add<ScrollView>(ScrollOptions{.control = kListArea, .height = (static_cast<double>(rows) - 3) * 60});
}

inline Point cellCenter(size_t index) {
  const size_t row = index / 5;
  return {40 + 60.0 * (index % 5), 275 + 60.0 * row};
}

}  // namespace tulvex::eqimp
