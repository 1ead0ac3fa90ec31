/*
 * Turns a character's shows into the JSON timelines, effect lists and image settings, and paints
 * the sprite pictures they name. For each show, timelineOf collects the key frames and writes the
 * state of every track present at each of them, with positions interpolated along the track's own
 * keys. makeEffects gathers the timelines by name, writes the three data files and then paints the
 * sprites. Timelines and painting both take the highest picture number from
 * Character::lastPicture, so the two must go on sharing it.
 */
#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>
#include <numbers>
#include <set>
#include <stdexcept>

#include "chara/data_set.h"
#include "chara/sprites.h"

namespace tulvex::figures {
namespace {

using nlohmann::json;

// An end of 0 means that the track lasts as long as the show.
int lastFrameOf(const Track& track, const Show& show) { return track.to == 0 ? show.end : track.to; }

// Both ends of the range count, so stills 2 to 5 are four. The track must have stills.
int stillCount(const Track& track) { return track.stills->second - track.stills->first + 1; }

// A track without an id of its own gets its place in the list, counted from 1.
int idOf(const Show& show, size_t index) {
  return show.tracks[index].id != 0 ? show.tracks[index].id : static_cast<int>(index) + 1;
}

/// The frames at which something happens, and then more in the widest gaps until there are as many as asked for.
std::set<int> keyFrames(const Show& show) {
  std::set<int> frames{1, show.end};
  frames.insert(show.frames.begin(), show.frames.end());
  for (const Track& track : show.tracks) {
    const int last = lastFrameOf(track, show), steps = track.stills ? stillCount(track) : 1;
    // Splits the track evenly among its stills: from frame 1 to 13 with four stills it adds 1, 4,
    // 7, 10 and 13. Without stills it adds just the two ends.
    for (int step = 0; step <= steps; ++step) frames.insert(track.from + (last - track.from) * step / steps);
    for (const Waypoint& key : track.via) frames.insert(key.frame);
  }
  while (std::ssize(frames) < show.keys) {
    std::pair<int, int> widest;
    for (auto from = frames.begin(), to = std::next(from); to != frames.end(); ++from, ++to) {
      // Only a strictly wider gap wins, so the earliest of equal gaps is halved. For five keys,
      // {1, 21, 31} first gains 11 and then 6.
      if (*to - *from > widest.second - widest.first) widest = {*from, *to};
    }
    // When the widest gap is a single frame, its middle is already in the set, and stopping here
    // prevents an endless loop. timelineOf then rejects the short count.
    if (!frames.insert((widest.first + widest.second) / 2).second) break;
  }
  return frames;
}

/// Where a track stands, how large and turned, and how quickly it flips.
struct Placing {
  Point at;
  double scale, turn, period;
};

/// The track's own keys, each complete, from its first frame on.
std::vector<std::pair<int, Placing>> pathOf(const Track& track, const Show& show) {
  std::vector<std::pair<int, Placing>> path{{track.from, {track.at, track.scale, track.turn, track.period}}};
  for (const Waypoint& key : track.via) {
    // Starts from the key before, so whatever this key leaves unset carries over.
    Placing next = path.back().second;
    next.at = key.at.value_or(next.at);
    next.period = key.period.value_or(next.period);
    next.turn = key.turn.value_or(next.turn);
    next.scale = key.scale.value_or(next.scale);
    path.emplace_back(key.frame, next);
  }
  const int last = lastFrameOf(track, show);
  if (!track.toward) return path;
  if (path.back().first < last) {
    // Adds a final key that takes the last values, and its position is then replaced by the goal.
    // If the last key already falls on the final frame, its own position wins over the goal.
    path.emplace_back(last, path.back().second);
  } else if (track.via.back().at) {
    return path;
  }
  path.back().second.at = *track.toward;
  return path;
}

Placing placingAt(const Track& track, const Show& show, int frame) {
  const auto path = pathOf(track, show);
  // Needs the keys in rising order of frames. Before the first key the first placing holds, and
  // after the last key the last one does.
  const auto later = std::ranges::find_if(path, [frame](const auto& key) { return key.first > frame; });
  if (later == path.begin()) return path.front().second;
  const auto& [from, earlier] = *std::prev(later);
  if (later == path.end()) return earlier;
  const auto& [to, next] = *later;
  // The later key lies strictly after the frame, so the divisor is never 0. Between x 0 at frame 1
  // and x 100 at frame 11, frame 6 has a share of 0.5 and gives 50.
  const double share = static_cast<double>(frame - from) / (to - from);
  const auto along = [share](double a, double b) { return a + (b - a) * share; };
  return {earlier.at + (next.at - earlier.at) * share, along(earlier.scale, next.scale), along(earlier.turn, next.turn),
          along(earlier.period, next.period)};
}

/// A track that is removed where it begins, as an editor may leave one behind. It shows nothing and needs no picture.
bool isRemovalOnly(const Track& track) { return track.from == track.to; }

json removalState(const Show& show, size_t index) {
  json state{
      {"sID", idOf(show, index)}, {"tname", fmt::format("new{}", idOf(show, index))}, {"delFlag", 1}, {"movFlag", 0}};
  if (!show.tracks[index].stem.empty()) {
    state.update({{"baseImg", show.tracks[index].stem}, {"AnimMin", 0}, {"AnimMax", 0}, {"AnimSpd", 40}});
  }
  return state;
}

json trackState(const Character& character, const Show& show, size_t index, int frame) {
  const Track& track = show.tracks[index];
  if (isRemovalOnly(track)) return removalState(show, index);
  // At least 1, because the choice of still divides by it.
  const int span = std::max(1, lastFrameOf(track, show) - track.from), age = frame - track.from;
  const Placing placing = placingAt(track, show, frame);
  int first = 0, last = character.lastPicture(track.stem);
  // The cap is needed on the last frame: with stills 2 to 5 over a span of 12, age 3 gives 3, but
  // age 12 would give 6.
  if (track.stills) first = last = std::min(track.stills->second, track.stills->first + age * stillCount(track) / span);
  for (const Waypoint& key : track.via) {
    // A picture set by a key replaces the animation or still from that frame on, until a later key
    // sets another.
    if (key.picture && key.frame <= frame) first = last = *key.picture;
  }
  json state{{"sID", idOf(show, index)},
             {"tname", fmt::format("new{}", idOf(show, index))},
             {"baseImg", track.stem},
             {"AnimMin", first},
             {"AnimMax", last},
             {"AnimSpd", placing.period},
             {"x", placing.at.x},
             {"y", placing.at.y},
             {"xScale", placing.scale},
             {"yScale", std::abs(placing.scale)},
             {"rotation", placing.turn},
             {"delFlag", frame == track.to ? 1 : 0},
             {"movFlag", 0}};
  if (track.hit) {
    state["HitWidth"] = 300;
    state["HitHeight"] = 200;
  }
  if (track.unplacedAtFirst && frame == track.from) {
    state.erase("x");
    state.erase("y");
  }
  return state;
}

json timelineOf(const Character& character, const Show& show) {
  const std::set<int> frames = keyFrames(show);
  // A track or key that reaches past the end, or a count other than the one asked for, stops the
  // build instead of writing a timeline that does not fit. With keys at 0 the count is free.
  if (*frames.rbegin() != show.end || (show.keys != 0 && std::ssize(frames) != show.keys)) {
    throw std::runtime_error(
        fmt::format("the tracks of character {} do not fit {} keys up to frame {}", character.id, show.keys, show.end));
  }
  int highestId = 0;
  for (size_t index = 0; index < show.tracks.size(); ++index) highestId = std::max(highestId, idOf(show, index));
  json timeline{{"keylist", frames},
                {"IDmax", std::max(show.idMax, highestId + 1)},
                {"Anim", {{"speed", 10}, {"moveList", json::object()}, {"isPlay", 0}}}};
  for (const int frame : frames) {
    // Starts as an object so that a frame without tracks is written as {} and not as null.
    json tracks = json::object();
    for (size_t index = 0; index < show.tracks.size(); ++index) {
      const Track& track = show.tracks[index];
      if (frame >= track.from && frame <= lastFrameOf(track, show)) {
        tracks[std::to_string(idOf(show, index))] = trackState(character, show, index, frame);
      } else if (track.removedToTheEnd && track.to != 0 && frame > track.to) {
        tracks[std::to_string(idOf(show, index))] = removalState(show, index);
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
    const double turn = sprite.turn * std::numbers::pi / 180;
    // The upright box around the turned sprite: 80 by 20 turned by 30 degrees takes 80 by 58.
    const int width = static_cast<int>(
                  std::ceil(std::abs(sprite.width * std::cos(turn)) + std::abs(sprite.height * std::sin(turn)))),
              height = static_cast<int>(
                  std::ceil(std::abs(sprite.width * std::sin(turn)) + std::abs(sprite.height * std::cos(turn))));
    for (int number = 0; number <= sprite.last; ++number) {
      smallPicture(studio, pictureFile(character, stem, number), width, height, [&](art::Canvas& canvas) {
        Pen pen(canvas);
        pen.at({canvas.center().x, canvas.center().y, sprite.turn}, [&] { drawSprite(pen, sprite, number); });
      });
    }
  }
}

}  // namespace

void makeEffects(art::Studio& studio, const Character& character) {
  json lists, timelines;
  const std::vector<std::string> lacking = wordsOf(character.lacksTimelines);
  const auto stored = [&](const std::string& name) { return std::ranges::find(lacking, name) == lacking.end(); };
  for (const char* name : {"idle", "walk", "damage", "die", "victory"}) {
    // Only idle has a show here; the other names get the timeline of an empty one.
    if (stored(name)) timelines[name] = timelineOf(character, name == std::string("idle") ? character.idleEffect : Show{});
  }
  for (const auto& [name, action] : character.actions()) {
    if (stored(name)) timelines[name] = timelineOf(character, action->show);
    const bool shows =
        std::ranges::any_of(action->show.tracks, [](const Track& track) { return !isRemovalOnly(track); });
    // Each action gets an entry, but it names the effect only if its timeline is stored, the show
    // is listed and some track is more than a removal. Otherwise the list stays empty.
    lists[name] = stored(name) && action->show.listed && shows ? json::array({"1"}) : json::array();
  }
  const json imageSet{{"path", fmt::format("image/{}/", character.member().folder)}, {"img", character.stemNames()}};
  studio.file(dataFile(character, "file"), json{{"file", lists}}.dump());
  studio.file(dataFile(character, "1/skill_data"), timelines.dump());
  studio.file(dataFile(character, "1/imgsetting"), imageSet.dump());
  paintSprites(studio, character);
}

}  // namespace tulvex::figures
