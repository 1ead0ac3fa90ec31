#pragma once

#include <string>

#include "kit/canvas.h"

namespace tulvex::art {

/// The bytes of a PNG file of at most 256 colours: about a third the size of `Canvas::png`, and hard to tell from it
/// unless the picture is mostly long gradients.
std::string indexedPng(const Canvas& canvas);

}  // namespace tulvex::art
