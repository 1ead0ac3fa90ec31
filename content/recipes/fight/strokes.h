// The shapes that the fight's clips are made of. Each fills its canvas, at a phase `t` from 0 up to 1.
#pragma once

#include "kit/recipe.h"

namespace tulvex::art {

using Stroke = std::function<void(Canvas&, double t)>;

/// Paints the pictures stem + n + ".png" for n from `first` to `last`, where 0 is left out of the name.
void paintClip(Studio& studio, const std::string& stem, int first, int last, int width, int height,
               const Stroke& stroke);

/// Comes quickly and fades toward the end, for a clip that plays once.
Stroke fleeting(Stroke stroke);

Stroke orb(Color color);
Stroke burst(Color color);
/// A shell of light that is open to the left.
Stroke ward(Color color);
Stroke risingSparks(Color color);
Stroke flames(Color color);

}  // namespace tulvex::art
