#include <fmt/core.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <set>
#include <stdexcept>

#include "chara/data_set.h"
#include "chara/sprites.h"

namespace tulvex::figures {
namespace {

using nlohmann::json;

int lastFrameOf(const Track& track, const Show& show) { return track.to == 0 ? show.end : track.to; }

int stillCount(const Track& track) { return track.stills->second - track.stills->first + 1; }

/// The frames at which something happens, and then more in the widest gaps until there are as many as asked for.
std::set<int> keyFrames(const Show& show) {
  std::set<int> frames{1, show.end};
  for (const Track& track : show.tracks) {
    const int last = lastFrameOf(track, show), steps = track.stills ? stillCount(track) : 1;
    for (int step = 0; step <= steps; ++step) frames.insert(track.from + (last - track.from) * step / steps);
  }
  while (std::ssize(frames) < show.keys) {
    std::pair<int, int> widest;
    for (auto from = frames.begin(), to = std::next(from); to != frames.end(); ++from, ++to) {
      if (*to - *from > widest.second - widest.first) widest = {*from, *to};
    }
    if (!frames.insert((widest.first + widest.second) / 2).second) break;
  }
  return frames;
}

json trackState(const Character& character, const Show& show, size_t id, int frame) {
  const Track& track = show.tracks[id - 1];
  const int span = std::max(1, lastFrameOf(track, show) - track.from), age = frame - track.from;
  const Point at = track.at + (track.toward.value_or(track.at) - track.at) * (static_cast<double>(age) / span);
  int first = 0, last = character.lastPicture(track.stem);
  if (track.stills) first = last = std::min(track.stills->second, track.stills->first + age * stillCount(track) / span);
  return {{"sID", id},
          {"tname", fmt::format("new{}", id)},
          {"baseImg", track.stem},
          {"AnimMin", first},
          {"AnimMax", last},
          {"AnimSpd", track.period},
          {"x", at.x},
          {"y", at.y},
          {"xScale", track.scale},
          {"yScale", std::abs(track.scale)},
          {"rotation", track.turn},
          {"delFlag", frame == track.to ? 1 : 0},
          {"movFlag", 0}};
}

json timelineOf(const Character& character, const Show& show) {
  const std::set<int> frames = keyFrames(show);
  if (*frames.rbegin() != show.end || (show.keys != 0 && std::ssize(frames) != show.keys)) {
    throw std::runtime_error(
        fmt::format("the tracks of character {} do not fit {} keys up to frame {}", character.id, show.keys, show.end));
  }
  json timeline{{"keylist", frames},
                {"IDmax", std::max(show.idMax, static_cast<int>(show.tracks.size()) + 1)},
                {"Anim", {{"speed", 10}, {"moveList", json::object()}, {"isPlay", 0}}}};
  for (const int frame : frames) {
    json tracks = json::object();
    for (size_t id = 1; id <= show.tracks.size(); ++id) {
      const Track& track = show.tracks[id - 1];
      if (frame >= track.from && frame <= lastFrameOf(track, show)) {
        tracks[std::to_string(id)] = trackState(character, show, id, frame);
      }
    }
    timeline["Frame"][std::to_string(frame)] = {{"index", frame}, {"keyframe", 1}, {"keyObj", tracks}};
  }
  return timeline;
}

void paintSprites(art::Studio& studio, const Character& character) {
  std::vector<std::string> stems = character.stemNames();
  if (character.prop) {
    // A list may name one of the prop's pictures as a stem of its own.
    std::erase_if(stems, [&](const std::string& stem) { return stem.starts_with(character.prop->stem); });
    stems.push_back(character.prop->stem);
  }
  for (const std::string& stem : stems) {
    Sprite sprite = spriteOf(stem, character.look.magic);
    sprite.last = character.lastPicture(stem);
    for (int number = 0; number <= sprite.last; ++number) {
      smallPicture(studio, pictureFile(character, stem, number), sprite.width, sprite.height, [&](art::Canvas& canvas) {
        Pen pen(canvas);
        pen.at({canvas.center().x, canvas.center().y}, [&] { drawSprite(pen, sprite, number); });
      });
    }
  }
}

}  // namespace

void makeEffects(art::Studio& studio, const Character& character) {
  json lists, timelines;
  for (const char* name : {"idle", "walk", "damage", "die", "victory"}) timelines[name] = timelineOf(character, {});
  for (const auto& [name, action] : character.actions()) {
    timelines[name] = timelineOf(character, action->show);
    lists[name] = action->show.listed && !action->show.tracks.empty() ? json::array({"1"}) : json::array();
  }
  const json imageSet{{"path", fmt::format("image/{}/", character.member().folder)}, {"img", character.stemNames()}};
  studio.file(dataFile(character, "file"), json{{"file", lists}}.dump());
  studio.file(dataFile(character, "1/skill_data"), timelines.dump());
  studio.file(dataFile(character, "1/imgsetting"), imageSet.dump());
  paintSprites(studio, character);
}

}  // namespace tulvex::figures
