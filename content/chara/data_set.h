#pragma once

#include "chara/character.h"
#include "kit/palette.h"
#include "kit/recipe.h"

namespace tulvex::figures {

/// The rig, the motions and the pictures of the parts.
void makeFigure(art::Studio& studio, const Character& character);
/// The effect lists, the timelines and the pictures of the sprites.
void makeEffects(art::Studio& studio, const Character& character);

/// Like `Studio::picture`, in few colours: the characters have thousands of pictures, and every client fetches them
/// all.
inline void smallPicture(art::Studio& studio, const std::string& path, int width, int height,
                         const std::function<void(art::Canvas&)>& paint) {
  art::Canvas canvas(width, height);
  paint(canvas);
  studio.file(path, art::indexedPng(canvas));
}

/// Where the client looks for one of the character's data files.
inline std::string dataFile(const Character& character, const std::string& kind) {
  return "data/chara/" + std::to_string(character.id) + "/" + kind + ".json";
}

inline std::string pictureFile(const Character& character, const std::string& stem, size_t number) {
  return character.folder() + stem + (number == 0 ? "" : std::to_string(number)) + ".png";
}

}  // namespace tulvex::figures
