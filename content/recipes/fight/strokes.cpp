/*
 * Builds the effect strokes as closures that paint one moment of an animation for a phase t, and
 * writes a stroke out as a run of numbered pictures. Each factory returns a lambda that captures
 * its colour by value, so the stroke may outlive the call that made it. paintClip turns picture
 * numbers into phases and hands the stroke a canvas for each. Most strokes then draw through
 * inSquare, whose coordinates run from -50 to 50 whatever the canvas measures, and fleeting wraps
 * another stroke to control its opacity.
 */
#include "recipes/fight/strokes.h"

#include <cmath>

#include "kit/look.h"
#include "kit/random.h"

namespace tulvex::art {
namespace {

double pulse(double t) { return std::sin(2 * kPi * t); }

/// Runs `paint` in a square of side 100 around the origin, stretched over the canvas.
void inSquare(Canvas& c, const std::function<void()>& paint) {
  c.transformed({.at = c.center(), .scaleX = c.width() / 100.0, .scaleY = c.height() / 100.0}, paint);
}

}  // namespace

void paintClip(Studio& studio, const std::string& stem, int first, int last, int width, int height,
               const Stroke& stroke) {
  for (int n = first; n <= last; ++n) {
    // Phases are taken from the middle of equal slices, so t stays clear of both 0 and 1. Four
    // pictures get 0.125, 0.375, 0.625 and 0.875.
    const double t = (n - first + 0.5) / (last - first + 1);
    studio.picture(stem + (n == 0 ? "" : std::to_string(n)) + ".png", width, height, [&](Canvas& c) { stroke(c, t); });
  }
}

Stroke fleeting(Stroke stroke) {
  // The smallest value wins: opacity is 0.8 at t = 0.1, full from 0.14 to two thirds, and back to
  // 0.3 at t = 0.9.
  return [=](Canvas& c, double t) { c.faded(std::min({1.0, 0.3 + t * 5, (1 - t) * 3}), [&] { stroke(c, t); }); };
}

Stroke orb(Color color) {
  return [=](Canvas& c, double t) {
    inSquare(c, [&] {
      c.glow({}, 46 + 4 * pulse(t), color);
      c.fill(circle({}, 22), radial(kWhite, color));
      for (int i = 0; i < 3; ++i) sparkle(c, polar({}, 34, 120 * (i + t)), 12, color.lighter(0.7));
    });
  };
}

Stroke burst(Color color) {
  return fleeting([=](Canvas& c, double t) {
    inSquare(c, [&] {
      const double reach = 22 + 26 * std::sqrt(t);
      c.glow({}, reach, color);
      c.fill(star({}, reach * 0.95, reach * 0.5, 9), radial({{0, kWhite}, {0.45, color.lighter(0.5)}, {1, color}}));
      for (int i = 0; i < 8; ++i) c.fill(circle(polar({}, 18 + 28 * t, 45 * i + 20), 4 * (1 - t)), color.lighter(0.6));
    });
  });
}

Stroke ward(Color color) {
  return [=](Canvas& c, double t) {
    inSquare(c, [&] {
      const Path shell = Path().move({-44, -46}).quad({50, 0}, {-44, 46}).quad({-8, 0}, {-44, -46}).close();
      c.shape(shell, horizontal(color.alpha(0.1), color.alpha(0.6 + 0.15 * pulse(t))), color.lighter(0.6), 2);
      sparkle(c, {-4 - 30 * std::pow(2 * t - 1, 2), -38 + 76 * t}, 9, kWhite);
    });
  };
}

Stroke risingSparks(Color color) {
  return fleeting([=](Canvas& c, double t) {
    inSquare(c, [&] {
      c.glow({0, 10}, 38, color.alpha(0.5));
      c.stroke(ellipse({0, 38 - 50 * t}, 34, 8), color.lighter(0.4).alpha(1 - t), 3);
      // The fixed seed gives each picture the same nine sparks, so they rise instead of jumping
      // about. The order of the draws below is part of that.
      Random random(7);
      for (int i = 0; i < 9; ++i) {
        const Point start{random.between(-36, 36), random.between(0, 40)};
        sparkle(c, start - Point{0, 40 * t}, random.between(6, 11), color.lighter(0.6));
      }
    });
  });
}

Stroke flames(Color color) {
  return [=](Canvas& c, double t) {
    c.faded(0.85, [&] {
      flame(c, c.box().part(0, 0.4, 0.45, 0.6), t + 0.3, color);
      flame(c, c.box().part(0.55, 0.35, 0.45, 0.65), t + 0.6, color);
      flame(c, c.box().part(0.25, 0.05, 0.5, 0.95), t, color);
    });
  };
}

}  // namespace tulvex::art
