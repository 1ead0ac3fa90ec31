#pragma once

#include <string>

namespace tulvex::dev {

class World;

/// Replaces a field of the app record from now on, as an operator does to close the game or demand an update.
void overrideAppField(World& world, const std::string& name, const std::string& value);

}  // namespace tulvex::dev
