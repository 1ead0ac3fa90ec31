#pragma once

#include <map>
#include <optional>
#include <string>

namespace tulvex {
class Files;
}

namespace tulvex::legacy::pex {

/// A particle emitter's description.
struct Emitter {
  std::map<std::string, double> values;  ///< "speed", "gravityx", "startColorRed", ...
  std::string textureName;
  std::string textureFileName;
};

/// Reads an emitter file from the resources; `texture` takes the place of the picture that it names.
std::optional<Emitter> load(const Files& files, const std::string& file, const std::string& texture = "");

}  // namespace tulvex::legacy::pex
