/*
 * Turns JSON into fighter records and back. Two kinds of input share readShared: a server `sum`,
 * from which makeCharaParams works out the battle numbers, and a finished record, which readRecord
 * takes without working them out again. An enemy first has its wave entry laid over the `sum` and
 * then takes the same path as a hero. One table, kStats, serves reading, writing and access by
 * Stat.
 */
#include "battle/record.h"

#include <algorithm>
#include <cmath>

namespace tulvex::battle {
namespace {

constexpr double kBaseSpeed = 15, kSpeedCap = 25;

// Ties a JSON key to the member that holds its value. The table is indexed by the enum, so a new
// Stat needs its row at the same place: a row out of order makes operator[] reach another member,
// and one short leaves a null member pointer at the end.
struct StatField {
  std::string_view name;
  double CharaParams::*field;
};
using P = CharaParams;
/// In the order of Stat.
constexpr std::array<StatField, kStatCount> kStats{{{"STR", &P::STR},
                                                    {"AGI", &P::AGI},
                                                    {"INT", &P::INT},
                                                    {"maxhp", &P::maxhp},
                                                    {"atk", &P::atk},
                                                    {"matk", &P::matk},
                                                    {"def", &P::def},
                                                    {"mr", &P::mr},
                                                    {"eva", &P::eva},
                                                    {"ac", &P::ac},
                                                    {"atkCritical", &P::atkCritical},
                                                    {"magicCritical", &P::magicCritical},
                                                    {"hpRecover", &P::hpRecover},
                                                    {"energyRecover", &P::energyRecover},
                                                    {"hpAbsorption", &P::hpAbsorption},
                                                    {"passAtk", &P::passAtk},
                                                    {"passMatk", &P::passMatk},
                                                    {"hit", &P::hit},
                                                    {"speed", &P::speed},
                                                    {"atkInterval", &P::atkInterval},
                                                    {"animSpeed", &P::animSpeed},
                                                    {"range", &P::range},
                                                    {"energyRecoverPlus", &P::energyRecoverPlus}}};

// Each in the order of its enum.
constexpr std::array kGenders{"", "m", "f"};
constexpr std::array kLines{"front", "middle", "back"};
// Used in both directions, by nameOf and damageTypeNamed, so a type written to a record is read
// back as the same type.
constexpr std::array kDamageTypes{"", "p", "m", "all"};

/// An unknown name gives the first value.
template <class Enum, size_t N>
Enum named(const std::array<const char*, N>& names, std::string_view name) {
  // Comparing with a string_view compares text and not pointers. Among the lines, "back" is found
  // at 2 and gives Line::Back, while "rear" is not found and gives Line::Front.
  const auto found = std::ranges::find(names, name);
  return static_cast<Enum>(found == names.end() ? 0 : found - names.begin());
}

std::string skillKey(size_t number, const std::string& suffix) { return "skill" + std::to_string(number) + suffix; }

std::vector<int> readNumbers(const Json& json) {
  return json.list([](const Json& item) { return item.toInt(); });
}

template <class T>
Json listOf(const std::vector<T>& values) {
  return Json::array(std::vector<Json>(values.begin(), values.end()));
}

template <class T>
Json orAbsent(const std::optional<T>& value) {
  return value ? Json(*value) : Json();
}

/// What a `sum` and a finished record write in the same way.
CharaParams readShared(const Json& json, const std::string& levelSuffix) {
  // The values are thrown away here. The calls have no default, so they insist on these keys,
  // which the kStats loop below would quietly fill in.
  for (const char* required : {"STR", "AGI", "INT", "hpRecover", "def", "ac", "maxhp"}) json[required].toDouble();
  CharaParams record{.gender = named<Gender>(kGenders, json["gender"].toText("")),
                     .line = named<Line>(kLines, json["line"].toText("")),
                     .atb = json["atb"].toInt(kNoElement),
                     .lv = json["lv"].maybeInt(),
                     .color = json["color"].maybeInt(),
                     .rank = json["rank"].maybeInt(),
                     .startCycle = readCycle(json["startCycle"]),
                     .loopCycle = readCycle(json["loopCycle"]),
                     .drop = readNumbers(json["drop"]),
                     .gold = json["gold"].toInt64(0),
                     .size = json["size"].maybeText(),
                     .bigUnit = json["bigUnit"].toBool(),
                     .resist = json["resist"].toText("")};
  // The member's own value is the default, so a missing animSpeed stays 1 and the other optional
  // stats stay 0.
  for (const auto& [name, field] : kStats) record.*field = json[name].toDouble(record.*field);
  // Has to follow the loop, since maxhp is still 0 before it.
  if (record.maxhp <= 0) throw Unusable("a fighter without hit points");
  // The width is not read from the JSON but follows from bigUnit.
  if (record.bigUnit) record.sizeWidth = 2 * kCharaWidth;
  record.skill(Skill::Attack).type = damageTypeNamed(json["attackType"].toText(""));
  // Starts at 1 because the attack, at 0, has just the type set above. For i = 2 the keys are
  // skill2power, skill2type and, with the suffix "lvColor", skill2lvColor.
  for (size_t i = 1; i < record.skills.size(); ++i) {
    // An unusable power becomes 0 instead of being dropped, so the later ones keep their numbers
    // for power(k).
    record.skills[i] = {.powers = json[skillKey(i, "power")].list([](const Json& item) { return item.toDouble(0); }),
                        .lv = json[skillKey(i, levelSuffix)].toDouble(0),
                        .type = damageTypeNamed(json[skillKey(i, "type")].toText(""))};
  }
  return record;
}

/// `over` wins where both have a key.
Json overlaid(const Json& base, const Json& over) {
  // Starts from all of `over` and adds what it lacks: base {a: 1, b: 2} under {b: 3} gives b = 3
  // and a = 1. The test asks for a present value, so an absent one in `over` does not hide the
  // base's.
  std::vector<Json::Entry> entries = over.entries();
  for (const Json::Entry& entry : base.entries()) {
    if (!over[entry.first].present()) entries.push_back(entry);
  }
  return Json::object(entries);
}

}  // namespace

std::string_view nameOf(Stat stat) { return kStats[static_cast<size_t>(stat)].name; }
std::string nameOf(DamageType type) { return kDamageTypes[static_cast<size_t>(type)]; }
DamageType damageTypeNamed(std::string_view name) { return named<DamageType>(kDamageTypes, name); }
Cycle readCycle(const Json& json) { return readNumbers(json.container()); }

double SkillParams::power(int k) const {
  // The first test is needed for k = 0, which would pass the size test and then index far outside
  // the list.
  return k >= 1 && static_cast<size_t>(k) <= powers.size() ? powers[static_cast<size_t>(k - 1)] : 0;
}

double& CharaParams::operator[](Stat stat) { return this->*kStats[static_cast<size_t>(stat)].field; }
double CharaParams::operator[](Stat stat) const { return this->*kStats[static_cast<size_t>(stat)].field; }
bool CharaParams::isGuest() const { return dataIndex == kGuestIndex; }

std::vector<std::vector<EnemyEntry>> readWaves(const Json& waveMap) {
  std::vector<std::vector<EnemyEntry>> waves;
  // Waves follow the order of the entries. Their keys are not checked and go into dataIndex, and a
  // wave without places stays in the result as an empty list.
  for (const auto& [waveKey, places] : waveMap.entries()) {
    auto& wave = waves.emplace_back();
    for (const auto& [position, entry] : places.entries()) {
      // Positions must run on without a gap: with "1", "2" and "4" the wave gets two enemies, and
      // the break drops the rest.
      if (position != std::to_string(wave.size() + 1)) break;
      wave.push_back({.no = entry["no"].toInt(),
                      .lv = entry["lv"].maybeInt(),
                      .color = entry["color"].maybeInt(),
                      .rank = entry["rank"].maybeInt(),
                      .drop = readNumbers(entry["drop"]),
                      .gold = entry["gold"].toInt64(0),
                      .size = entry["size"].maybeText(),
                      .fix = entry["fix"],
                      .dataIndex = waveKey + "_" + position});
    }
  }
  return waves;
}

CharaParams makeCharaParams(const Json& sum, int no, std::string dataIndex) {
  // A `sum` keeps its skill levels under another suffix than a finished record does.
  CharaParams record = readShared(sum, "lvColor");
  // Both numbers start out equal; the enemy overload sets masterNo again afterwards.
  record.no = record.masterNo = no;
  record.dataIndex = std::move(dataIndex);
  record.motionFile = sum["motion"].toInt(no);
  record.voiceFile = sum["voice"].toInt(no);
  // Overwrites whatever the `sum` held under these two keys, which readShared has already copied.
  record.hit = 0;
  record.animSpeed = 1;
  // From here on base values are replaced by final ones, so running these formulas on a finished
  // record would count the attributes twice. STR 105 with a base of 20 gives 31.5 + 20, rounded
  // down to 51.
  record.hpRecover = std::floor(0.3 * record.STR + record.hpRecover);
  record.energyRecoverPlus = std::floor(0.15 * record.INT + 0.1 * record.STR);
  // Rounded up, unlike the two above: def 50 with ac 25 gives 50 * 1.25 = 62.5, so 63.
  record.def = std::ceil(record.def * (1 + 0.01 * record.ac));
  // AGI 200 gives 15 + 3 = 18, and the cap of 25 is reached at about AGI 667.
  record.speed = std::min(kBaseSpeed + 0.015 * record.AGI, kSpeedCap);
  // More AGI shortens the wait between actions, 30 less at AGI 200, down to the minimum.
  record.atkInterval = std::max(kAtkIntervalMax - 0.15 * record.AGI, kAtkIntervalMin);
  // The crusade carries both over from the last fight, in percent.
  record.hp = record.maxhp * (sum["hp_par"].toDouble(100) / 100);
  // An en_par of 50 gives an energy of 500; without the key the fighter starts at 0.
  record.energy = sum["en_par"].toDouble(0) * 10;
  return record;
}

CharaParams makeCharaParams(const Json& sum, const EnemyEntry& entry) {
  std::vector<Json::Entry> own{{"drop", listOf(entry.drop)}, {"gold", entry.gold}, {"size", orAbsent(entry.size)}};
  // Level, colour and rank go together: a `sum` with its own lv keeps its three values, and
  // otherwise all three are offered from the wave entry.
  if (!sum["lv"].present()) {
    own.insert(own.end(),
               {{"lv", orAbsent(entry.lv)}, {"color", orAbsent(entry.color)}, {"rank", orAbsent(entry.rank)}});
  }
  // Three layers, the strongest last: the `sum`, the entry's own values, then its fix.
  const Json fixed = overlaid(overlaid(sum, Json::object(own)), entry.fix);
  // The formulas run after the overlay, so an AGI replaced by the fix also changes speed and
  // attack interval.
  CharaParams record = makeCharaParams(fixed, entry.fix["no"].toInt(entry.no), entry.dataIndex);
  // Falls back to the entry's number and not to the replaced one: entry 7 with a fix of no = 9
  // gives no 9 and masterNo 7.
  record.masterNo = entry.fix["masterNo"].toInt(entry.no);
  return record;
}

CharaParams readRecord(const Json& json) {
  CharaParams record = readShared(json, "lv");
  // Read before the lines below, which fall back to it when a record lacks its own numbers.
  record.no = json["no"].toInt();
  record.dataIndex = json["dataIndex"].toText();
  record.masterNo = json["masterNo"].toInt(record.no);
  record.motionFile = json["motionFile"].toInt(record.no);
  record.voiceFile = json["voiceFile"].toInt(record.no);
  // A record without hp starts at full health, which needs the maxhp that readShared has set.
  record.hp = json["hp"].toDouble(record.maxhp);
  record.energy = json["energy"].toDouble(0);
  // A missing key leaves the special on, and 0 turns it off.
  record.special = json["special"].toInt(1) > 0;
  record.fly = json["fly"].toInt(0);
  // The base is a complete record of its own, so it must pass the same checks, and a bad one makes
  // the whole record unusable.
  if (json["cloneBase"].present()) record.cloneBase = std::make_shared<CharaParams>(readRecord(json["cloneBase"]));
  return record;
}

// The counterpart of readRecord: a new field must be written here and read there or in readShared
// under the same key, or it is lost on the way through a replay.
Json toJson(const CharaParams& record) {
  std::vector<Json::Entry> entries{{"no", record.no},
                                   {"dataIndex", record.dataIndex},
                                   {"masterNo", record.masterNo},
                                   {"motionFile", record.motionFile},
                                   {"voiceFile", record.voiceFile},
                                   {"gender", kGenders[static_cast<size_t>(record.gender)]},
                                   {"line", kLines[static_cast<size_t>(record.line)]},
                                   {"atb", record.atb},
                                   {"fly", record.fly},
                                   {"lv", orAbsent(record.lv)},
                                   {"color", orAbsent(record.color)},
                                   {"rank", orAbsent(record.rank)},
                                   {"hp", record.hp},
                                   {"energy", record.energy},
                                   {"maxenergy", record.maxenergy},
                                   {"sizeWidth", record.sizeWidth},
                                   {"startCycle", listOf(record.startCycle)},
                                   {"loopCycle", listOf(record.loopCycle)},
                                   {"special", record.special ? 1 : 0},
                                   {"attackType", nameOf(record.skill(Skill::Attack).type)},
                                   {"size", orAbsent(record.size)}};
  for (const auto& [name, field] : kStats) entries.emplace_back(name, record.*field);
  // Uses the plain "lv" suffix that readRecord expects. The attack is skipped, as its type is
  // already written as attackType.
  for (size_t i = 1; i < record.skills.size(); ++i) {
    entries.emplace_back(skillKey(i, "power"), listOf(record.skills[i].powers));
    entries.emplace_back(skillKey(i, "lv"), record.skills[i].lv);
    entries.emplace_back(skillKey(i, "type"), nameOf(record.skills[i].type));
  }
  // From here on, values are written just when they differ from their defaults, so readShared has
  // to accept a record without these keys.
  if (!record.drop.empty()) entries.emplace_back("drop", listOf(record.drop));
  if (record.gold != 0) entries.emplace_back("gold", record.gold);
  if (record.bigUnit) entries.emplace_back("bigUnit", 1);
  if (!record.resist.empty()) entries.emplace_back("resist", record.resist);
  // Calls itself for the base and ends at a record that has none.
  if (record.cloneBase) entries.emplace_back("cloneBase", toJson(*record.cloneBase));
  return Json::object(entries);
}

}  // namespace tulvex::battle
