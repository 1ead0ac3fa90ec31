#pragma once

#include <string>

namespace tulvex {

/// Whether a picture file decodes whole, as it would be drawn.
bool pictureDecodes(const std::string& file);

/// Whether a sound file opens and its samples read without a fault, as it would be played: up to a bound of samples,
/// past which a long piece of music is taken on what was read. Its memory does not grow with the file.
bool soundDecodes(const std::string& file);

}  // namespace tulvex
