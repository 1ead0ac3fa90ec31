/*
 * Reads the characters' JSON effect data and compares it with the tables of expected values
 * written out below. load() fetches one file of a character, and the tests walk its timelines key
 * by key, with shows() deciding whether a track state counts as a visible picture and isGiven()
 * limiting the walk to the keys that a table row covers. read() boils a timeline down to a
 * Reading, which is set against a Summary row. The tests share nothing but constant tables and
 * helpers, so their order does not matter. Several tables describe the same timelines, so a change
 * to the data can call for new rows in more than one of them.
 */
#include <gmock/gmock.h>

#include <fmt/core.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <tuple>

#include "places.h"

// The painted effect data against the figures of the effect catalogue: which motions start an effect, how long each
// timeline is, how many keys and tracks it has, what its tracks show and how they animate, and the values that the
// catalogue gives for particular key frames.
namespace tulvex {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

const fs::path kCharacters = fs::path(places::content()) / "resources/data/chara";

// A file that cannot be opened gives a null value instead of a parse error, so that the checks in
// the tests report it. Text that is not valid JSON still throws. Callers that index the returned
// temporary directly get null for a missing key as well, because the non-const operator[] adds the
// key.
json load(int id, const std::string& file) {
  std::ifstream in(kCharacters / std::to_string(id) / (file + ".json"));
  return in ? json::parse(in) : json();
}

// Splits on white space into a set, so the order of words in a table row has no meaning and an
// empty string gives an empty set. The latter is how a row says that nothing is listed, shown or
// absent.
std::set<std::string> words(const std::string& text) {
  std::istringstream in(text);
  return {std::istream_iterator<std::string>(in), std::istream_iterator<std::string>()};
}

/// The motions that start an effect; "-" where the catalogue leaves the lists to us.
struct Lists {
  int id;
  // An empty string demands that no motion is listed, as for 10009, whereas "-" only skips the
  // comparison; the other checks on the file still run.
  const char* listed;
  const char* absent = "";  ///< timelines that the module lacks
};

// The row of 20001 reads: attack and skill1 must be the only motions with a non-empty list, and
// its skill data must hold no timeline for skill2, a.skill, damage, die or victory.
constexpr Lists kLists[] = {{10001, "attack skill1 skill2 a.skill"},
                            {10002, "skill1 a.skill"},
                            {10004, "skill1 skill2 a.skill"},
                            {10009, ""},
                            {10014, "a.skill"},
                            {10023, "skill2 a.skill"},
                            {10024, "attack skill2 a.skill"},
                            {10025, "attack a.skill"},
                            {13, "attack"},
                            {20001, "attack skill1", "skill2 a.skill damage die victory"},
                            {20005, "-", "die"},
                            {20006, "skill1", "skill2 a.skill damage die victory"}};

/// One timeline as the catalogue sums it up.
struct Summary {
  int id;
  const char* motion;
  int first;  ///< the first key that shows a picture; 0 where none does or the catalogue does not say
  // The last entry of `keylist`. Like `keys` and `idMax` it describes the whole timeline, even
  // where `given` narrows what the other members cover.
  int end;
  int keys;
  // Compared with the timeline's own `IDmax` field and not with a count of tracks: the attack of
  // 10001 has 2 here but one track that shows a picture.
  int idMax;
  int tracks;  ///< that show a picture
  const char* stems;
  // The exact set of words that read() must produce, so a trait too many fails just like one too
  // few. "still" and "flip" can stand together, since they are found per key and track.
  const char* traits;
  /// The keys that the catalogue gives: empty for all, one frame for all up to it, or those frames.
  std::vector<int> given = {};
};

// A timeline with key 1 alone, an `IDmax` of 1 and no picture. The idle of 10015 is written out
// instead because its `IDmax` is 2.
#define EMPTY(id, motion) \
  { id, motion, 0, 1, 1, 1, 0, "", "" }

// This table is const and not constexpr because `given` is a vector, which allocates when it has
// entries. The first row reads: the attack of 10001 shows its first picture at key 37, ends at key
// 45, has ten keys and an `IDmax` of 2, and on one track shows "slash" in single pictures that
// change from key to key while the track moves.
const Summary kSummaries[] = {
    {10001, "attack", 37, 45, 10, 2, 1, "slash", "still moving swap"},
    {10001, "skill1", 12, 80, 5, 3, 2, "heal shield", "flip ramp lingering"},
    {10001, "skill2", 51, 51, 2, 2, 1, "down", "flip lingering"},
    {10001, "a.skill", 5, 122, 10, 5, 1, "charge", "flip"},
    {10002, "a.skill", 0, 129, 8, 11, 10, "charge tornade", "flip moving mirrored", {53}},
    {10003, "a.skill", 0, 81, 12, 7, 6, "lightning thunder", "flip rotated", {1, 26, 41, 58}},
    {10004, "a.skill", 0, 129, 14, 15, 3, "charge circle meteo", "flip moving rotated", {61}},
    {10005, "a.skill", 0, 71, 10, 4, 2, "charge quakeB", "flip moving period0", {38}},
    {10006, "a.skill", 20, 82, 5, 4, 3, "charge heal shield", "flip moving lingering"},
    {10007, "a.skill", 0, 104, 18, 10, 2, "charge bigcard", "flip still moving swap rotated", {55}},
    {10008, "attack", 0, 22, 2, 2, 0, "", ""},
    {10008, "skill1", 23, 65, 3, 2, 1, "firewall", "flip"},
    {10008, "skill2", 1, 56, 3, 3, 2, "charge heal", "flip lingering"},
    {10008, "a.skill", 1, 53, 10, 6, 3, "charge firewall", "flip moving"},
    {10009, "attack", 24, 42, 3, 2, 1, "waterbullet", "flip moving lingering"},
    EMPTY(10009, "skill1"),
    EMPTY(10009, "skill2"),
    {10009, "a.skill", 64, 104, 3, 2, 1, "mist", "flip"},
    {10010, "a.skill", 6, 84, 11, 8, 3, "charge afterimage", "flip moving"},
    {10011, "attack", 0, 31, 3, 2, 0, "", ""},
    {10011, "skill1", 1, 41, 5, 5, 3, "charge heal kira", "flip moving lingering period0"},
    {10011, "skill2", 35, 43, 3, 2, 1, "contraction", "flip"},
    {10011, "a.skill", 5, 32, 5, 3, 2, "charge beam", "flip moving lingering"},
    {10012, "a.skill", 0, 110, 14, 6, 2, "charge shower", "flip moving rotated", {45}},
    {10013, "a.skill", 0, 73, 31, 10, 1, "charge", "flip", {49}},
    EMPTY(10014, "attack"),
    EMPTY(10014, "skill1"),
    {10014, "skill2", 83, 101, 4, 3, 2, "ice ice_charge", "flip moving ramp"},
    {10014, "a.skill", 43, 58, 3, 2, 1, "Frozen.H_a.skill", "flip moving hit"},
    {10015, "a.skill", 14, 135, 7, 5, 1, "charge", "flip moving"},
    {10015, "idle", 0, 1, 1, 2, 0, "", ""},
    EMPTY(10014, "idle"),
    {10016, "attack", 22, 30, 6, 3, 1, "afimage", "still swap"},
    {10016, "skill1", 20, 20, 2, 3, 1, "shadowA", "flip lingering"},
    {10016, "skill2", 20, 53, 4, 3, 2, "shadowA shield", "flip ramp lingering"},
    {10016, "a.skill", 6, 60, 9, 6, 1, "charge", "flip"},
    {10017, "attack", 0, 61, 4, 3, 0, "", ""},
    {10017, "skill1", 1, 126, 4, 3, 1, "charge", "flip"},
    {10017, "skill2", 10, 115, 3, 2, 1, "heal", "flip"},
    {10017, "a.skill", 5, 70, 6, 4, 1, "charge", "flip moving"},
    {10018, "a.skill", 1, 129, 6, 4, 2, "charge orchestra", "flip moving"},
    {10019, "attack", 29, 45, 5, 5, 2, "fslash attack", "flip ramp"},
    {10019, "skill1", 9, 60, 7, 4, 3, "charge emitB refB", "flip still moving lingering"},
    {10019, "skill2", 1, 35, 4, 5, 3, "charge ref emit", "flip still moving lingering"},
    {10019, "a.skill", 9, 42, 6, 3, 2, "charge regain", "flip"},
    {10020, "a.skill", 6, 79, 9, 6, 5, "charge waterspear", "flip moving ramp rotated"},
    {10021, "a.skill", 0, 85, 11, 6, 2, "charge circle", "flip moving", {32}},
    {10022, "a.skill", 1, 58, 7, 3, 2, "charge heal", "flip moving"},
    EMPTY(10023, "attack"),
    EMPTY(10023, "skill1"),
    {10023, "skill2", 10, 66, 3, 2, 1, "heal", "flip"},
    {10023, "a.skill", 5, 69, 7, 9, 4, "charge firewall", "flip moving lingering"},
    {10024, "a.skill", 0, 109, 15, 4, 2, "charge darkslash", "flip still moving rotated", {70}},
    {10025, "a.skill", 6, 86, 12, 8, 1, "charge", "flip"},
    {10026, "attack", 5, 51, 8, 4, 2, "circle charge", "flip moving"},
    {10026, "skill1", 10, 57, 6, 4, 3, "charge circle heal", "flip moving ramp"},
    {10026, "skill2", 2, 43, 4, 3, 2, "charge firestart", "flip moving"},
    {10026, "a.skill", 1, 43, 4, 5, 3, "charge circle firestart", "flip moving rotated"},
    {10027, "a.skill", 0, 118, 11, 4, 2, "charge kira", "flip rotated mirrored period0", {71}},
    {10028, "a.skill", 0, 74, 28, 7, 2, "charge tackleB", "flip still swap", {24}},
    {10029, "a.skill", 0, 91, 17, 14, 4, "charge firekick", "flip moving rotated period0", {43}},
    {10030, "a.skill", 11, 105, 9, 3, 2, "charge tsunami", "flip still moving lingering"},
    {10031, "a.skill", 1, 40, 6, 3, 2, "charge waterslash", "flip moving ramp"},
    {10032, "a.skill", 0, 113, 13, 5, 3, "charge circle heal", "flip moving rotated", {39}},
    {13, "attack", 0, 140, 9, 20, 4, "rockrock firefirefire firing firebeam", "flip rotated", {19}},
    EMPTY(13, "skill1"),
    EMPTY(13, "skill2"),
    EMPTY(13, "a.skill"),
    {20001, "attack", 31, 40, 5, 2, 1, "E.thrust", "still moving rotated"},
    {20001, "skill1", 42, 67, 12, 3, 2, "E.slash", "still moving rotated"},
    {20002, "attack", 22, 29, 3, 2, 1, "d_slash", "flip"},
    {20002, "skill1", 1, 30, 6, 3, 2, "charge d_slash", "flip moving"},
    EMPTY(20002, "skill2"),
    EMPTY(20002, "a.skill"),
    {20003, "attack", 21, 80, 5, 3, 2, "powder", "flip moving lingering"},
    {20003, "skill1", 3, 70, 3, 11, 8, "powder", "flip rotated lingering"},
    EMPTY(20003, "skill2"),
    EMPTY(20003, "a.skill"),
    EMPTY(20004, "attack"),
    {20004, "skill1", 3, 77, 8, 3, 2, "charge slash", "flip moving"},
    EMPTY(20004, "skill2"),
    EMPTY(20004, "a.skill"),
    {20005, "attack", 32, 53, 3, 2, 1, "quake", "flip"},
    {20005, "skill1", 39, 63, 5, 2, 1, "rocketpunch", "flip moving lingering"},
    EMPTY(20005, "skill2"),
    EMPTY(20005, "a.skill"),
    EMPTY(20006, "attack"),
    {20006, "skill1", 19, 62, 3, 2, 1, "charge", "flip"},
    {20008, "attack", 19, 35, 7, 3, 1, "firing", "flip moving"},
    {20008, "skill1", 1, 31, 8, 5, 2, "charge firing", "flip moving"},
    EMPTY(20008, "skill2"),
    EMPTY(20008, "a.skill"),
};

/// A character's image set; `shows` gives each stem its picture range and periods, over the timelines given.
struct ImageSet {
  int id;
  const char* folder;
  // Compared as a sequence, so unlike the stems of a Summary these must stand in the same order as
  // in the data.
  const char* img;
  // Entries are parted by semicolons, each with a stem, its lowest picture, its highest picture
  // and then one or more periods. "shield 0 8 50 60" means pictures 0 to 8, at a period of 50 in
  // some keys and 60 in others.
  const char* shows;
};

// Except for the folder and the `img` list, these rows depend on kSummaries, which decides the
// timelines and keys to look through. 20009 has no row there, so its empty `shows` matches an
// empty result.
const ImageSet kImageSets[] = {
    {10001, "01_ColdSwordsman", "charge slash heal shield darkcrawl down",
     "slash 0 7 40; heal 0 9 40; shield 0 8 50 60; down 0 7 40; charge 0 8 40"},
    {10002, "02_BountyHunter", "charge tornade windshear updraft", "charge 0 8 40; tornade 0 2 20 40"},
    {10003, "03_Exorcist", "lightning thunder msword charge holylight", "lightning 0 13 20; thunder 0 15 30"},
    {10004, "04_StarfallWizard", "charge light shield meteo firing circle raindust",
     "charge 0 8 40; circle 0 9 30; meteo 0 5 50"},
    {10005, "05_DauntlessPriests", "rockA rockB charge shield heal soilshield quake rockC quakeB",
     "charge 0 8 40; quakeB 0 11 0"},
    {10006, "06_Pugilism", "earthquake sonic heal charge shield", "charge 0 8 40; heal 0 9 40; shield 0 8 80"},
    {10007, "07_GaleThief", "charge card 99_effect breath highspeed bigcard firing", "charge 0 8 40; bigcard 0 1 50"},
    {10008, "08_PurgatoryHolyKnight", "charge firewall fireslash heal firecrawl",
     "firewall 0 9 30 40; charge 0 8 40; heal 0 9 40"},
    {10009, "09_Evoker", "waterbullet mist", "waterbullet 0 4 70; mist 0 10 110"},
    {10010, "10_DestructionDiva", "afterimage sonic note afterimageB magicsealed charge noteA noteB",
     "charge 0 8 40; afterimage 0 2 40"},
    {10011, "11_BrightTreasurehunter", "14_coin1 contraction beam charge heal kira",
     "charge 0 8 40; heal 0 9 20; kira 0 3 0; contraction 0 4 30; beam 0 1 20"},
    {10012, "12_GreenThumb", "plant charge hit seed shower plantB seedB pheromone ivy", "charge 0 8 40; shower 0 4 30"},
    {10013, "13_CheerfulRainyman", "charge rain ref waterarrow waterspell", "charge 0 9 40"},
    {10014, "15_FrozenHolyknight_r", "Frozen.H_a.skill ice_charge ice",
     "ice 0 2 130 150; ice_charge 0 9 60; Frozen.H_a.skill 0 15 30"},
    {10015, "15_InnocenceInsector", "beetle poison poisonecho charge pheromone suckblood", "charge 0 8 40"},
    {10016, "16_LifelikeDouble", "charge heal shield shadowA darkfiring afimage",
     "afimage 0 3 50; shadowA 0 11 50; shield 0 8 30 50; charge 0 8 40"},
    {10017, "17_Flamedancer_r", "fireball charge firing heal pillarofflame", "charge 0 8 40; heal 0 9 40"},
    {10018, "18_Hiredsoldier", "kira heart noteA noteB rose orchestra charge", "charge 0 8 40; orchestra 0 9 70"},
    {10019, "19_PhantomAssassin", "attack fslash ref charge emit emitB refB regain",
     "fslash 0 9 20; attack 0 2 60; charge 0 8 40; emitB 0 0 100; refB 0 10 40; ref 0 10 40; emit 0 0 100; "
     "regain 0 14 20"},
    {10020, "20_BeastTamar", "charge waterspear shockwave sonic heal encourage", "charge 0 9 40; waterspear 0 4 40 70"},
    {10021, "21_RuinOfPriest", "charge light counterspell darkspell circle regain", "charge 0 8 40; circle 0 9 30"},
    {10022, "22_Healer", "charge light heal sunlight", "charge 0 8 30; heal 0 9 30"},
    {10023, "23_ProminenceArcher", "firewall charge heal", "heal 0 9 40; charge 0 8 40; firewall 0 9 40"},
    {10024, "24_PuppetMaster", "charge darkslash ds_round darklight puppet", "charge 0 8 40; darkslash 2 2 100"},
    {10025, "25_ElaborateTrapNurses", "charge soil trap dynamight firing", "charge 0 8 40"},
    {10026, "26_FlameGrantMagician", "charge heal firebird circle firestart",
     "circle 0 9 20 48.571428571429 70; charge 0 8 40; heal 0 9 50; firestart 0 10 40 50"},
    {10027, "27_FortuneTeller", "charge chargeB firing kira heart skull", "charge 0 8 40; kira 0 14 0"},
    {10028, "28_MomentCourser", "charge tackleA tackleB tackleC", "charge 0 8 40; tackleB 0 2 100"},
    {10029, "29_Cook_r", "charge heal firekick regain sword physicalup", "charge 0 8 40; firekick 0 4 0 20 40"},
    {10030, "30_CleaningSweeper", "charge watergun pump kira kirakira tsunami", "charge 0 9 40; tsunami 0 0 100"},
    {10031, "00_MainHero", "charge circle heal shield waterslash", "charge 0 9 40; waterslash 0 7 10"},
    {10032, "99_Odrum", "charge circle heal fireball firing", "charge 0 8 40; circle 0 9 100; heal 0 9 10"},
    {13, "113_dragon", "firing firebeam firefirefire rockrock",
     "rockrock 0 11 40; firefirefire 0 14 40; firing 0 7 30; firebeam 0 14 140"},
    {20001, "100_hoodlum", "E.slash E.thrust", "E.thrust 0 0 100; E.slash 0 0 100"},
    {20002, "102_goblin", "charge d_slash", "d_slash 0 6 10; charge 0 8 40"},
    {20003, "103_Moth", "powder", "powder 0 22 20 30 40 50 60"},
    {20004, "101_Skeleton", "slash charge", "charge 0 8 40; slash 0 11 30"},
    {20005, "105_Rock", "quake rocketpunch", "quake 0 7 60; rocketpunch 0 1 30"},
    {20006, "106_Archer", "charge", "charge 0 8 40"},
    {20008, "108_Tank", "charge firing ball", "firing 0 8 10; charge 0 8 40"},
    {20009, "109_wizard", "charge blfire cfire", ""},
};

/// A value that the catalogue gives for one track at one key frame. A missing field reads as NaN.
struct KeyValue {
  int id;
  const char* motion;
  int frame;
  int track;  ///< 0 for the track that shows `stem` there
  // Selects the states when `track` is 0. With a track number it serves only the failure message,
  // which is why many such rows leave it empty.
  const char* stem;
  const char* field;
  // NaN demands that the track is present at that key but lacks the field, as with x and y of
  // track 2 in the attack of 20003.
  double value;
};

// Rows may differ in nothing but the value when several tracks show the same stem at one key. At
// key 53 of 10002's a.skill one "tornade" must have x 150 and another x 367.
const KeyValue kKeyValues[] = {
    {10001, "skill1", 62, 0, "shield", "x", 100},
    {10001, "skill1", 62, 0, "shield", "AnimSpd", 50},
    {10001, "skill1", 68, 0, "shield", "AnimSpd", 60},
    {10001, "skill1", 80, 0, "shield", "AnimSpd", 50},
    {10001, "skill2", 51, 0, "down", "x", 305},
    {10001, "attack", 37, 0, "slash", "AnimMin", 0},
    {10001, "attack", 44, 0, "slash", "AnimMin", 7},
    {10001, "attack", 45, 0, "slash", "delFlag", 1},
    {10001, "a.skill", 17, 0, "charge", "delFlag", 1},
    {10001, "a.skill", 104, 1, "", "delFlag", 1},
    {10001, "a.skill", 122, 1, "", "delFlag", 1},
    {10015, "a.skill", 85, 1, "", "delFlag", 1},
    {10015, "a.skill", 135, 1, "", "delFlag", 1},
    {10015, "idle", 1, 1, "", "delFlag", 1},
    {10015, "idle", 1, 1, "", "baseImg", std::nan("")},
    {10002, "a.skill", 53, 0, "tornade", "x", 150},
    {10002, "a.skill", 53, 0, "tornade", "x", 367},
    {10003, "a.skill", 26, 0, "lightning", "AnimSpd", 20},
    {10003, "a.skill", 41, 0, "lightning", "AnimSpd", 20},
    {10003, "a.skill", 58, 0, "thunder", "x", 204},
    {10003, "a.skill", 58, 0, "thunder", "x", 746},
    {10004, "a.skill", 6, 13, "charge", "delFlag", 0},
    {10004, "a.skill", 26, 0, "circle", "rotation", -90},
    {10004, "a.skill", 26, 0, "circle", "x", 642},
    {10004, "a.skill", 61, 0, "meteo", "rotation", -35},
    {10006, "a.skill", 53, 0, "shield", "x", 92},
    {10007, "a.skill", 54, 0, "bigcard", "rotation", -34},
    {10007, "a.skill", 54, 0, "bigcard", "AnimMin", 0},
    {10007, "a.skill", 55, 0, "bigcard", "AnimMin", 1},
    {10008, "skill1", 23, 0, "firewall", "x", 130},
    {10008, "skill1", 23, 0, "firewall", "AnimSpd", 30},
    {10009, "a.skill", 64, 0, "mist", "y", 205},
    {10011, "a.skill", 24, 0, "beam", "x", 453},
    {10012, "a.skill", 45, 0, "shower", "rotation", 11},
    {10012, "a.skill", 45, 0, "shower", "x", 115},
    {10014, "a.skill", 43, 0, "Frozen.H_a.skill", "x", 232},
    {10014, "a.skill", 43, 0, "Frozen.H_a.skill", "HitWidth", 300},
    {10014, "a.skill", 43, 0, "Frozen.H_a.skill", "HitHeight", 200},
    {10014, "a.skill", 58, 1, "", "x", 251},
    {10014, "skill2", 83, 0, "ice", "AnimSpd", 150},
    {10016, "attack", 22, 0, "afimage", "x", 322.3},
    {10016, "attack", 22, 0, "afimage", "AnimMin", 0},
    {10016, "attack", 24, 0, "afimage", "AnimMin", 1},
    {10016, "attack", 26, 0, "afimage", "AnimMin", 2},
    {10016, "attack", 28, 0, "afimage", "AnimMin", 3},
    {10016, "attack", 30, 1, "", "delFlag", 1},
    {10016, "skill2", 40, 0, "shield", "AnimSpd", 50},
    {10018, "a.skill", 25, 0, "orchestra", "y", 206},
    {10019, "a.skill", 30, 0, "regain", "y", -146},
    {10019, "attack", 29, 0, "fslash", "AnimSpd", 20},
    {10019, "attack", 33, 0, "attack", "AnimSpd", 60},
    {10020, "a.skill", 64, 0, "waterspear", "AnimSpd", 70},
    {10024, "a.skill", 67, 0, "darkslash", "AnimMin", 2},
    {10024, "a.skill", 67, 0, "darkslash", "rotation", 131},
    {10026, "a.skill", 7, 0, "circle", "AnimSpd", 20},
    {10026, "a.skill", 7, 0, "circle", "rotation", -90},
    {10026, "skill1", 36, 0, "heal", "AnimSpd", 50},
    {10026, "skill2", 27, 0, "firestart", "AnimSpd", 50},
    {10026, "attack", 5, 0, "circle", "AnimSpd", 70},
    {10027, "a.skill", 57, 0, "kira", "AnimSpd", 0},
    {10027, "a.skill", 57, 0, "kira", "rotation", 21},
    {10028, "a.skill", 22, 0, "tackleB", "AnimMin", 0},
    {10028, "a.skill", 23, 0, "tackleB", "AnimMin", 1},
    {10028, "a.skill", 24, 0, "tackleB", "AnimMin", 2},
    {10029, "a.skill", 5, 8, "charge", "delFlag", 0},
    {10029, "a.skill", 42, 0, "firekick", "rotation", -21},
    {10029, "a.skill", 43, 0, "firekick", "rotation", 8},
    {10031, "a.skill", 31, 0, "waterslash", "x", 277},
    {10032, "a.skill", 37, 0, "circle", "rotation", -91},
    {10032, "a.skill", 39, 0, "heal", "rotation", 126},
    {10017, "attack", 1, 1, "", "delFlag", 1},
    {13, "attack", 19, 0, "beam", "delFlag", 1},
    {13, "attack", 19, 0, "destruction", "delFlag", 1},
    {13, "attack", 19, 0, "firing", "rotation", -17},
    {13, "attack", 19, 0, "firebeam", "rotation", 172},
    {20001, "attack", 31, 0, "E.thrust", "x", 80},
    {20001, "attack", 31, 0, "E.thrust", "rotation", -6},
    {20001, "attack", 39, 0, "E.thrust", "x", 207},
    {20001, "attack", 40, 1, "", "delFlag", 1},
    {20001, "skill1", 42, 1, "E.slash", "rotation", -105},
    {20001, "skill1", 46, 1, "E.slash", "rotation", 81},
    {20001, "skill1", 47, 1, "", "delFlag", 1},
    {20001, "skill1", 63, 2, "E.slash", "rotation", -100},
    {20001, "skill1", 66, 2, "E.slash", "rotation", 64},
    {20001, "skill1", 67, 2, "", "delFlag", 1},
    {20002, "skill1", 24, 0, "d_slash", "x", 87},
    {20002, "skill1", 30, 2, "", "x", 229},
    {20003, "skill1", 3, 1, "powder", "delFlag", 0},
    {20003, "skill1", 3, 4, "powder", "delFlag", 0},
    {20003, "skill1", 3, 10, "powder", "delFlag", 0},
    {20003, "attack", 38, 2, "powder", "x", std::nan("")},
    {20003, "attack", 38, 2, "powder", "y", std::nan("")},
    {20005, "skill1", 39, 0, "rocketpunch", "x", 93.75},
    {20005, "skill1", 55, 0, "rocketpunch", "x", 203.75},
    {20005, "skill1", 60, 0, "rocketpunch", "x", 600},
    {20005, "skill1", 63, 0, "rocketpunch", "x", 1287.5},
    {20008, "attack", 19, 0, "firing", "y", -67},
    {20008, "attack", 24, 0, "firing", "y", -128},
    {20008, "attack", 27, 1, "", "delFlag", 1},
    {20008, "skill1", 20, 0, "firing", "AnimSpd", 10},
};

/// A track state that shows a picture.
bool shows(const json& state) { return state.value("delFlag", 0) == 0 && state.contains("baseImg"); }

/// What the painted timeline says of itself, in the catalogue's words, over the keys given.
struct Reading {
  // 0 means that no picture has been seen yet.
  int first = 0;
  std::set<std::string> stems, traits;
  std::set<int> tracks;
};

/// Whether the keys of `timeline` given by the catalogue include this one.
bool isGiven(const std::vector<int>& given, int frame) {
  if (given.empty()) return true;
  // A single entry is an upper limit, the limit itself included: {53} covers each key up to 53.
  // Two or more entries name exact frames, so {1, 26, 41, 58} covers 41 but would not cover a key
  // at 30.
  if (given.size() == 1) return frame <= given[0];
  return std::ranges::find(given, frame) != given.end();
}

// Walks the keys in order and compares each visible state with the state of the same track at the
// following key. Traits of a single state come from the state alone; "moving", "ramp" and "swap"
// need both.
Reading read(const json& timeline, const std::vector<int>& given) {
  Reading reading;
  // `keylist` supplies the order of the keys. Walking the members of `Frame` would sort them as
  // text, with "104" before "17", and the comparison with the following key would pair the wrong
  // ones.
  const std::vector<int> keys = timeline["keylist"];
  for (size_t k = 0; k < keys.size(); ++k) {
    if (!isGiven(given, keys[k])) continue;
    const json& states = timeline["Frame"][std::to_string(keys[k])]["keyObj"];
    // The neighbour is the next key of the timeline, not the next one in `given`. Where that key
    // is not covered, the pointer stays null and the pair adds no trait, so nothing is concluded
    // from keys that the row does not speak for.
    const json* next = k + 1 < keys.size() && isGiven(given, keys[k + 1])
                           ? &timeline["Frame"][std::to_string(keys[k + 1])]["keyObj"]
                           : nullptr;
    for (const auto& [id, state] : states.items()) {
      if (!shows(state)) continue;
      // The keys come in order, so the first hit is the earliest; the test against 0 takes it that
      // key frames count from 1.
      if (reading.first == 0) reading.first = keys[k];
      reading.tracks.insert(std::stoi(id));
      reading.stems.insert(state["baseImg"].get<std::string>());
      auto& traits = reading.traits;
      // Equal ends mean one fixed picture, anything else a flip-book. A backward range, with
      // `AnimMin` above `AnimMax`, therefore counts as "flip" too.
      traits.insert(state["AnimMin"] == state["AnimMax"] ? "still" : "flip");
      if (state.value("rotation", 0.0) != 0) traits.insert("rotated");
      if (state.value("xScale", 1.0) < 0) traits.insert("mirrored");
      // The fallback of -1 keeps a state without `AnimSpd` from passing as one with a period of 0.
      if (state.value("AnimSpd", -1.0) == 0) traits.insert("period0");
      // The one hit box known here is 300 by 200; the a.skill of 10014 is the row that expects it.
      if (state.value("HitWidth", 0) == 300 && state.value("HitHeight", 0) == 200) traits.insert("hit");
      // The track still shows a picture at the very last key, with no removal after it. 10001's
      // skill2 is such a case: its picture first shows at 51, which is also its last key.
      if (k + 1 == keys.size()) traits.insert("lingering");
      // "lingering" has to be settled before this line, because the last key has no neighbour. A
      // track that is simply absent from the next key adds no further trait either.
      if (!next || !next->contains(id)) continue;
      const json& later = (*next)[id];
      for (const char* field : {"x", "y", "xScale", "yScale", "rotation"}) {
        // A field counts only if the later key has it. If the earlier key lacks it, the fallback
        // is the later value itself, so the two compare equal and a field that merely appears is
        // no movement. The later state need not show a picture: a removal that gives a new place
        // counts as moving.
        if (later.contains(field) && later[field] != state.value(field, later[field])) traits.insert("moving");
      }
      // The period changes between two keys, as for the shield in 10001's skill1, which has 50 at
      // key 62 and 60 at key 68.
      if (later.contains("AnimSpd") && later["AnimSpd"] != state["AnimSpd"]) traits.insert("ramp");
      // Both keys must show a picture, so a removal is not a swap. In 10001's attack `AnimMin`
      // goes from 0 at key 37 to 7 at key 44, which is a swap; the removal at 45 adds none.
      if (shows(later) && (later["baseImg"] != state["baseImg"] || later["AnimMin"] != state["AnimMin"] ||
                           later["AnimMax"] != state["AnimMax"])) {
        traits.insert("swap");
      }
    }
  }
  return reading;
}

TEST(EffectCatalogue, ListsNameTheCataloguedMotionsAndOnlyTimelinesThatExist) {
  for (const Lists& lists : kLists) {
    SCOPED_TRACE(lists.id);
    // Both values are copied out of the temporaries that load() returns, so they outlive this
    // statement.
    const json file = load(lists.id, "file")["file"], timelines = load(lists.id, "1/skill_data");
    std::set<std::string> listed;
    for (const auto& [motion, sets] : file.items()) {
      // A motion with an empty list is named in the file but starts no effect, so it does not
      // count as listed.
      if (!sets.empty()) listed.insert(motion);
    }
    // Counts the motions named in the file, whether their lists are empty or not.
    EXPECT_EQ(file.size(), 4);
    if (std::string(lists.listed) != "-") {
      EXPECT_EQ(listed, words(lists.listed));
    }
    // This uses what the data lists, not what the table says, so it also covers the rows marked
    // "-".
    for (const std::string& motion : listed) EXPECT_TRUE(timelines[motion].contains("Anim")) << motion;
    for (const std::string& motion : words(lists.absent)) EXPECT_FALSE(timelines.contains(motion)) << motion;
  }
}

TEST(EffectCatalogue, TimelinesHaveTheCataloguedLengthsKeysTracksAndTraits) {
  for (const Summary& summary : kSummaries) {
    SCOPED_TRACE(testing::Message() << summary.id << " " << summary.motion);
    const json timeline = load(summary.id, "1/skill_data")[summary.motion];
    // A missing file or motion arrives here as null. ASSERT ends the test at that point, before
    // `keylist` is read from something that is not an object.
    ASSERT_TRUE(timeline.is_object());
    const std::vector<int> keys = timeline["keylist"];
    EXPECT_EQ(keys.back(), summary.end);
    EXPECT_EQ(keys.size(), summary.keys);
    EXPECT_EQ(timeline["IDmax"], summary.idMax);
    // Only what follows is limited to the given keys; the end, the key count and `IDmax` above are
    // those of the full timeline.
    const Reading reading = read(timeline, summary.given);
    // 0 leaves the first key unchecked. A row without pictures is still held to that by the track
    // count of 0 and the empty stems and traits below.
    if (summary.first != 0) {
      EXPECT_EQ(reading.first, summary.first);
    }
    EXPECT_EQ(reading.tracks.size(), summary.tracks);
    EXPECT_EQ(reading.stems, words(summary.stems));
    EXPECT_EQ(reading.traits, words(summary.traits));
  }
}

TEST(EffectCatalogue, ImageSetsNameTheirFolderStemsPicturesAndPeriods) {
  // Groups the summary rows by character, since one image set serves all of its motions.
  std::map<int, std::vector<const Summary*>> given;
  for (const Summary& summary : kSummaries) given[summary.id].push_back(&summary);
  for (const ImageSet& set : kImageSets) {
    SCOPED_TRACE(set.id);
    const json imageSet = load(set.id, "1/imgsetting"), timelines = load(set.id, "1/skill_data");
    EXPECT_EQ(imageSet["path"], fmt::format("image/{}/", set.folder));
    EXPECT_EQ(imageSet["img"].get<std::vector<std::string>>(), [&] {
      std::istringstream in(set.img);
      return std::vector<std::string>(std::istream_iterator<std::string>(in), {});
    }());
    // Stem to its lowest and highest picture and its periods.
    std::map<std::string, std::tuple<int, int, std::set<double>>> shown, expected;
    // operator[] adds an empty list for a character without summary rows, so the loop then does
    // nothing.
    for (const Summary* summary : given[set.id]) {
      const json& timeline = timelines[summary->motion];
      // Here the text order of the frames does no harm: lowest, highest and a set of periods come
      // out the same in whatever order the keys are visited.
      for (const auto& [frame, entry] : timeline["Frame"].items()) {
        if (!isGiven(summary->given, std::stoi(frame))) continue;
        for (const auto& [id, state] : entry["keyObj"].items()) {
          if (!shows(state)) continue;
          // A range may run backward, so its ends are sorted first; a state from 2 to 0 covers 0
          // to 2.
          const int from = state["AnimMin"], to = state["AnimMax"], low = std::min(from, to), high = std::max(from, to);
          // The first state with a stem creates the entry; for later ones try_emplace leaves the
          // entry as it is, and the lines below widen it. The lowest and highest picture thus span
          // all covered timelines of the character: "bigcard" is shown as picture 0 at key 54 and
          // as picture 1 at key 55, which gives 0 to 1.
          auto [it, added] = shown.try_emplace(state["baseImg"], low, high, std::set<double>{});
          auto& [lowest, highest, periods] = it->second;
          lowest = std::min(lowest, low);
          highest = std::max(highest, high);
          // Periods are compared as exact doubles within a set, so both sides are rounded to six
          // decimals in the same way. The 48.571428571429 of the table becomes 48.571429, and so
          // does a value in the data with more digits.
          periods.insert(std::round(state["AnimSpd"].get<double>() * 1e6) / 1e6);
        }
      }
    }
    std::istringstream rows(set.shows);
    // The blank after each semicolon is skipped by the extraction of the stem.
    for (std::string row; std::getline(rows, row, ';');) {
      std::istringstream in(row);
      std::string stem;
      int low = 0, high = 0;
      in >> stem >> low >> high;
      std::set<double> periods;
      // Reads numbers until the entry runs out, so an entry can have as many periods as it needs.
      for (double period = 0; in >> period;) periods.insert(std::round(period * 1e6) / 1e6);
      expected[stem] = {low, high, periods};
    }
    // The maps must be equal, so a stem, picture or period found in the data but not in the table
    // fails as well.
    EXPECT_EQ(shown, expected);
  }
}

TEST(EffectCatalogue, KeyFramesHoldTheValuesThatTheCatalogueGives) {
  for (const KeyValue& key : kKeyValues) {
    SCOPED_TRACE(testing::Message() << key.id << " " << key.motion << " " << key.frame << " " << key.stem << " "
                                    << key.field << " " << key.value);
    // Any missing step on this path yields null, which has no items. `found` then stays empty, and
    // both matchers below reject an empty list.
    const json states = load(key.id, "1/skill_data")[key.motion]["Frame"][std::to_string(key.frame)]["keyObj"];
    std::vector<double> found;
    for (const auto& [id, state] : states.items()) {
      // The stem is compared without asking shows(), because some rows are about a state that
      // names a picture and is removed at once, such as "slash" with `delFlag` 1 at key 45 of
      // 10001's attack.
      const bool chosen = key.track != 0 ? std::stoi(id) == key.track : state.value("baseImg", "") == key.stem;
      if (chosen) found.push_back(state.contains(key.field) ? state[key.field].get<double>() : std::nan(""));
    }
    // NaN equals nothing, itself included, so an absent field needs a matcher of its own.
    if (std::isnan(key.value)) {
      EXPECT_THAT(found, testing::Contains(testing::IsNan()));
    } else {
      // One matching track is enough, since a stem can be on several tracks at the same key.
      EXPECT_THAT(found, testing::Contains(testing::DoubleNear(key.value, 1e-4)));
    }
  }
}

// Most heroes gather a glow before their special: from which frame, with how many pictures and at what period.
TEST(EffectCatalogue, SpecialsChargeFromTheirCataloguedFrame) {
  // Ten pictures are numbers 0 to 9, hence the `AnimMax` of 9 below; the others have nine, 0 to 8.
  const std::set<int> tenPictures{10013, 10020, 10030, 10031}, noCharge{10003, 10009, 10014};
  const std::map<int, int> otherStarts{{10008, 1}, {10018, 1}, {10022, 1}, {10026, 1}, {10031, 1}, {10032, 1},
                                       {10005, 7}, {10019, 9}, {10030, 11}, {10015, 14}, {10006, 20}};
  // Counts the characters that fall under neither exception: 32 characters, less 3 without a
  // charge and 11 with another start, leave 18. The total catches an exception added to or dropped
  // from the sets above without thought for the rest.
  int fromFiveOrSix = 0;
  for (int id = 10001; id <= 10032; ++id) {
    SCOPED_TRACE(id);
    const json timeline = load(id, "1/skill_data")["a.skill"];
    int first = 0;
    for (const int frame : timeline["keylist"].get<std::vector<int>>()) {
      for (const auto& [track, state] : timeline["Frame"][std::to_string(frame)]["keyObj"].items()) {
        if (!shows(state) || state["baseImg"] != "charge") continue;
        // Only the start is limited to the first charge; the picture range and period are checked
        // for every visible charge state of the special.
        if (first == 0) first = frame;
        EXPECT_EQ(state["AnimMin"], 0);
        EXPECT_EQ(state["AnimMax"], tenPictures.contains(id) ? 9 : 8);
        EXPECT_EQ(state["AnimSpd"], id == 10022 ? 30 : 40);
      }
    }
    if (noCharge.contains(id)) {
      EXPECT_EQ(first, 0);
    } else if (otherStarts.contains(id)) {
      EXPECT_EQ(first, otherStarts.at(id));
    } else {
      // A special in which no charge was found still has 0 here and fails, so a missing glow
      // cannot pass unnoticed.
      EXPECT_TRUE(first == 5 || first == 6) << first;
      ++fromFiveOrSix;
    }
  }
  EXPECT_EQ(fromFiveOrSix, 18);
}

/// A "charge" track as the catalogue tells it: the key that first shows it, the key that removes it (0 when it is still
/// shown at the last key) and whether it moves, grows or turns on the way.
struct ChargeTrack {
  int id;
  const char* motion;
  int from, to;
  bool moves;
};

// The first row reads: in 10001's a.skill the charge appears at key 5, is gone at key 17 and stays
// as it is in between. The a.skill of 10006 has 0 as its second number because its charge is still
// visible at the last key.
constexpr ChargeTrack kChargeTracks[] = {
    {10001, "a.skill", 5, 17, false},  {10002, "a.skill", 6, 17, true},   {10004, "a.skill", 6, 26, true},
    {10005, "a.skill", 7, 20, true},   {10006, "a.skill", 20, 0, true},   {10007, "a.skill", 5, 17, true},
    {10008, "a.skill", 1, 19, false},  {10008, "skill2", 1, 0, false},    {10010, "a.skill", 6, 28, false},
    {10011, "a.skill", 5, 22, true},   {10011, "skill1", 1, 29, true},    {10012, "a.skill", 5, 19, true},
    {10013, "a.skill", 5, 20, false},  {10015, "a.skill", 14, 32, true},  {10016, "a.skill", 6, 19, false},
    {10017, "a.skill", 5, 40, true},   {10017, "skill1", 1, 104, false},  {10018, "a.skill", 1, 20, false},
    {10019, "a.skill", 9, 22, false},  {10019, "skill1", 9, 45, true},    {10019, "skill2", 1, 35, true},
    {10020, "a.skill", 6, 19, true},   {10021, "a.skill", 5, 17, false},  {10022, "a.skill", 1, 28, true},
    {10023, "a.skill", 5, 17, true},   {10024, "a.skill", 5, 21, false},  {10025, "a.skill", 6, 25, false},
    {10026, "a.skill", 1, 26, true},   {10026, "skill1", 10, 27, false},  {10026, "skill2", 2, 27, true},
    {10026, "attack", 5, 31, false},   {10027, "a.skill", 5, 26, false},  {10028, "a.skill", 5, 19, false},
    {10029, "a.skill", 5, 20, true},   {10030, "a.skill", 11, 28, false}, {10031, "a.skill", 1, 24, true},
    {10032, "a.skill", 1, 20, true},   {20002, "skill1", 1, 14, false},   {20004, "skill1", 3, 34, true},
    {20006, "skill1", 19, 62, false},  {20008, "skill1", 1, 20, true},
};

// Follows each charge track through the keys from its first appearance to its removal. At every
// key the tracks already known are brought up to date first, and then new ones are taken in.
TEST(EffectCatalogue, EveryChargeTrackShowsRemovesAndMovesAsCatalogued) {
  std::map<std::pair<int, std::string>, std::vector<std::tuple<int, int, bool>>> expected;
  // Grouping by character and motion lets each timeline be loaded once and all its charge tracks
  // be compared together.
  for (const ChargeTrack& row : kChargeTracks) expected[{row.id, row.motion}].emplace_back(row.from, row.to, row.moves);
  for (const auto& [where, tracks] : expected) {
    SCOPED_TRACE(testing::Message() << where.first << " " << where.second);
    const json timeline = load(where.first, "1/skill_data")[where.second];
    ASSERT_TRUE(timeline.is_object());
    const std::vector<int> keys = timeline["keylist"];
    // Track id to its first key, its removal and whether it moved.
    std::map<std::string, std::tuple<int, int, bool>> found;
    // The state of each followed track at the key before, which is what movement is measured
    // against.
    std::map<std::string, json> last;
    for (const int frame : keys) {
      const json& states = timeline["Frame"][std::to_string(frame)]["keyObj"];
      for (auto& [id, track] : found) {
        auto& [from, to, moves] = track;
        // A track that has ended stays ended, even if its id turns up again at a later key.
        if (to != 0) continue;
        // Being absent from a key counts as removal at that key, just like a state that shows
        // nothing.
        if (!states.contains(id)) {
          to = frame;
          continue;
        }
        // A removal that gives a place is where it moves to on its way out.
        const json& state = states[id];
        for (const char* field : {"x", "y", "xScale", "yScale", "rotation"}) {
          // As in read(), a field missing from the previous state falls back to the new value and
          // so counts as unmoved. The flag is only ever set, so one change on the way is enough.
          moves |= state.contains(field) && state[field] != last[id].value(field, state[field]);
        }
        // This comes after the movement check, so that the key that ends the track can still mark
        // it as moving.
        if (!shows(state)) to = frame;
        last[id] = state;
      }
      for (const auto& [id, state] : states.items()) {
        // Only the first sight of a track requires the stem "charge". An id already in `found` is
        // skipped, which keeps its first key from being overwritten.
        if (found.contains(id) || !shows(state) || state["baseImg"] != "charge") continue;
        found[id] = {frame, 0, false};
        last[id] = state;
      }
    }
    std::vector<std::tuple<int, int, bool>> read;
    for (const auto& [id, track] : found) read.push_back(track);
    // Track ids are dropped and order is ignored, but the number of tracks must agree: a second
    // charge track in the data would fail against a single row.
    EXPECT_THAT(read, testing::UnorderedElementsAreArray(tracks));
  }
}

// The catalogue gives no numbers for these, only a way of moving.
TEST(EffectCatalogue, ChargesSwayOutAndBack) {
  // Collects one field of the charge states of a character's skill1 in key order. A state without
  // the field gives 0, and one that names "charge" counts even when it is a removal.
  const auto along = [](int id, const char* field) {
    std::vector<double> values;
    const json timeline = load(id, "1/skill_data")["skill1"];
    for (const int frame : timeline["keylist"].get<std::vector<int>>()) {
      for (const auto& [track, state] : timeline["Frame"][std::to_string(frame)]["keyObj"].items()) {
        if (state.value("baseImg", "") == "charge") values.push_back(state.value(field, 0.0));
      }
    }
    return values;
  };
  // Right and then left again; down and then up again.
  for (const auto& [id, field] : {std::pair{20004, "x"}, std::pair{20008, "y"}}) {
    const std::vector<double> values = along(id, field);
    // A turning point needs a value on either side of it, so fewer than three cannot show one. It
    // also ensures that the list is not empty before its ends and its maximum are read.
    ASSERT_GE(values.size(), 3) << id;
    // y grows downward, so going down and up again peaks in the middle just as going right and
    // left does. Values of 0, 40, 10 would pass; 0, 40, 40 would fail, because the last is as far
    // out as the farthest.
    const auto farthest = std::ranges::max_element(values);
    EXPECT_GT(*farthest, values.front()) << id;
    EXPECT_GT(*farthest, values.back()) << id;
  }
}

}  // namespace
}  // namespace tulvex
