/*
 * Moves the sheet's opacity one step per fadePlay() after setFade(), and fadeStop() jumps to the
 * end value.
 */
#include "app/fade.h"

#include <algorithm>

namespace tulvex {

Fade::Fade(Parent layer) : sheet_(newRect(layer, 0, 0, kScreenWidth, kScreenHeight)) {}

void Fade::setFade(double from, double to, int count) {
  if (cased == State::Fade) return;
  sheet_->alpha = from;
  end_alpha = to;
  add_alpha = (from - to) / count;
  alpha_cnt = count;
  cased = State::Fade;
}

void Fade::fadePlay() {
  if (cased != State::Fade) return;
  if (alpha_cnt < 0) {
    cased = State::Complete;
  } else {
    // From 1 to 0 with a count of 4, five calls give 1, 0.75, 0.5, 0.25 and 0, and the sixth sets
    // Complete.
    sheet_->alpha = std::clamp(end_alpha + add_alpha * alpha_cnt--, 0.0, 1.0);
  }
}

void Fade::fadeStop() {
  if (cased == State::Stop) return;
  cased = State::Stop;
  sheet_->alpha = end_alpha;
  alpha_cnt = 0;
}

}  // namespace tulvex
