/*
 * Turns the JSON text of a story into the steps that the player runs. parseStory gives each entry
 * of the list to readStep, which in turn passes the entries of each command list to the small
 * reader for that command. Nothing here reports an error: a missing value takes a default or stays
 * unset.
 */
#include "menus/story_script.h"

#include "core/json.h"

namespace tulvex {
namespace {

constexpr double kDefaultTweenMs = 1000;

// The long key wins whenever it is present, and the short one is read only in its absence.
Json either(const Json& entry, const char* key, const char* shortKey) {
  return entry[key].present() ? entry[key] : entry[shortKey];
}

std::string nameOf(const Json& entry) { return entry["name"].toText(""); }

std::optional<Tween> readParams(const Json& entry) {
  const Json params = either(entry, "params", "p");
  // No parameters at all differ from an empty object, which still gives a linear tween of 1000 ms
  // without targets.
  if (!params.isContainer()) return std::nullopt;
  return Tween{.time = params["time"].toDouble(kDefaultTweenMs),
               .delay = params["delay"].toDouble(0),
               .x = params["x"].maybeDouble(),
               .y = params["y"].maybeDouble(),
               .xScale = params["xScale"].maybeDouble(),
               .yScale = params["yScale"].maybeDouble(),
               .rotation = params["rotation"].maybeDouble(),
               .alpha = params["alpha"].maybeDouble(),
               .ease = easeNamed(params["transition"].toText("")).value_or(Ease::Linear)};
}

StoryStep::NewImage readImage(const Json& entry) {
  return {nameOf(entry), entry["file"].toText(""), readParams(entry)};
}

StoryStep::Tint readTint(const Json& entry) {
  std::vector<Json> parts = entry["params"].items();
  // Makes the four indexes below valid for a list of any length. With [255, 0], blue and alpha
  // come from empty values and so read as 255; a fifth number is dropped.
  parts.resize(4);
  return {nameOf(entry),
          {parts[0].toDouble(255), parts[1].toDouble(255), parts[2].toDouble(255), parts[3].toDouble(255)}};
}

StoryStep::Motion readMotion(const Json& entry) {
  return {nameOf(entry), readParams(entry), either(entry, "macro", "m").toText("")};
}

StoryStep::Tail readTail(const Json& entry) { return {entry["x"].maybeDouble(), nameOf(entry)}; }

StoryStep readStep(const Json& step) {
  return {.bgm = step["bgm"].maybeText(),
          .del = step["del"].list(nameOf),
          .newimg = step["newimg"].list(readImage),
          .color = step["color"].list(readTint),
          .transition = step["transition"].list(readMotion),
          .pos = step["pos"].list(readTail),
          .text = step["text"].toText(" "),
          .automatic = step["auto"].present() && step["auto"].dump() != "false"};
}

}  // namespace

std::vector<StoryStep> parseStory(const std::string& data) { return Json::parse(data).list(readStep); }

}  // namespace tulvex
