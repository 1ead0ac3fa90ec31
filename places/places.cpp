/*
 * Hands out paths that are fixed by macros at compile time; a string is built on the first call
 * and kept until the program ends.
 */
#include "places.h"

namespace tulvex::places {

const std::string& data() {
  static const std::string folder = TULVEX_DATA_DIR;
  return folder;
}

const std::string& content() {
  static const std::string folder = TULVEX_CONTENT_DIR;
  return folder;
}

const std::string& plays() {
  static const std::string folder = TULVEX_PLAY_DIR;
  return folder;
}

const std::string& driver() {
  static const std::string program = TULVEX_DRIVER;
  return program;
}

}  // namespace tulvex::places
