/*
 * Checks the stored character data against a table of part and cue counts. For each row the
 * library loads the character, the pictures and voice clips that it names are looked up on disk,
 * and four actions are played with their effects to compare the cues heard. Substituted pictures
 * gather in the room's stage and are checked once, after the last row. Two further tests fix the
 * length of one special and the drawing order of two figures.
 */
#include <gmock/gmock.h>

#include <filesystem>
#include <numeric>

#include "chara/figure.h"
#include "tools/contact_sheet.h"

namespace tulvex::tests {
namespace {

using chara::Motion;

// The position here picks the column of `Expected::steps`, so a new order means moving the table's
// numbers too.
constexpr std::array kActions{Motion::Attack, Motion::ASkill, Motion::Skill1, Motion::Skill2};

struct Expected {
  int id;
  size_t parts;              ///< 0 where any number will do.
  std::array<int, 4> steps;  ///< That the skill scripts count on, in the order of `kActions`.
};

// The row for 10001 asks for 15 parts, cues 1 and 2 from the attack and cues 1 to 5 from ASkill.
// There must be as many rows as `Showroom::ids()` has entries.
constexpr Expected kCast[] = {
    {13, 14, {0, 0, 0, 0}},     {10001, 15, {2, 5, 2, 2}}, {10002, 14, {1, 3, 1, 4}}, {10003, 0, {1, 4, 2, 2}},
    {10004, 15, {2, 7, 1, 2}},  {10005, 15, {1, 3, 2, 2}}, {10006, 14, {2, 2, 2, 2}}, {10007, 15, {1, 4, 2, 2}},
    {10008, 13, {2, 4, 1, 1}},  {10009, 14, {1, 4, 2, 2}}, {10010, 15, {1, 4, 2, 2}}, {10011, 14, {1, 1, 2, 3}},
    {10012, 15, {2, 4, 2, 2}},  {10013, 10, {2, 3, 2, 3}}, {10014, 21, {2, 3, 2, 2}}, {10015, 16, {1, 3, 2, 2}},
    {10016, 20, {2, 3, 2, 2}},  {10017, 15, {2, 2, 2, 2}}, {10018, 15, {1, 3, 1, 2}}, {10019, 16, {2, 4, 2, 2}},
    {10020, 0, {3, 8, 2, 1}},   {10021, 11, {2, 3, 2, 2}}, {10022, 9, {1, 2, 2, 1}},  {10023, 14, {1, 4, 2, 2}},
    {10024, 24, {2, 14, 2, 2}}, {10025, 14, {2, 5, 1, 1}}, {10026, 11, {1, 1, 2, 2}}, {10027, 15, {2, 3, 2, 2}},
    {10028, 14, {1, 7, 2, 2}},  {10029, 16, {2, 3, 2, 2}}, {10030, 18, {1, 4, 2, 2}}, {10031, 13, {2, 4, 2, 2}},
    {10032, 16, {2, 4, 2, 2}},  {20001, 11, {1, 1, 1, 1}}, {20002, 10, {1, 1, 1, 1}}, {20003, 9, {1, 1, 1, 1}},
    {20004, 12, {1, 1, 1, 1}},  {20005, 10, {1, 1, 1, 1}}, {20006, 11, {1, 1, 1, 1}}, {20008, 5, {1, 0, 1, 1}},
    {20009, 0, {1, 1, 1, 1}},   {20010, 0, {1, 1, 1, 1}},  {20011, 0, {1, 2, 2, 2}},  {20012, 0, {1, 1, 1, 1}},
    {20016, 0, {1, 1, 1, 1}},   {20017, 0, {1, 1, 1, 1}},  {20020, 0, {1, 1, 1, 1}},  {20021, 0, {1, 4, 4, 4}},
    {20022, 0, {1, 1, 1, 1}},   {20023, 0, {1, 1, 1, 1}},  {20024, 0, {1, 1, 1, 1}},  {20025, 0, {1, 1, 1, 1}},
    {20026, 0, {1, 1, 1, 1}},   {20027, 0, {1, 1, 1, 1}},  {20028, 0, {1, 4, 4, 4}},  {20029, 0, {1, 4, 4, 4}},
    {20030, 0, {1, 1, 1, 1}},   {20034, 0, {1, 1, 1, 1}},  {20035, 0, {1, 1, 1, 1}},  {20036, 0, {1, 1, 1, 1}},
    {20500, 0, {1, 1, 2, 1}},   {20501, 0, {1, 3, 1, 1}}};

struct DataSets : testing::Test {
  tools::Showroom room;

  void expectFile(const std::string& path) {
    EXPECT_TRUE(std::filesystem::exists(room.files.documentPath(path))) << path;
  }

  void checkMotion(const chara::CharaData& data, Motion name) {
    const chara::MotionData& motion = data.motions.at(name);
    EXPECT_EQ(motion.keyframe.front().index, 1);
    EXPECT_FALSE(motion.action.contains(1));
    if (name != Motion::Victory) {
      EXPECT_EQ(motion.loop, name == Motion::Idle || name == Motion::Walk ? 1 : 0);
    }
    for (const chara::Key& key : motion.keyframe) {
      for (const chara::PictureRecord& record : key.img) {
        const std::string stem = data.rig.path + "/" + data.rig.layer[record.part - 1].name;
        // Parts count from 1, hence the index less one. A range may run downwards, so its larger
        // end is the limit: min 2 with max 0 looks up the pictures 0, 1 and 2.
        for (int n = 0; n <= std::max(record.min, record.max); ++n) expectFile(chara::numberedPicture(stem, n));
      }
    }
  }

