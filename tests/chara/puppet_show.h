/*
 * Lets a test write a character's files as strings and play the figure made from them. The library
 * reads the `files` map when it loads a character, so changes to the map come first, then `build`,
 * then `tick` or `playTo` to move the figure on.
 */
#pragma once

#include <gtest/gtest.h>

#include "chara/figure.h"
#include "chara/library.h"
#include "platform/stage.h"
#include "tools/contact_sheet.h"

namespace tulvex::tests {

/// A stage for a small character 1 written out in a test. It borrows painted pictures: the part "firing" has nine.
struct PuppetShow : testing::Test {
  static constexpr auto kRig = R"({"path": "108_Tank", "layer": [
    {"name": "firing", "groupParams": {"x": 10, "y": -93, "p": 2}, "imgParams": {"x": 0, "y": 0}},
    {"name": "ball", "groupParams": {"x": -2, "y": -63, "p": 0}, "imgParams": {"x": 0, "y": 0}}]})";
  static constexpr auto kIdle =
      R"("idle": {"loop": 1, "keyframe": {"1": {"index": 1, "parts": {}}, "99": {"index": 99}}})";

  std::map<std::string, std::string> files{{"c_data", kRig}, {"m_data", std::string("{") + kIdle + "}"}};
  // Cuts off the folder and the ending, so data/chara/1/c_data.json finds "c_data". A name that is
  // not in the map reads as an empty text.
  chara::Library library{[this](const std::string& path) {
    const size_t start = std::string("data/chara/1/").size();
    return files[path.substr(start, path.size() - start - std::string(".json").size())];
  }};
  // Must stand before `layer`, which is made from its stage.
  tools::Showroom room;
  Ref<Group> layer = room.stage.content->addGroup();
  Ref<chara::Figure> figure;

  /// Builds the figure with these motions beside a plain idle.
  void build(const std::string& motions) {
    files["m_data"] = std::string("{") + kIdle + "," + motions + "}";
    ASSERT_EQ(library.character(1).refusal, "");
    figure = layer->add<chara::Figure>(library.character(1));
  }

  void tick(int ticks = 1) {
    for (int i = 0; i < ticks; ++i) chara::mainLoopFunc(*layer);
  }

  void playTo(int frame) {
    for (int ticks = 0; figure->frame() != frame; ++ticks, tick()) ASSERT_LT(ticks, 500) << "never at " << frame;
  }

  static std::string fileOf(const Image& image) {
    // In a name without a slash, npos + 1 wraps to 0 and the whole name stays.
    return image.picture ? image.picture->name().substr(image.picture->name().rfind('/') + 1) : "";
  }
};

}  // namespace tulvex::tests
