#pragma once

#include <string>
#include <vector>

#include "chara/library.h"
#include "core/files.h"
#include "platform/stage.h"

namespace tulvex::tools {

/// A stage that shows characters straight from the painted content, with no server and no download.
struct Showroom {
  Showroom();
  ~Showroom() { stage.clear(); }

  /// Every character that has a data set, by rising id.
  static std::vector<int> ids();

  Files files;
  chara::Library library{files};
  Stage stage;
};

/// Draws every figure into the file or, for an id other than 0, that figure's nine motions with their effects. Gives
/// the exit status: not 0 when a picture was missing. Throws std::runtime_error for data that is refused.
int drawContactSheet(const std::string& file, int id);

}  // namespace tulvex::tools
