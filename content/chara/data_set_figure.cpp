/*
 * Turns a character into its rig data, its motion data and the pictures of its parts. One Cutting
 * supplies the parts to both data files, so the part names in the rig and in the motions agree.
 * Each list of poses becomes numbered keys, the first holding the whole pose and later ones what
 * has moved. The idle is reshaped last, since one of its forms depends on what the other motions
 * move.
 */
#include <cmath>
#include <nlohmann/json.hpp>
#include <set>

#include "chara/choreography.h"
#include "chara/cutting.h"
#include "chara/data_set.h"

namespace tulvex::figures {
namespace {

using nlohmann::json;

// Keeps three decimals. Adding 0.0 turns a negative zero into a plain one: -0.0004 rounds to -0.0,
// which would otherwise be written with its sign.
double rounded(double value) { return std::round(value * 1000) / 1000 + 0.0; }

json layerEntry(art::Studio& studio, const Character& character, const Cutting& cutting, const RigPart& part) {
  const Piece& piece = cutting.puppet.pieces[part.piece];
  Point centre;
  double rotation = part.turn;
  // A piece with a spriteTurn is neither painted nor filed here: it keeps the default centre and
  // takes its rotation from the stance, to a whole number.
  if (piece.spriteTurn) {
    rotation = std::round(cutting.puppet.angleOf(piece, cutting.stance) + *piece.spriteTurn);
  } else {
    const PartPictures painted = paintPart(cutting, part);
    centre = character.rig.fractions ? painted.centre : Point{std::round(painted.centre.x), std::round(painted.centre.y)};
    for (size_t number = 0; number < painted.pictures.size(); ++number) {
      studio.file(pictureFile(character, part.name, number), art::indexedPng(painted.pictures[number]));
    }
  }
  return {{"name", part.name},
          {"groupParams", {{"x", rounded(part.joint.x)}, {"y", rounded(part.joint.y)}, {"p", part.parent}}},
          {"imgParams", {{"x", rounded(centre.x)}, {"y", rounded(centre.y)}, {"rotation", rotation}, {"xScale", 1}}}};
}

// Squash trades height for width: 0.1 gives an xScale of 1.1 and a yScale of 0.9.
json properties(Point place, double rotation, double squash) {
  return {{"x", rounded(place.x)},         {"y", rounded(place.y)},         {"rotation", rounded(rotation)},
          {"xScale", rounded(1 + squash)}, {"yScale", rounded(1 - squash)}, {"alpha", 1}};
}

/// Part names.
using Hidden = std::set<std::string>;

/// Every property of every part; the hidden ones at alpha 0.
json wholePose(const Cutting& cutting, const Pose& pose, const Hidden& hidden = {}) {
  json parts{{"base", properties(Point{pose.x, pose.y} * cutting.puppet.size, pose.spin, pose.squash)}};
  for (const RigPart& part : cutting.parts) {
    parts[part.name] = properties(cutting.placeOf(part, pose), cutting.rotationOf(part, pose), 0);
    if (hidden.contains(part.name)) parts[part.name]["alpha"] = 0;
  }
  return parts;
}

/// A spare weapon shows only in the special, and the first one hides there.
Hidden hiddenIn(const Character& character, const Cutting& cutting, bool special) {
  Hidden hidden;
  if (!character.spare) return hidden;
  for (const RigPart& part : cutting.parts) {
    const std::string& label = cutting.puppet.pieces[part.piece].label;
    const bool spare = label.starts_with("spare");
    // The right hand goes away with the first weapon when the spare has its hand flag set.
    const bool first = label == "weapon" || (character.spare->hand && label == "Rhand");
    if (special ? first : spare) hidden.insert(part.name);
  }
  return hidden;
}

/// The glow goes out as the figure falls.
Hidden outInFall(const Cutting& cutting, Hidden hidden) {
  for (const RigPart& part : cutting.parts) {
    if (cutting.puppet.pieces[part.piece].label == kGlowLabel) hidden.insert(part.name);
  }
  return hidden;
}

/// What a key leaves out eases toward rest without quite getting there, so it lists whatever is off rest in it or in
/// the key before.
json movedProperties(const json& pose, const json& before, const json& rest) {
  // Both `before` and `rest` must hold each part and name found in `pose`, because a const json
  // may not be indexed by a missing key. If x rests at 0, a key with x at 0 after one with x at 5
  // still lists the 0; the next key at 0 leaves it out.
  json parts = json::object();
  for (const auto& [part, values] : pose.items()) {
    for (const auto& [name, value] : values.items()) {
      if (value != rest[part][name] || before[part][name] != rest[part][name]) parts[part][name] = value;
    }
  }
  return parts;
}

// The poses must start at frame 1: that key is written whole and fills `before` for the ones that
// follow.
json motionOf(const Cutting& cutting, const Poses& poses, bool loop, const Hidden& hidden) {
  // Rest is taken with nothing hidden, so a hidden part's alpha of 0 counts as off rest and is
  // repeated in all the keys.
  const json rest = wholePose(cutting, cutting.stance);
  json motion{{"loop", loop ? 1 : 0}}, before;
  Mood shown = Mood::Calm;
  for (const auto& [frame, pose] : poses) {
    const json whole = wholePose(cutting, pose, hidden);
    json key{{"index", frame}, {"parts", frame == 1 ? whole : movedProperties(whole, before, rest)}};
    for (const RigPart& part : cutting.parts) {
      // After the first key, pictures are set again just where the mood changes. The picture
      // number is the mood's own value, so the order of Mood has to match the order of an
      // expressive part's pictures.
      if (frame == 1 || (part.expressive && pose.mood != shown)) {
        key["img"][part.name]["min"] = part.expressive ? static_cast<int>(pose.mood) : 0;
      }
    }
    motion["keylist"].push_back(frame);
    motion["keyframe"][std::to_string(frame)] = std::move(key);
    before = whole;
    shown = pose.mood;
  }
  return motion;
}

void addPictures(json& motion, const std::vector<KeyPicture>& pictures) {
  for (const KeyPicture& shown : pictures) {
    // Replaces the part's whole picture entry, even one set by the mood. The frame must already be
    // a key of the motion, or at() throws.
    json& record = motion["keyframe"].at(std::to_string(shown.frame))["img"][shown.part] = {{"min", shown.first}};
    if (shown.period > 0) record.update({{"max", shown.last}, {"spd", shown.period}});
    // Comes after the period so that a stop wins: pictures 2 to 5 with a period of 3 keep min 2
    // and max 5 but end with a spd of 0.
    if (shown.stops) record["spd"] = 0;
  }
}

json idleMotion(const Character& character, const Cutting& cutting) {
  const Poses poses = idling(character, cutting.puppet.hover);
  json motion = motionOf(cutting, poses, true, hiddenIn(character, cutting, false));
  for (const auto& [frame, pose] : poses) {
    json& parts = motion["keyframe"][std::to_string(frame)]["parts"];
    // A flap of 0 gives a scale of 1, 0.5 gives 0 and 1 gives -1, the mirror image. It is written
    // after motionOf has trimmed the keys, so it stands even where it equals rest.
    for (const std::string& name : character.idle.mirrored)
      parts[name]["xScale"] = rounded(std::cos(art::kPi * pose.flap));
    for (const auto& [name, offset] : character.idle.shifted) {
      const auto part = std::ranges::find(cutting.parts, name, &RigPart::name);
      const Point place = cutting.placeOf(*part, pose) + offset;
      parts[name].update({{"x", rounded(place.x)}, {"y", rounded(place.y)}});
    }
  }
  addPictures(motion, character.idlePictures);
  return motion;
}

/// Writes the idle's first and last keys as the recipe asks. A partial first key gives what any motion moves, so that
/// nothing stays as the motion before left it.
void shapeIdle(json& motions, const Character& character, const Cutting& cutting) {
  using Start = IdleShape::Start;
  using End = IdleShape::End;
  json& keys = motions["idle"]["keyframe"];
  // A copy and not a reference, since the first key is overwritten below while its full pose is
  // still needed.
  const json whole = keys["1"]["parts"];
  if (character.idle.start == Start::Partial) {
    const json rest = wholePose(cutting, cutting.stance);
    json moved = json::object();
    // Gathers the properties that are off rest in some key of some motion, the idle's own
    // included, with their values from the idle's first key.
    for (const auto& motion : motions) {
      for (const auto& key : motion["keyframe"]) {
        for (const auto& [part, values] : key["parts"].items()) {
          for (const auto& [name, value] : values.items()) {
            if (value != rest[part][name]) moved[part][name] = whole[part][name];
          }
        }
      }
    }
    keys["1"]["parts"] = moved;
    keys["1"]["img"] = {{"base", json::object()}};
  } else if (character.idle.start == Start::Bare) {
    // The next key then gives the whole pose.
    json& next = keys[std::to_string(character.idleKeys.at(1))]["parts"];
    // What the next key already lists wins; the first key fills in the remainder.
    json full = whole;
    full.merge_patch(next);
    next = full;
    keys["1"]["parts"] = json::object();
    keys["1"]["img"] = json::object();
    for (const std::string& stray : character.idle.strayPictures) keys["1"]["img"][stray] = {{"min", 0}};
  }
  json& last = keys[std::to_string(character.idleKeys.back())]["parts"];
  if (character.idle.end == End::Repeated) last = whole;
  if (character.idle.end == End::Empty) last = json::object();
}

json victoryMotion(const Character& character, const Cutting& cutting) {
  json motion = motionOf(cutting, cheering(character, cutting.puppet.hover), character.victory.loop,
                         hiddenIn(character, cutting, false));
  addPictures(motion, character.victory.pictures);
  if (!character.victory.keylist.empty()) motion["keylist"] = character.victory.keylist;
  return motion;
}

json motionSet(const Character& character, const Cutting& cutting) {
  const double hover = cutting.puppet.hover;
  const Hidden hidden = hiddenIn(character, cutting, false);
  json motions{{"idle", idleMotion(character, cutting)},
               {"walk", motionOf(cutting, walking(character.look, hover), true, hidden)},
               {"damage", motionOf(cutting, flinching(character.look, hover), false, hidden)},
               {"die", motionOf(cutting, falling(character.look, hover), false, outInFall(cutting, hidden))},
               {"victory", victoryMotion(character, cutting)}};
  for (const auto& [name, action] : character.actions()) {
    const Hidden hiddenHere = hiddenIn(character, cutting, name == "a.skill");
    json& motion = motions[name] = motionOf(cutting, acting(character.look, *action, hover), false, hiddenHere);
    // A motion of a single key was saved without a key list.
    if (action->length == 1) motion.erase("keylist");
    // The dragon's actions are all show: no script waits for their cues.
    if (character.id == cast::kDragon) continue;
    // Cues are numbered from 1 across the whole action, and those on one frame share a list: cues
    // at 4, 9 and 9 give [1] under 4 and [2, 3] under 9.
    int step = 0;
    for (const Cue& cue : action->cues) motion["action"][std::to_string(cue.frame)].push_back(++step);
  }
  // Has to wait until all the motions are in, because a partial first key is made from what they
  // move.
  shapeIdle(motions, character, cutting);
  return motions;
}

}  // namespace

void makeFigure(art::Studio& studio, const Character& character) {
  const Cutting cutting(character);
  json rig{{"path", character.member().folder}};
  for (const RigPart& part : cutting.parts) rig["layer"].push_back(layerEntry(studio, character, cutting, part));
  studio.file(dataFile(character, "c_data"), rig.dump());
  studio.file(dataFile(character, "m_data"), motionSet(character, cutting).dump());
}

}  // namespace tulvex::figures