  void checkTimeline(const chara::Timeline& timeline) {
    for (const auto& [frame, tracks] : timeline.Frame) {
      for (const auto& [id, track] : tracks) {
        // What is removed shows nothing and needs no picture.
        if (track.delFlag || !track.baseImg) continue;
        for (int n = track.AnimMin; n <= track.AnimMax; ++n) {
          expectFile(chara::numberedPicture(timeline.folder + track.baseImg.value(), n));
        }
      }
    }
  }

  /// Plays the action with its effects until the figure idles again, and gives the cues that it heard.
  std::vector<int> play(const chara::CharaData& data, Motion action) {
    // The figure and its effects share a group of their own, so one loop call drives them and one
    // `del` clears them.
    auto layer = room.stage.content->addGroup();
    const auto figure = layer->add<chara::Figure>(data);
    std::vector<int> cues;
    figure->motionJudgFunc = [&](Motion, int step) { cues.push_back(step); };
    figure->changeMotion(action);
    figure->skillEditView(layer, action, {});
    // Effects may outlast the motion that began them, so both must be over. The limit of 1000
    // ticks turns an action that never ends into a failure of the checks below instead of a hang.
    for (int tick = 0; tick < 1000 && (figure->nowAnim() == action || !figure->bullet().empty()); ++tick) {
      chara::mainLoopFunc(*layer);
    }
    EXPECT_EQ(figure->nowAnim(), Motion::Idle);
    EXPECT_THAT(figure->bullet(), testing::IsEmpty());
    del(layer);
    return cues;
  }

  // Walks depth first in child order, which is from back to front. What is not a group is cast to
  // an image unchecked, so the tree may hold just these two kinds.
  static void listPictures(const Group& group, std::vector<std::string>& names) {
    for (const Node* child : group.children()) {
      if (child->kind() == Node::Kind::Group) {
        listPictures(static_cast<const Group&>(*child), names);
      } else {
        names.push_back(std::filesystem::path(static_cast<const Image&>(*child).picture->name()).stem());
      }
    }
  }
};

TEST_F(DataSets, EveryCharacterIsWholeAndCuesItsScriptsSteps) {
  ASSERT_EQ(tools::Showroom::ids().size(), std::size(kCast));
  for (const Expected& expected : kCast) {
    SCOPED_TRACE(expected.id);
    const chara::CharaData& data = room.library.character(expected.id);
    ASSERT_EQ(data.refusal, "");
    ASSERT_EQ(data.motions.size(), chara::kMotionNames.size());
    EXPECT_TRUE(expected.parts == 0 || data.rig.layer.size() == expected.parts);
    EXPECT_EQ(data.hasActiveSkill, expected.id != 20008);
    for (const auto& motion : data.motions) checkMotion(data, motion.first);
    for (const auto& effects : data.effectData) checkTimeline(effects.second.at(0));
    for (size_t i = 0; i < kActions.size(); ++i) {
      // The parentheses make a vector of that length, which is then numbered from 1: a 3 becomes
      // 1, 2, 3, while a 0 stays empty and demands that no cue comes.
      std::vector<int> steps(expected.steps[i]);
      std::iota(steps.begin(), steps.end(), 1);
      EXPECT_EQ(play(data, kActions[i]), steps) << nameOf(kActions[i]);
    }
    // 13 and the ids from 20001 up are no heroes and must have no clips; a hero needs one in each
    // list.
    const bool hero = expected.id > 10000 && expected.id < 20000;
    for (const std::vector<std::string>& lines : room.library.voices(expected.id).clips) {
      EXPECT_EQ(lines.empty(), !hero);
      for (const std::string& clip : lines) expectFile(clip);
    }
    room.stage.step();
  }
  EXPECT_THAT(room.stage.pictures.substituted, testing::IsEmpty());
}

TEST_F(DataSets, TheTreasureHuntersSpecialOutlastsItsBeamEvenWhenHasted) {
  const chara::MotionData& special = room.library.character(10011).motion(Motion::ASkill);
  // A frame lasts 33.3 ms, or 22.2 ms at 1.5 times the speed, so more than 270 frames must follow
  // the first cue to fill 6000 ms.
  constexpr double kFastestFrameMs = 1000.0 / 30 / 1.5;
  EXPECT_GT((special.length() - special.action.begin()->first) * kFastestFrameMs, 6000);
}

TEST_F(DataSets, PartsListedBeforeTheirParentLieBehindItInReverse) {
  const auto backToFront = [&](int id) {
    std::vector<std::string> names;
    listPictures(*room.stage.content->add<chara::Figure>(room.library.character(id)), names);
    return names;
  };
  // The four pictures numbered below the body come out from 04 down to 01, then the body, then the
  // rest in rising order.
  EXPECT_THAT(backToFront(20003), testing::ElementsAre("04_wing", "03_Belowwing", "02_wing", "01_Belowwing", "05_body",
                                                       "06_bag", "07_face", "08_Ltouch", "09_Rtouch"));
  EXPECT_THAT(backToFront(10013), testing::ElementsAre("01_Larm", "02_Lhand", "03_weapon", "04_torso", "05_face",
                                                       "06_hip", "07_Belt", "08_Rarm", "09_hand", "99_effect"));
}

}  // namespace
}  // namespace tulvex::tests
