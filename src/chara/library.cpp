/*
 * Turns the JSON files of a character into the rig, motions, effects and voice lists that figures
 * use, reading each id at its first request and keeping the result. The readers build on one
 * another: the rig comes first, because motion keys name its parts, and effects come last. A
 * reader that meets unusable data throws Unusable through require. readEffectsOrNone catches this
 * for effects alone, and readOrRefuse catches it for the whole character and gives a plain figure
 * in its place.
 */
#include "chara/library.h"

#include <fmt/core.h>

#include <algorithm>

#include "app/app.h"
#include "core/files.h"
#include "core/json.h"
#include "core/text.h"
#include "platform/log.h"

namespace tulvex::chara {
namespace {

// readProperties stores the value under name i at index i, so the order must match the list of
// node members in valueOf in part.cpp.
constexpr std::array<std::string_view, kPropertyCount> kPropertyNames{"x",      "y",      "rotation",
                                                                      "xScale", "yScale", "alpha"};
/// Far beyond any real flip-book; it keeps a damaged range from listing pictures without end.
constexpr int kMaxPicture = 999;

/// The files of one character.
struct Folder {
  // Only borrowed: a Folder is made for one read and must not outlast the reader.
  const Library::Reader& read;
  int id;

  // A file that the reader cannot give is not refused here; callers that need it test present()
  // themselves. The kind may include a subfolder, as in readEffects.
  Json operator[](const std::string& kind) const {
    return Json::parse(read(fmt::format("data/chara/{}/{}.json", id, kind)).value_or(""));
  }
};

void require(bool condition, const std::string& otherwise) {
  if (!condition) throw Unusable(otherwise);
}

// Frames count from 1, and the key must be the plain decimal form of its own index: "7" with index
// 7 passes, "07" does not. A missing index reads as 0 and is refused.
int frameNumber(const std::string& text, const Json& entry) {
  const int index = entry["index"].toInt(0);
  require(index >= 1 && std::to_string(index) == text, "key " + text + " has a bad index");
  return index;
}

// The inner folder is added first, so that "image/" ends up in front: "battle/a" becomes
// "document/battle/a" and then "image/document/battle/a".
std::string completed(std::string path) {
  if (!contains(path, "document/")) path.insert(0, "document/");
  if (!contains(path, "image/")) path.insert(0, "image/");
  return path;
}

// Number 0 is the base, and the part at layer[i] has number i + 1. Parent indexes and Key::parts
// count in the same way, so a lookup in layer has to subtract 1.
std::optional<size_t> partNumber(const RigData& rig, const std::string& name) {
  if (name == "base") return 0;
  const auto found = std::ranges::find(rig.layer, name, &PartData::name);
  if (found == rig.layer.end()) return std::nullopt;
  return static_cast<size_t>(found - rig.layer.begin()) + 1;
}

// The first pass bounds every parent index, which lets the second follow parents without leaving
// the list. A path to the base takes fewer steps than there are parts, so a count above that
// number proves a loop: a single part that is its own parent fails at step 2.
void checkTree(const RigData& rig) {
  for (const PartData& part : rig.layer) {
    require(part.parent <= rig.layer.size(), "part " + part.name + " has a bad parent index");
  }
  for (const PartData& part : rig.layer) {
    size_t depth = 0;
    for (size_t above = part.parent; above != 0; above = rig.layer[above - 1].parent) {
      require(++depth <= rig.layer.size(), "part " + part.name + " hangs in a parent loop");
    }
  }
}

RigData readRig(const Json& file) {
  require(file.present(), "no rig");
  RigData rig{.path = completed(file["path"].toText())};
  for (const Json& entry : file["layer"].items()) {
    const Json group = entry["groupParams"], picture = entry["imgParams"];
    const std::string name = entry["name"].toText();
    // "base" is refused here too, since partNumber finds it even while the list is empty.
    require(!partNumber(rig, name), "part name " + name + " is taken");
    rig.layer.push_back({.name = name,
                         .parent = static_cast<size_t>(group["p"].toInt()),
                         .joint = {group["x"].toDouble(), group["y"].toDouble()},
                         .centre = {picture["x"].toDouble(), picture["y"].toDouble()},
                         .pictureRotation = picture["rotation"].toDouble(0),
                         .pictureScale = picture["xScale"].toDouble(1)});
  }
  // Has to wait for the whole list, as a part may name a parent that comes after it. A negative
  // parent has become a huge size_t by now and fails the range check.
  checkTree(rig);
  return rig;
}

// A property that the record leaves out stays unset, and applyProperties then leaves the node's
// own value alone.
Properties readProperties(const Json& record) {
  Properties values;
  for (size_t i = 0; i < values.size(); ++i) values[i] = record[kPropertyNames[i]].maybeDouble();
  return values;
}

Key readKey(int index, const Json& entry, const RigData& rig) {
  Key key{.index = index};
  // One place more than there are parts, for the base at index 0. Without "parts" the list stays
  // empty.
  if (entry["parts"].present()) key.parts.resize(rig.layer.size() + 1);
  for (const auto& [name, record] : entry["parts"].entries()) {
    if (const auto part = partNumber(rig, name)) key.parts[*part] = readProperties(record);
  }
  for (const auto& [name, record] : entry["img"].entries()) {
    // The base has no picture, so it shares the value 0 with unknown names and both are passed
    // over.
    if (const size_t part = partNumber(rig, name).value_or(0); part != 0) {
      key.img.push_back({part, record["min"].maybeInt(), record["max"].maybeInt(), record["spd"].maybeDouble()});
    }
  }
  return key;
}

MotionData readMotion(const Json& record, const RigData& rig) {
  MotionData motion{.loop = record["loop"].toInt(0)};
  for (const auto& [frame, entry] : record["keyframe"].entries()) {
    motion.keyframe.push_back(readKey(frameNumber(frame, entry), entry, rig));
  }
  require(!motion.keyframe.empty(), "a motion has no keys");
  // Puts the keys in order of their numbers whatever order the entries had; as text, "10" would
  // come before "2".
  std::ranges::sort(motion.keyframe, {}, &Key::index);
  for (const auto& [frame, steps] : record["action"].entries()) {
    motion.action[Json(frame).toInt()] = steps.list([](const Json& step) { return step.toInt(); });
  }
  return motion;
}

TrackState readTrack(const Json& record) {
  TrackState state{.place = readProperties(record),
                   .baseImg = record["baseImg"].maybeText(),
                   .AnimMin = record["AnimMin"].toInt(0),
                   .AnimMax = record["AnimMax"].toInt(0),
                   .AnimSpd = record["AnimSpd"].maybeDouble(),
                   .delFlag = record["delFlag"].toInt(0) == 1,
                   .movFlag = record["movFlag"].toInt(0) == 1};
  // An effect's alpha is dropped, so applying its place never changes the node's alpha.
  state.place[kAlpha].reset();
  // The range may run backwards, from 9 to 3 for instance, so the ends are ordered before the
  // check.
  const auto [low, high] = std::minmax(state.AnimMin, state.AnimMax);
  require(low >= 0 && high <= kMaxPicture, "an effect has a bad picture index");
  return state;
}

Timeline readTimeline(const Json& record, const Json& imageSet) {
  Timeline timeline{.folder = replaceAll(imageSet["path"].toText(), "image/", "image/document/"),
                    .Frame = {{1, {}}},
                    .isPlay = record["Anim"]["isPlay"].toInt(0) == 1};
  for (const auto& [frame, entry] : record["Frame"].entries()) {
    Tracks& tracks = timeline.Frame[frameNumber(frame, entry)];
    for (const auto& [id, state] : entry["keyObj"].entries()) tracks[Json(id).toInt()] = readTrack(state);
  }
  for (const auto& entry : record["Anim"]["moveList"].entries()) {
    // Only keys such as "k12" count; the number after the letter, here 12, goes into the list.
    if (entry.first.starts_with('k')) timeline.moveList.push_back(Json(entry.first.substr(1)).toInt());
  }
  return timeline;
}

/// A listed set that lacks its files or the motion's timeline shows nothing.
void readEffects(const Folder& folder, CharaData& data) {
  const Json lists = folder["file"]["file"];
  std::map<std::string, std::pair<Json, Json>> sets;
  for (size_t i = 0; i < kMotionNames.size(); ++i) {
    for (const Json& entry : lists[kMotionNames[i]].items()) {
      const std::string name = entry.toText();
      // Several motions may list the same set; its two files are read only once.
      if (!sets.contains(name)) sets[name] = {folder[name + "/skill_data"], folder[name + "/imgsetting"]};
      const auto& [timelines, imageSet] = sets[name];
      if (!timelines[kMotionNames[i]].present() || !imageSet.present()) {
        logLine(
            fmt::format("character {} lists effect set {} for \"{}\" without it", folder.id, name, kMotionNames[i]));
        continue;
      }
      data.effectData[static_cast<Motion>(i)].push_back(readTimeline(timelines[kMotionNames[i]], imageSet));
    }
  }
}

/// The figure keeps its motions when its effects are unusable; it then plays without any.
void readEffectsOrNone(const Folder& folder, CharaData& data) {
  try {
    readEffects(folder, data);
  } catch (const Unusable& fault) {
    // Timelines read before the fault are already in the data, and half a set of effects must not
    // stay.
    data.effectData.clear();
    logLine(fmt::format("effects of character {} refused: {}", folder.id, fault.what()));
  }
}

Key pose(int frame, double x, double y, double rotation, double alpha = 1) {
  // The first, empty entry is the base; the second is the only part of the plain figure's rig.
  Key key{.index = frame, .parts = {{}, {x, y, rotation, 1, 1, alpha}}};
  return key;
}

/// A hooded figure that bobs, lunges on the first step of its attack, and falls: the stand-in for a character whose
/// files are missing or broken, so that it can still take part.
CharaData plainFigure(int id, std::string refusal) {
  constexpr int kStrikeFrame = 10;
  CharaData data{.id = id,
                 .refusal = std::move(refusal),
                 .rig = {.path = "image/document/battle", .layer = {{.name = "plain_figure", .centre = {0, -80}}}}};
  // The looping motions end in the pose they began with, so that a new round starts without a
  // jump.
  data.motions[Motion::Idle] = {.loop = 1, .keyframe = {pose(1, 0, 0, 0), pose(20, 0, -3, 0), pose(40, 0, 0, 0)}};
  data.motions[Motion::Walk] = {.loop = 1, .keyframe = {pose(1, 0, 0, -4), pose(8, 0, -4, 4), pose(16, 0, 0, -4)}};
  // The lunge and the action share kStrikeFrame, which keeps the step on the frame where the
  // figure is furthest forward.
  data.motions[Motion::Attack] = {
      .keyframe = {pose(1, 0, 0, 0), pose(6, -8, 0, -8), pose(kStrikeFrame, 24, 0, 12), pose(20, 0, 0, 0)},
      .action = {{kStrikeFrame, {1}}}};
  data.motions[Motion::Damage] = {.keyframe = {pose(1, 0, 0, 0), pose(4, -10, 0, -10), pose(10, 0, 0, 0)}};
  data.motions[Motion::Die] = {.keyframe = {pose(1, 0, 0, 0), pose(12, -6, 0, -80), pose(20, -6, 0, -90, 0.4)}};
  data.motions[Motion::Victory] = {.loop = 1, .keyframe = {pose(1, 0, 0, 0), pose(6, 0, -16, 0), pose(12, 0, 0, 0)}};
  return data;
}

CharaData readCharacter(const Folder& folder) {
  CharaData data{.id = folder.id, .rig = readRig(folder["c_data"])};
  const Json motions = folder["m_data"];
  for (size_t i = 0; i < kMotionNames.size(); ++i) {
    const Json record = motions[kMotionNames[i]];
    if (record.present()) data.motions[static_cast<Motion>(i)] = readMotion(record, data.rig);
  }
  // Other motions may be absent and are then simply not in the map.
  require(data.motions.contains(Motion::Idle), "no \"idle\" motion");
  data.hasActiveSkill = motions[nameOf(Motion::ASkill)]["keylist"].items().size() > 1;
  // Comes after everything that can refuse the character, and lets no Unusable out.
  readEffectsOrNone(folder, data);
  return data;
}

CharaData readOrRefuse(const Folder& folder) {
  try {
    return readCharacter(folder);
  } catch (const Unusable& fault) {
    const std::string refusal = fmt::format("character {} refused: {}", folder.id, fault.what());
    logLine(refusal);
    return plainFigure(folder.id, refusal);
  }
}

VoiceLists readVoices(const Folder& folder) {
  const Json lists = folder["voicefile"]["file"];
  VoiceLists voices;
  for (size_t i = 0; i < kVoiceNames.size(); ++i) {
    for (const Json& stem : lists[kVoiceNames[i]].items()) {
      voices.clips[i].push_back(fmt::format("sound/{}/{}.wav", folder.id, stem.toText("")));
    }
  }
  return voices;
}

}  // namespace

Library::Library(const App& app) : Library(app.files) {}

// The lambda refers to the caller's Files, which must therefore outlive the library.
Library::Library(const Files& files) : read_([&files](const std::string& path) { return files.loadResource(path); }) {}

const CharaData& Library::character(int motionId) {
  // A refused character is kept like a good one, so it is neither read nor logged again. Later
  // additions to the map do not move its entries, so references given out earlier stay valid.
  if (!characters_.contains(motionId)) characters_[motionId] = readOrRefuse({read_, motionId});
  return characters_[motionId];
}

const VoiceLists& Library::voices(int voiceId) {
  if (!voices_.contains(voiceId)) voices_[voiceId] = readVoices({read_, voiceId});
  return voices_[voiceId];
}

}  // namespace tulvex::chara
