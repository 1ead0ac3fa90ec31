#pragma once

#include "kit/canvas.h"

/// Pictures of a character, painted from its figure at any size.
namespace tulvex::figures {

/// The face fills the box, and the body runs on below it. Clip first where that is not wanted.
void paintFace(art::Canvas& canvas, int id, art::Box box);
/// The whole figure, `height` pixels from its feet to the top of its head; hats and weapons reach further.
void paintFigure(art::Canvas& canvas, int id, art::Point feet, double height, bool fierce = false);

}  // namespace tulvex::figures
