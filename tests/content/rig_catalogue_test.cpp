/*
 * Fetches characters from the library of a tools::Showroom and compares their rigs, key frames and
 * picture records with constant tables. A test typically walks a table, asks the Catalogue fixture
 * for the character with the row's id, boils its data down to counts, names or key lists, partly
 * through the fixture's static helpers, and compares the result with the row. One numbering runs
 * through it: 0 is the base, number n from 1 up is rig.layer[n - 1], and the same n indexes
 * key.parts, whose entry 0 poses the base. SCOPED_TRACE puts the row into a failure message, which
 * a failed expectation inside a loop would not show by itself.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <optional>

#include "tools/contact_sheet.h"

// The painted characters measured against their catalogue: the figures below are the catalogue's, not the
// generator's, so a generator that only approximates a rig or a motion fails here.
namespace tulvex::tests {
namespace {

using chara::Motion;

// The expected shape of one rig, recounted from the parent numbers of its parts by
// EveryRigHasTheShapeOfItsRow.
struct RigRow {
  int id;
  const char* path;
  // For rig 13, whose parents stand in kFullRigs: parts 1, 2, 4 and 14 have parent 0, so onBase is
  // 4; the chain 4, 10, 11, 12, 13 makes depth 5; only part 3 hangs on a later part, number 4, so
  // behindParent is 1. The last field counts the parts with a pictureRotation other than 0.
  size_t parts, onBase, depth, behindParent, turned;
};

// Character 10003 has an idle below but no row here, so the tests that loop over this table pass
// it by; its part count is checked beside its idle keys. A new row also enters the tally of
// whole-number rigs and, if it has an effect part, needs an entry in kEffectRigs.
constexpr RigRow kRigs[] = {{10001, "01_ColdSwordsman", 15, 9, 3, 0, 2},
                            {10002, "02_BountyHunter", 14, 9, 3, 1, 0},
                            {10004, "04_StarfallWizard", 15, 13, 2, 2, 0},
                            {10005, "05_DauntlessPriests", 15, 10, 3, 0, 0},
                            {10006, "06_Pugilism", 14, 6, 3, 1, 0},
                            {10007, "07_GaleThief", 15, 8, 2, 4, 1},
                            {10008, "08_PurgatoryHolyKnight", 13, 7, 3, 0, 2},
                            {10009, "09_Evoker", 14, 6, 5, 0, 0},
                            {10010, "10_DestructionDiva", 15, 10, 2, 3, 0},
                            {10011, "11_BrightTreasurehunter", 14, 10, 2, 2, 1},
                            {10012, "12_GreenThumb", 15, 8, 3, 0, 0},
                            {10013, "13_CheerfulRainyman", 10, 4, 4, 1, 1},
                            {10014, "15_FrozenHolyknight_r", 21, 13, 3, 1, 1},
                            {10015, "15_InnocenceInsector", 16, 10, 3, 2, 0},
                            {10016, "16_LifelikeDouble", 20, 5, 4, 2, 1},
                            {10017, "17_Flamedancer_r", 15, 4, 4, 1, 0},
                            {10018, "18_Hiredsoldier", 15, 6, 3, 3, 4},
                            {10019, "19_PhantomAssassin", 16, 13, 2, 0, 0},
                            {10021, "21_RuinOfPriest", 11, 8, 2, 0, 0},
                            {10022, "22_Healer", 9, 7, 2, 1, 2},
                            {10023, "23_ProminenceArcher", 14, 10, 2, 0, 1},
                            {10024, "24_PuppetMaster", 24, 9, 3, 2, 0},
                            {10025, "25_ElaborateTrapNurses", 14, 8, 3, 0, 0},
                            {10026, "26_FlameGrantMagician", 11, 7, 3, 0, 0},
                            {10027, "27_FortuneTeller", 15, 12, 2, 0, 0},
                            {10028, "28_MomentCourser", 14, 12, 2, 0, 0},
                            {10029, "29_Cook_r", 16, 5, 4, 1, 0},
                            {10030, "30_CleaningSweeper", 18, 11, 3, 1, 0},
                            {10031, "00_MainHero", 13, 5, 3, 0, 0},
                            {10032, "99_Odrum", 16, 8, 3, 3, 0},
                            {13, "113_dragon", 14, 4, 5, 1, 0},
                            {20001, "100_hoodlum", 11, 6, 2, 0, 0},
                            {20002, "102_goblin", 10, 6, 2, 0, 0},
                            {20003, "103_Moth", 9, 1, 3, 4, 1},
                            {20004, "101_Skeleton", 12, 6, 3, 0, 1},
                            {20005, "105_Rock", 10, 6, 2, 0, 0},
                            {20006, "106_Archer", 11, 9, 2, 0, 3},
                            {20008, "108_Tank", 5, 5, 1, 0, 0}};

/// A part that the catalogue's text names: where it stands, what it hangs on and how its pictures are turned.
struct NamedPart {
  // A field left at its default is not checked, so a row with just an id and a name asks only that
  // the part exists. Index can use 0 for that because part numbers start at 1; turn is optional so
  // that a row could also demand a rotation of exactly 0.
  int id;
  const char* name;
  size_t index = 0;              ///< 0 where any will do
  const char* parent = nullptr;  ///< "base", another part, or nullptr where any will do
  std::optional<double> turn = {};
  std::optional<Point> rest = {};  ///< its joint in its parent's frame
};

// Names are compared whole: "01_" and "02_" of rig 10014 are complete names with an empty label,
// not prefixes.
const NamedPart kNamedParts[] = {
    {10001, "15_weapon", 4},
    {10001, "08_torso", 11},
    {10001, "02_Larm", 0, nullptr, -57},
    {10001, "03_Lhand", 0, "02_Larm", {}, Point{24.7, 3.8}},
    {10006, "07_Torso"},
    {10018, "08_hipcloth", 8, "09_torso"},
    {10018, "01_Larm", 1, "09_torso"},
    {10018, "09_torso", 9},
    {10024, "13_thread_1"},
    {10024, "13_thread_2"},
    {10024, "13_thread_3"},
    {10024, "13_thread_4"},
    {10024, "13_thread_5"},
    {10024, "13_thread_6"},
    {10029, "07_Rthihs"},
    {10029, "09_Lthihs"},
    {10032, "02_hand"},
    {10032, "14_hand"},
    {10017, "01_torso", 1, "base"},
    {10008, "9_Lweapon"},
    {10014, "01_"},
    {10014, "02_"},
};

/// The three rigs that the catalogue gives in full: each part's name and parent, in layer order.
struct FullRig {
  // The second value of a pair is the parent's number, with 0 for the base. It may be greater than
  // the part's own number: in rig 10013 the first part, "01_Larm", hangs on part 4, "04_torso".
  int id;
  std::vector<std::pair<const char*, size_t>> layer;
};

const FullRig kFullRigs[] = {
    {10013,
     {{"01_Larm", 4},
      {"02_Lhand", 1},
      {"03_weapon", 2},
      {"04_torso", 0},
      {"05_face", 4},
      {"06_hip", 0},
      {"07_Belt", 6},
      {"08_Rarm", 0},
      {"09_hand", 8},
      {"99_effect", 0}}},
    {20003,
     {{"01_Belowwing", 5},
      {"02_wing", 5},
      {"03_Belowwing", 5},
      {"04_wing", 5},
      {"05_body", 0},
      {"06_bag", 5},
      {"07_face", 5},
      {"08_Ltouch", 7},
      {"09_Rtouch", 7}}},
    {13,
     {{"01_Lwing", 0},
      {"02_Lleg", 0},
      {"03_tail", 4},
      {"04_torso", 0},
      {"05_Rleg", 4},
      {"06_neck", 4},
      {"07_head", 6},
      {"08_jaw", 7},
      {"09_face", 8},
      {"10_RwingA", 4},
      {"11_RwingB", 10},
      {"12_RwingC", 11},
      {"13_RwingD", 12},
      {"14_effect", 0}}},
};

// What the first key must be. Rest: every value of every part and the base set, and at the rest
// pose. Off: every value set, but something away from rest. Partial: some values set, not all.
// Bare: none set. Any: not checked.
enum class Start { Any, Rest, Off, Partial, Bare };
// What the last key must be. Moved: it sets something and is not a complete copy of the first key.
// Repeated: complete and equal to the first key. AtRest: complete and at the rest pose. Empty: it
// sets nothing.
enum class End { Moved, Repeated, AtRest, Empty };

/// A catalogued idle: its key frames and the remarks on its first and last keys.
struct IdleRow {
  // The keys are frame numbers, compared as a whole list, so an extra, absent or reordered key
  // fails the row.
  int id;
  std::vector<int> keys;
  Start start = Start::Rest;
  End end = End::Moved;
};

const IdleRow kIdles[] = {
    {10001, {1, 10, 20, 30, 40}},
    {10002, {1, 11, 21, 32, 40}},
    {10003, {1, 8, 15, 22, 29}, Start::Rest, End::Empty},
    {10004, {1, 10, 20, 30, 40}},
    {10005, {1, 10, 20, 30, 40}},
    {10006, {1, 30, 32, 34, 36, 38, 40, 45, 60, 90}},
    {10007, {1, 5, 6, 10, 15, 20, 25, 26, 30, 35, 40}, Start::Off},
    {10008, {1, 10, 13, 16, 19, 22, 25, 30}},
    {10009, {1, 30, 60}, Start::Bare, End::Empty},
    {10010, {1, 15, 30, 45, 60}, Start::Rest, End::AtRest},
    {10011, {1, 20, 25, 27, 30, 31, 35, 36, 39, 43}},
    {10012, {1, 16, 32, 48, 56, 58, 60, 62, 64}},
    {10013, {1, 20, 40}, Start::Any, End::Repeated},
    {10014, {1, 7, 13, 19, 26, 33, 39, 45, 52}},
    {10015, {1, 10, 20, 30, 40}},
    {10016, {1, 7, 13, 20, 27, 34, 40}},
    {10017, {1, 7, 15, 22, 30, 37, 45, 52, 60}},
    {10018, {1, 2, 8, 20, 26, 41, 52, 78, 102}, Start::Partial},
    {10019, {1, 15, 30, 45, 60}, Start::Rest, End::AtRest},
    {10021, {1, 7, 20, 26, 40}},
    {10022, {1, 14, 26, 38, 45, 52}, Start::Rest, End::Empty},
    {10023, {1, 10, 20, 30, 40}},
    {10024, {1, 10, 21, 27, 32, 35, 38, 41, 44, 47, 50, 53, 56}},
    {10025, {1, 19, 30, 49, 60}, Start::Rest, End::Repeated},
    {10026, {1, 20, 40}, Start::Rest, End::Empty},
    {10027, {1, 26, 51}, Start::Rest, End::Repeated},
    {10028, {1, 10, 14, 19, 23, 28, 32, 37, 41, 46, 55, 58, 66, 73}, Start::Rest, End::AtRest},
    {10029, {1, 10, 14, 18, 23, 26, 30}},
    {10030, {1, 7, 14, 20, 27, 34, 40}},
    {10031, {1, 30, 47, 53, 60}, Start::Off},
    {10032, {1, 8, 15, 23, 30}, Start::Off},
    {13, {1, 4, 8, 18, 41}, Start::Partial, End::Repeated},
    {20001, {1, 30, 60}, Start::Rest, End::Empty},
    {20002, {1, 14, 19, 27, 34, 40, 46, 52, 60}, Start::Rest, End::Repeated},
    {20003, {1, 3, 7, 9}, Start::Off},
    {20004, {1, 10, 30, 32, 34, 36, 38, 40, 42, 44, 46, 52, 59}, Start::Off},
    {20005, {1, 30, 60}, Start::Rest, End::Repeated},
    {20006, {1, 20, 40}, Start::Rest, End::Repeated},
    {20008, {1, 10}, Start::Rest, End::Empty},
};

/// The rigs that have a part labelled effect; those marked have a glow on the weapon, which goes out in the fall.
constexpr std::pair<int, bool> kEffectRigs[] = {
    {10002, false}, {10004, true}, {10005, true}, {10007, false}, {10008, true},  {10009, true},  {10013, false},
    {10017, false}, {10019, true}, {10021, true}, {10026, true},  {10027, true},  {10031, true},  {13, false}};

/// Parts that the catalogue keeps at alpha 0 through the idle.
constexpr std::pair<int, const char*> kHiddenInIdle[] = {
    {10030, "18_weapon"}, {10032, "14_hand"}, {10032, "15_weapon"}};

/// A picture record that the catalogue gives at a key of a motion.
struct PictureRow {
  // An omitted max or spd is itself a claim: it matches only a record that has no such value. The
  // row with spd 0 therefore differs from one without spd. No order between min and max is
  // assumed, as the "02_cannon" row with min 1 and max 0 shows.
  int id;
  Motion motion;
  int frame;
  const char* part;
  int min;
  std::optional<int> max = {};
  std::optional<double> spd = {};
};

const PictureRow kPictures[] = {
    {10002, Motion::Idle, 1, "14_effect", 1, 4, 80},  {10007, Motion::Idle, 1, "99_effect", 1, 3, 80},
    {10007, Motion::Idle, 25, "03_torso", 1},         {10007, Motion::Idle, 26, "03_torso", 1},
    {10010, Motion::Idle, 1, "04_cloth", 0, 2, 240},  {10011, Motion::Idle, 1, "03_weapon", 1, 4, 160},
    {10015, Motion::Idle, 10, "09_face", 4},          {10022, Motion::Idle, 14, "05_head", 3},
    {10022, Motion::Idle, 26, "05_head", 3},          {10022, Motion::Idle, 38, "05_head", 0, {}, 0},
    {20004, Motion::Idle, 1, "07_head", 2},           {20004, Motion::Idle, 46, "07_head", 0},
    {20008, Motion::Idle, 1, "02_cannon", 1, 0, 160}, {20008, Motion::Victory, 1, "02_cannon", 0, 1, 100},
};

/// Other motions whose keys the catalogue gives.
struct MotionRow {
  int id;
  Motion motion;
  int loop;
  std::vector<int> keys;
};

const MotionRow kMotions[] = {
    {10009, Motion::Victory, 1, {1,  5,  8,  12, 15, 22, 26, 29, 36, 40,  43,  50,  54, 57,
                                 64, 68, 71, 78, 82, 85, 92, 96, 99, 106, 110, 113, 121}},
    {20001, Motion::Victory, 1, {1, 7, 14, 21, 28, 35, 50, 60}},
    {20008, Motion::Victory, 0, {1, 10}},
    {20008, Motion::ASkill, 0, {1}},
};

// GoogleTest builds a fixture object for each test, so no test sees a Showroom that another has
// used.
struct Catalogue : testing::Test {
  tools::Showroom room;

  // Tests keep the returned reference while they call this again, so a later call must leave what
  // an earlier one returned in place.
  const chara::CharaData& data(int id) { return room.library.character(id); }

  // Gives the place in the layer counted from 1, or 0 if no part has that name. Since 0 also
  // stands for the base, callers must rule it out before they index with it. The digits in a name
  // are no substitute: in rig 10001 "15_weapon" is number 4 and "08_torso" is number 11.
  static size_t numberOf(const chara::RigData& rig, const std::string& name) {
    const auto found = std::ranges::find(rig.layer, name, &chara::PartData::name);
    return found == rig.layer.end() ? 0 : static_cast<size_t>(found - rig.layer.begin()) + 1;
  }

  // The number of parts on the longest chain that starts at the given number, itself included
  // unless it is the base. Each level searches the whole layer for children, because a child may
  // stand before its parent. For the Moth, 0 leads to 5, then 7, then 8 or 9, which gives 3.
  static size_t depthBelow(const chara::RigData& rig, size_t number) {
    size_t deepest = 0;
    for (size_t child = 1; child <= rig.layer.size(); ++child) {
      if (rig.layer[child - 1].parent == number) deepest = std::max(deepest, depthBelow(rig, child));
    }
    return deepest + (number == 0 ? 0 : 1);
  }

  // A key without any parts counts as posing nothing too, since all_of holds for an empty range.
  static bool posesNothing(const chara::Key& key) {
    return std::ranges::all_of(key.parts, [](const chara::Properties& values) {
      return std::ranges::none_of(values, [](const std::optional<double>& value) { return value.has_value(); });
    });
  }

  /// The names of the parts, "base" among them, that the key leaves off their rest pose or does not pose fully.
  static std::vector<std::string> partsOffRest(const chara::CharaData& character, const chara::Key& key) {
    // Walks the entries that the key has, so a key with too few of them reports nothing for the
    // rest. Callers that need a complete key check its size separately.
    std::vector<std::string> off;
    for (size_t number = 0; number < key.parts.size(); ++number) {
      Point rest;
      if (number > 0) {
        const chara::PartData& part = character.rig.layer[number - 1];
        rest = part.joint;
        if (part.parent != 0) {
          // Joints share one frame for the whole rig, while a key places a part relative to its
          // parent. The rest position is thus the difference of the two joints, or the joint
          // itself for a part on the base.
          const Point parent = character.rig.layer[part.parent - 1].joint;
          rest = {rest.x - parent.x, rest.y - parent.y};
        }
      }
      // Compared with the key's values by position, so the order here must follow that of the
      // property indices: position, no turn, then 1 for both scales and for alpha.
      const std::array<double, chara::kPropertyCount> expected{rest.x, rest.y, 0, 1, 1, 1};
      const chara::Properties& values = key.parts[number];
      for (size_t i = 0; i < values.size(); ++i) {
        // The test for an unset value comes first, because reading an empty optional is undefined.
        // The tolerance of 0.01 absorbs the rounding left by the subtraction above.
        if (!values[i] || std::abs(*values[i] - expected[i]) > 0.01) {
          off.push_back(number == 0 ? "base" : character.rig.layer[number - 1].name);
          // One deviation is enough, so a part is named once however many of its values differ.
          break;
        }
      }
    }
    return off;
  }

  // Counts the base as well when the key poses it, so nine posed parts and a posed base give 10.
  static size_t partsPosed(const chara::Key& key) {
    return static_cast<size_t>(std::ranges::count_if(key.parts, [](const chara::Properties& values) {
      return std::ranges::any_of(values, [](const std::optional<double>& value) { return value.has_value(); });
    }));
  }

  static const chara::Key& keyAt(const chara::MotionData& motion, int frame) {
    const auto found = std::ranges::find(motion.keyframe, frame, &chara::Key::index);
    if (found == motion.keyframe.end()) throw std::out_of_range("no key at frame " + std::to_string(frame));
    return *found;
  }
};

TEST_F(Catalogue, EveryRigHasTheShapeOfItsRow) {
  for (const RigRow& row : kRigs) {
    SCOPED_TRACE(row.id);
    const chara::RigData& rig = data(row.id).rig;
    EXPECT_EQ(rig.path, std::string("image/document/") + row.path);
    EXPECT_EQ(rig.layer.size(), row.parts);
    size_t onBase = 0, behind = 0, turned = 0;
    for (size_t number = 1; number <= rig.layer.size(); ++number) {
      const chara::PartData& part = rig.layer[number - 1];
      onBase += part.parent == 0 ? 1 : 0;
      // A parent of 0 is never greater than a number, so parts on the base do not count as behind.
      behind += part.parent > number ? 1 : 0;
      turned += part.pictureRotation != 0 ? 1 : 0;
      EXPECT_EQ(part.pictureRotation, std::round(part.pictureRotation)) << part.name;
      EXPECT_EQ(part.pictureScale, 1) << part.name;
      // The y axis points down, so a negative value puts the joint above the base's origin.
      EXPECT_LT(part.joint.y, 0) << part.name;
    }
    EXPECT_EQ(onBase, row.onBase);
    EXPECT_EQ(depthBelow(rig, 0), row.depth);
    EXPECT_EQ(behind, row.behindParent);
    EXPECT_EQ(turned, row.turned);
  }
}

TEST_F(Catalogue, NamesAreWholeKeysThatNoOtherNameExtends) {
  for (const RigRow& row : kRigs) {
    SCOPED_TRACE(row.id);
    const chara::RigData& rig = data(row.id).rig;
    for (const chara::PartData& part : rig.layer) {
      EXPECT_NE(part.name, "base");
      // labelOf relies on this underscore: without one, find gives npos, the added 1 wraps it to
      // 0, and the whole name would pass for the label.
      EXPECT_NE(part.name.find('_'), std::string::npos) << part.name;
      for (const chara::PartData& other : rig.layer) {
        // True if the other name is this one followed by nothing but digits: "01_2" extends "01_",
        // while "01_head" does not. Two parts with the same name also fail, since an empty
        // remainder holds no character other than digits. The address comparison only keeps a part
        // from being measured against itself.
        const bool extends = &other != &part && other.name.starts_with(part.name) &&
                             other.name.find_first_not_of("0123456789", part.name.size()) == std::string::npos;
        EXPECT_FALSE(extends) << other.name << " reads as a picture of " << part.name;
      }
    }
  }
}

TEST_F(Catalogue, ThePartsThatTheTextNamesStandWhereItSays) {
  for (const NamedPart& named : kNamedParts) {
    SCOPED_TRACE(std::to_string(named.id) + " " + named.name);
    const chara::RigData& rig = data(named.id).rig;
    const size_t number = numberOf(rig, named.name);
    // Must be an ASSERT: with number 0 the index number - 1 below would wrap around and read
    // outside the layer. It ends the whole test, so later rows are not reached.
    ASSERT_NE(number, 0);
    if (named.index != 0) {
      EXPECT_EQ(number, named.index);
    }
    const chara::PartData& part = rig.layer[number - 1];
    if (named.parent) {
      // The base has no entry in the layer, so its name has to be supplied before parent - 1 is
      // used as an index.
      const std::string parent = part.parent == 0 ? "base" : rig.layer[part.parent - 1].name;
      EXPECT_EQ(parent, named.parent);
    }
    if (named.turn) {
      EXPECT_EQ(part.pictureRotation, *named.turn);
    }
    if (named.rest) {
      // The same rest position that partsOffRest derives, here compared with the printed figures:
      // the hand's joint less the arm's must come to 24.7 and 3.8, within 0.005.
      const Point parent = part.parent == 0 ? Point{} : rig.layer[part.parent - 1].joint;
      EXPECT_NEAR(part.joint.x - parent.x, named.rest->x, 0.005);
      EXPECT_NEAR(part.joint.y - parent.y, named.rest->y, 0.005);
    }
  }
}

/// The label of a name: what follows its number.
std::string labelOf(const std::string& name) { return name.substr(name.find('_') + 1); }

TEST_F(Catalogue, NamesAreNumberedAndLabelledAsTheCatalogueCounts) {
  // The labels that the notes give twice.
  const std::pair<int, const char*> twice[] = {
      {10005, "weapon"}, {10012, "plant"}, {10022, "hair"}, {10030, "weapon"}, {10032, "hand"}, {10032, "weapon"}};
  // Labels are compared without their numbers: "02_hand" and "14_hand" of rig 10032 both give
  // "hand" and so make the 2.
  for (const auto& [id, label] : twice) {
    EXPECT_EQ(std::ranges::count(data(id).rig.layer, label, [](const auto& part) { return labelOf(part.name); }), 2)
        << id << " " << label;
  }
  for (const RigRow& row : kRigs) {
    SCOPED_TRACE(row.id);
    const chara::RigData& rig = data(row.id).rig;
    for (const chara::PartData& part : rig.layer) {
      // This one name, in rig 10008, has a single digit and would stop the test at the length
      // check.
      if (part.name == "9_Lweapon") continue;
      const std::string number = part.name.substr(0, part.name.find('_'));
      ASSERT_EQ(number.size(), 2) << part.name;
      const int value = std::stoi(number);
      // The number in a name is not bound to the layer's length: rig 10024 has 24 parts, yet none
      // may be numbered above 20 except with 99.
      EXPECT_TRUE(value <= 20 || value == 99) << part.name;
    }
  }
}

TEST_F(Catalogue, FourteenRigsHaveAnEffectPart) {
  std::vector<int> found, wanted;
  for (const RigRow& row : kRigs) {
    const auto& layer = data(row.id).rig.layer;
    if (std::ranges::any_of(layer, [](const auto& part) { return labelOf(part.name) == "effect"; })) {
      found.push_back(row.id);
    }
  }
  for (const auto& [id, glows] : kEffectRigs) wanted.push_back(id);
  // The order is free but the two sets must agree, so a rig that gains an effect part without an
  // entry in kEffectRigs fails just as one that loses it.
  EXPECT_THAT(found, testing::UnorderedElementsAreArray(wanted));
}

TEST_F(Catalogue, AGlowShowsAtRestAndGoesOutInTheFall) {
  for (const auto& [id, glows] : kEffectRigs) {
    if (!glows) continue;
    SCOPED_TRACE(id);
    const chara::CharaData& character = data(id);
    const auto effect = std::ranges::find(character.rig.layer, std::string("effect"),
                                          [](const chara::PartData& part) { return labelOf(part.name); });
    ASSERT_NE(effect, character.rig.layer.end());
    // One more than the offset in the layer, because entry 0 of key.parts is the base.
    const size_t part = static_cast<size_t>(effect - character.rig.layer.begin()) + 1;
    // An unset alpha is not equal to 1, so the first attack key must set it outright.
    EXPECT_EQ(character.motions.at(Motion::Attack).keyframe.front().parts.at(part)[chara::kAlpha], 1);
    for (const chara::Key& key : character.motions.at(Motion::Die).keyframe) {
      // An unset alpha is read as 1 and fails, so each key of the fall has to set 0 itself and
      // cannot lean on the key before it.
      EXPECT_EQ(key.parts.at(part)[chara::kAlpha].value_or(1), 0) << "at key " << key.index;
    }
  }
}

TEST_F(Catalogue, TwentyThreeRigsUseWholeNumbersOnly) {
  size_t whole = 0;
  for (const RigRow& row : kRigs) {
    bool fractions = false;
    for (const chara::PartData& part : data(row.id).rig.layer) {
      // One fractional coordinate, in a joint or a picture's centre, takes the whole rig out of
      // the count.
      for (const double value : {part.joint.x, part.joint.y, part.centre.x, part.centre.y}) {
        fractions |= value != std::round(value);
      }
    }
    whole += fractions ? 0 : 1;
  }
  EXPECT_EQ(whole, 23);
}

TEST_F(Catalogue, TheDancersTorsoCarriesTheUpperBodyBehindHerLegsAndHip) {
  const chara::RigData& rig = data(10017).rig;
  // Climbs from a part to the ancestor that hangs directly on the base; a part on the base is its
  // own root. It ends only if the chain of parents reaches 0.
  const auto rootOf = [&](size_t number) {
    while (rig.layer[number - 1].parent != 0) number = rig.layer[number - 1].parent;
    return number;
  };
  std::vector<std::string> carried, drawnOver;
  // Starts at 2 because part 1 is the torso itself, as its row in kNamedParts demands.
  for (size_t number = 2; number <= rig.layer.size(); ++number) {
    (rootOf(number) == 1 ? carried : drawnOver).push_back(rig.layer[number - 1].name);
  }
  // This list is exact and in layer order, whereas the parts carried by the torso are only
  // searched for the five labels below and may include others.
  EXPECT_THAT(drawnOver,
              testing::ElementsAre(testing::EndsWith("thigh"), testing::EndsWith("foot"), testing::EndsWith("thigh"),
                                   testing::EndsWith("foot"), testing::EndsWith("hip")));
  for (const char* label : {"bust", "Larm", "Rarm", "head", "effect"}) {
    EXPECT_THAT(carried, testing::Contains(testing::EndsWith(label)));
  }
}

TEST_F(Catalogue, TheRigsGivenInFullHoldEveryPartAndParent) {
  for (const FullRig& full : kFullRigs) {
    SCOPED_TRACE(full.id);
    // The names are copied into std::string so that the comparison is of text and not of character
    // pointers.
    std::vector<std::pair<std::string, size_t>> layer;
    for (const chara::PartData& part : data(full.id).rig.layer) layer.emplace_back(part.name, part.parent);
    EXPECT_THAT(layer, testing::ElementsAreArray(full.layer.begin(), full.layer.end()));
  }
}

TEST_F(Catalogue, EveryIdleHasItsKeysAndItsFirstAndLastKeysAsTheRemarksSay) {
  for (const IdleRow& row : kIdles) {
    SCOPED_TRACE(row.id);
    const chara::CharaData& character = data(row.id);
    const chara::MotionData& idle = character.motions.at(Motion::Idle);
    std::vector<int> keys;
    for (const chara::Key& key : idle.keyframe) keys.push_back(key.index);
    // Stops here on a mismatch. As the rows list at least two keys, passing it also guarantees
    // that front and back below exist.
    ASSERT_EQ(keys, row.keys);
    EXPECT_EQ(idle.loop, 1);

    // One more than the parts, for the base.
    const size_t count = character.rig.layer.size() + 1;
    const chara::Key &first = idle.keyframe.front(), &last = idle.keyframe.back();
    const auto whole = [&](const chara::Key& key) {
      return key.parts.size() == count && std::ranges::all_of(key.parts, [](const chara::Properties& values) {
               return std::ranges::all_of(values, [](const std::optional<double>& value) { return value.has_value(); });
             });
    };
    // Parts kept hidden are at rest but for their alpha.
    const auto atRest = [&](const chara::Key& key) {
      // A part in kHiddenInIdle is excused by name; its alpha is checked in
      // PartsThatTheIdleDoesNotUseStayHiddenThroughIt. Rig 10032 must start Off, so something
      // other than its two hidden parts has to be away from rest.
      return std::ranges::all_of(partsOffRest(character, key), [&](const std::string& name) {
        return std::ranges::any_of(kHiddenInIdle,
                                   [&](const auto& hidden) { return hidden.first == row.id && name == hidden.second; });
      });
    };
    switch (row.start) {
      case Start::Any: break;
      case Start::Rest: EXPECT_TRUE(whole(first) && atRest(first)); break;
      case Start::Off: EXPECT_TRUE(whole(first) && !atRest(first)); break;
      // The key has to set something yet not everything, hence neither of the two may hold.
      case Start::Partial: EXPECT_FALSE(whole(first) || posesNothing(first)); break;
      case Start::Bare: EXPECT_TRUE(posesNothing(first)); break;
    }
    switch (row.end) {
      // A last key that is only partly posed passes; a complete one must differ from the first in
      // at least one value.
      case End::Moved: EXPECT_FALSE(posesNothing(last) || (whole(last) && last.parts == first.parts)); break;
      // If the first key is incomplete there is no full pose to compare with, so the last is
      // compared with itself and only its completeness counts. Rig 13, which starts Partial, takes
      // this path.
      case End::Repeated: EXPECT_TRUE(whole(last) && last.parts == (whole(first) ? first.parts : last.parts)); break;
      case End::AtRest: EXPECT_TRUE(whole(last) && atRest(last)); break;
      case End::Empty: EXPECT_TRUE(posesNothing(last)); break;
    }
  }
}

TEST_F(Catalogue, PartsThatTheIdleDoesNotUseStayHiddenThroughIt) {
  for (const auto& [id, name] : kHiddenInIdle) {
    SCOPED_TRACE(std::to_string(id) + " " + name);
    const chara::CharaData& character = data(id);
    const size_t part = numberOf(character.rig, name);
    ASSERT_NE(part, 0);
    for (const chara::Key& key : character.motions.at(Motion::Idle).keyframe) {
      // An unset alpha does not equal 0, so each key of the idle must set it.
      EXPECT_EQ(key.parts.at(part)[chara::kAlpha], 0) << "at key " << key.index;
    }
  }
}

TEST_F(Catalogue, TheKeysThatTheCatalogueTellsOneByOneHoldTheirValues) {
  // The third hero settles: three keys each turn or shift nine parts and lower the whole figure.
  const chara::MotionData& settling = data(10003).motions.at(Motion::Idle);
  EXPECT_EQ(data(10003).rig.layer.size(), 14);
  // These are the inner keys of the idle {1, 8, 15, 22, 29}; the sink is the base's y, which is
  // positive because y grows downwards.
  for (const auto& [frame, sink] : {std::pair{8, 1.5}, {15, 3.0}, {22, 1.4}}) {
    SCOPED_TRACE(frame);
    const chara::Key& key = keyAt(settling, frame);
    // The nine parts and the base, whose entry partsPosed counts too.
    EXPECT_EQ(partsPosed(key), 10);
    EXPECT_EQ(key.parts[0][chara::kY], sink);
    double turn = 0;
    for (const chara::Properties& values : key.parts)
      turn = std::max(turn, std::abs(values[chara::kRotation].value_or(0)));
    EXPECT_LE(turn, 14.4);
  }
  // The thief's key 1 is its rest pose but for the effect part.
  const chara::CharaData& thief = data(10007);
  // As partsOffRest also reports unset values and the base, this single name shows that everything
  // else in the key is fully set and at rest.
  EXPECT_THAT(partsOffRest(thief, thief.motions.at(Motion::Idle).keyframe.front()), testing::ElementsAre("99_effect"));
}

TEST_F(Catalogue, TheMothHoversAndTheDragonsWingsMirror) {
  const chara::MotionData& moth = data(20003).motions.at(Motion::Idle);
  // Negative y is up, so the whole figure starts its idle 50 above the origin.
  EXPECT_EQ(moth.keyframe.front().parts[0][chara::kY], -50);

  const chara::CharaData& dragon = data(13);
  bool mirrored = false;
  for (const chara::Key& key : dragon.motions.at(Motion::Idle).keyframe) {
    for (size_t number = 1; number < key.parts.size(); ++number) {
      const bool wing = dragon.rig.layer[number - 1].name.find("wing") != std::string::npos;
      // A negative x scale flips a picture. An unset one counts as 1, and a single flipped wing in
      // any key of the idle is enough.
      mirrored |= wing && key.parts[number][chara::kXScale].value_or(1) < 0;
    }
  }
  EXPECT_TRUE(mirrored);
}

TEST_F(Catalogue, ThePictureRecordsStandAtTheirKeys) {
  for (const PictureRow& row : kPictures) {
    SCOPED_TRACE(std::to_string(row.id) + " " + row.part + " at " + std::to_string(row.frame));
    const chara::CharaData& character = data(row.id);
    const chara::Key& key = keyAt(character.motions.at(row.motion), row.frame);
    const size_t part = numberOf(character.rig, row.part);
    const auto record = std::ranges::find(key.img, part, &chara::PictureRecord::part);
    // Guards the dereferences below. It also fails if the part's name is unknown and number 0 was
    // searched for without a match.
    ASSERT_NE(record, key.img.end());
    EXPECT_EQ(record->min, row.min);
    EXPECT_EQ(record->max, row.max);
    EXPECT_EQ(record->spd, row.spd);
  }
}

TEST_F(Catalogue, TheOtherCataloguedMotionsHaveTheirKeysAndLoops) {
  for (const MotionRow& row : kMotions) {
    SCOPED_TRACE(std::to_string(row.id) + " " + std::string(nameOf(row.motion)));
    const chara::MotionData& motion = data(row.id).motions.at(row.motion);
    std::vector<int> keys;
    for (const chara::Key& key : motion.keyframe) keys.push_back(key.index);
    // An EXPECT suffices here, since nothing after it depends on the keys, and the loop value is
    // then reported as well.
    EXPECT_EQ(keys, row.keys);
    EXPECT_EQ(motion.loop, row.loop);
  }
}

}  // namespace
}  // namespace tulvex::tests
