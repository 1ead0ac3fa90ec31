/*
 * Finds an easing by its name and computes its curve. Only the "in" form of each family is written
 * out; `eased` mirrors it for "out" and joins two halves for "inOut". Names and values meet
 * through the order of the tables, which must match `Family` and the cases in `eased`.
 */
#include <array>
#include <cmath>
#include <numbers>

#include "platform/tween.h"

namespace tulvex {
namespace {

// In the order of `Ease`, where each family has its in, out and in-out form.
enum class Family { Quad, Cubic, Quart, Quint, Sine, Expo, Circ, Back, Elastic, Bounce };

double bounceOut(double t) {
  // Since 7.5625 is 2.75 squared, each arc reaches 1 where the next begins: at t = 2 / 2.75 the
  // second gives 0.25 + 0.75 and the third 0.0625 + 0.9375.
  const auto arc = [t](double center, double floor) { return 7.5625 * std::pow(t - center / 2.75, 2) + floor; };
  if (t < 1 / 2.75) return arc(0, 0);
  if (t < 2 / 2.75) return arc(1.5, 0.75);
  if (t < 2.5 / 2.75) return arc(2.25, 0.9375);
  return arc(2.625, 0.984375);
}

double easeIn(Family family, double t) {
  using std::numbers::pi;
  // Pins both ends: Expo would start at about 0.001, and Circ has no root past 1.
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  switch (family) {
    case Family::Quad: return t * t;
    case Family::Cubic: return t * t * t;
    case Family::Quart: return t * t * t * t;
    case Family::Quint: return t * t * t * t * t;
    case Family::Sine: return 1 - std::cos(t * pi / 2);
    case Family::Expo: return std::pow(2, 10 * (t - 1));
    case Family::Circ: return 1 - std::sqrt(1 - t * t);
    case Family::Back: return t * t * (2.70158 * t - 1.70158);
    case Family::Elastic: return -std::pow(2, 10 * (t - 1)) * std::sin((t - 1.075) * 2 * pi / 0.3);
    case Family::Bounce: return 1 - bounceOut(1 - t);
  }
  return t;
}

constexpr std::array<std::string_view, 10> kFamilies{"Quad", "Cubic", "Quart", "Quint",   "Sine",
                                                    "Expo", "Circ",  "Back",  "Elastic", "Bounce"};
constexpr std::array<std::string_view, 3> kForms{"in", "out", "inOut"};

}  // namespace

std::optional<Ease> easeNamed(std::string_view name) {
  if (name.starts_with("easing.")) name.remove_prefix(7);
  if (name == "linear") return Ease::Linear;
  for (size_t family = 0; family < kFamilies.size(); ++family) {
    for (size_t form = 0; form < kForms.size(); ++form) {
      const std::string_view prefix = kForms[form];
      // The length must match too, or "inOutQuad" would pass as "in" with "Quad".
      if (name.size() == prefix.size() + kFamilies[family].size() && name.starts_with(prefix) &&
          name.ends_with(kFamilies[family])) {
        // "outCubic" gives 1 + 1 * 3 + 1 = 5, which `eased` takes apart again as 4 / 3 = 1 and 4 %
        // 3 = 1.
        return static_cast<Ease>(1 + family * kForms.size() + form);
      }
    }
  }
  return std::nullopt;
}

double eased(Ease ease, double t) {
  if (ease == Ease::Linear) return t;
  const int index = static_cast<int>(ease) - 1;
  const auto family = static_cast<Family>(index / 3);
  switch (index % 3) {
    case 0: return easeIn(family, t);
    case 1: return 1 - easeIn(family, 1 - t);
    default: return t < 0.5 ? easeIn(family, 2 * t) / 2 : 1 - easeIn(family, 2 - 2 * t) / 2;
  }
}

}  // namespace tulvex
