/*
 * Turns "a.png" into "a_en.png" for language "en"; "ja" keeps the path.
 */
#include "ui/ui.h"

#include "core/text.h"

namespace tulvex {

std::string Ui::localized(const std::string& path) const {
  return LangMaster == "ja" ? path : replaceAll(path, ".png", "_" + LangMaster + ".png");
}

}  // namespace tulvex
