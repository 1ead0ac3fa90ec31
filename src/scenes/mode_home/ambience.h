#pragma once

#include <string>

#include "platform/random.h"
#include "ui/clip.h"

namespace tulvex::home {

class Town;

/// The path of one of the town's moving pictures.
std::string animPicture(const std::string& name);
/// Plays the pictures `name`1 to `name``count` without end, at half scale.
Ref<Clip> playLoop(Parent parent, const std::string& name, int count, int ticksPerPicture);
/// Plays pictures 1 to `count` in every fifth cycle, and the next `count` pictures in the other four.
void playWithRareVariant(Parent parent, const std::string& name, int count, Point at);

/// Starts the meteors, the thundercloud, the character by the mailbox and the particles.
void bringToLife(const Town& town, Random& random);

}  // namespace tulvex::home
