#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/geometry.h"

namespace tulvex::chara {

enum class Motion { Idle, Walk, Attack, ASkill, Skill1, Skill2, Damage, Die, Victory };
/// As the data files name them, in the order of `Motion`.
inline constexpr std::array<std::string_view, 9> kMotionNames{"idle",   "walk",   "attack", "a.skill", "skill1",
                                                              "skill2", "damage", "die",    "victory"};
inline std::string_view nameOf(Motion motion) { return kMotionNames[static_cast<size_t>(motion)]; }

/// Occasions to speak. Skills count the active one as the first, so Skill2 goes with Motion::Skill1.
enum class Voice { Decide, ASkill, Skill2, Skill3, Die, Attack };
inline constexpr std::array<std::string_view, 6> kVoiceNames{"decide", "a.skill", "skill2", "skill3", "die", "attack"};

/// One cut-out of a figure. Parts are numbered from 1; 0 is the base, which carries the whole figure.
struct PartData {
  std::string name;
  size_t parent = 0;
  Point joint;   ///< In the rig's coordinates, whatever the parent.
  Point centre;  ///< Of the pictures, from the joint.
  double pictureRotation = 0;
  double pictureScale = 1;
};

struct RigData {
  std::string path;  ///< The picture folder, complete and without a closing slash.
  std::vector<PartData> layer;
};

/// What a key may set on a part or a track.
enum Property { kX, kY, kRotation, kXScale, kYScale, kAlpha, kPropertyCount };
using Properties = std::array<std::optional<double>, kPropertyCount>;

/// A key's choice of a part's picture; with all three values, a flip-book at `spd` ms a picture.
struct PictureRecord {
  size_t part = 0;
  std::optional<int> min, max;
  std::optional<double> spd;
};

struct Key {
  int index = 1;
  std::vector<Properties> parts;  ///< By part number. Empty for a key that has no pose at all.
  std::vector<PictureRecord> img;
};

struct MotionData {
  int loop = 0;                            ///< 1 repeats, 0 ends, anything else holds the last pose.
  std::vector<Key> keyframe;               ///< By rising index, never empty.
  std::map<int, std::vector<int>> action;  ///< The steps cued on a frame.

  int length() const { return keyframe.back().index; }
};

/// One sprite of an effect at one frame.
struct TrackState {
  Properties place;
  std::optional<std::string> baseImg;
  int AnimMin = 0, AnimMax = 0;
  std::optional<double> AnimSpd;
  bool delFlag = false;
  bool movFlag = false;
};
using Tracks = std::map<int, TrackState>;

/// The effect that one set shows beside one motion.
struct Timeline {
  std::string folder;           ///< Of its pictures, with a closing slash.
  std::map<int, Tracks> Frame;  ///< The key frames, never empty.
  bool isPlay = false;
  std::vector<int> moveList;  ///< Tracks that keep the effect alive past its end.

  int length() const { return Frame.rbegin()->first; }
};

/// Everything that the figures of one character share.
struct CharaData {
  int id = 0;
  /// Why the files were refused. The rest is then a plain figure that has no skills.
  std::string refusal;
  RigData rig;
  std::map<Motion, MotionData> motions;  ///< Always holds Idle.
  std::map<Motion, std::vector<Timeline>> effectData;
  bool hasActiveSkill = false;

  /// Idle in place of a motion that the character lacks.
  const MotionData& motion(Motion name) const { return motions.at(motions.contains(name) ? name : Motion::Idle); }
};

/// The sound files of a character's lines.
struct VoiceLists {
  std::array<std::vector<std::string>, kVoiceNames.size()> clips;

  /// Paths to hand to the sound player; empty for a silent character.
  const std::vector<std::string>& operator[](Voice occasion) const { return clips[static_cast<size_t>(occasion)]; }
};

/// Picture 0 of a stem has no number in its name.
inline std::string numberedPicture(const std::string& stem, int number) {
  return stem + (number == 0 ? "" : std::to_string(number)) + ".png";
}

}  // namespace tulvex::chara
