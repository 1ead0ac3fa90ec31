/*
 * Reads souls from JSON, writes them back and applies them to character records. Enemy souls are
 * the same maps nested one level deeper, so both kinds share readByNumber and writeByNumber.
 * soulModFunc tests each soul against each record with appliesTo and changes the records in place.
 * Because several souls can change one stat, each works on the result of those before it.
 */
#include "battle/souls.h"

#include <algorithm>
#include <cmath>

#include "core/text.h"

namespace tulvex::battle {
namespace {

constexpr int kElementless = 10;
constexpr double kLargestFactor = 2;
constexpr size_t kCycleChoices = 3;

// Expects three cycles parted by slashes, such as [1,2]/[1,3]/[2]. It is all or nothing: if one
// cannot be read the result is empty, so apply can index any of the three once the list is not
// empty.
std::vector<Cycle> readCycles(const Json& json) {
  std::vector<Cycle> cycles;
  for (const std::string& text : split(json.toText(""), "/")) {
    if (auto cycle = tryRead(Json::parse(text), readCycle)) cycles.push_back(*cycle);
  }
  return cycles.size() == kCycleChoices ? cycles : std::vector<Cycle>{};
}

std::string textOf(const std::vector<Cycle>& cycles) {
  std::vector<std::string> texts;
  for (const Cycle& cycle : cycles) texts.push_back("[" + join(cycle, ",") + "]");
  return join(texts, "/");
}

Soul readSoul(const Json& json) {
  Soul soul{.no = json["no"].toInt(),
            .lv = json["lv"].toInt(1),
            .usetype = json["usetype"].toInt(0),
            .attackType = damageTypeNamed(json["attackType"].toText("")),
            .startCycle = readCycles(json["startCycle"]),
            .loopCycle = readCycles(json["loopCycle"])};
  for (size_t i = 0; i < kStatCount; ++i) {
    const auto stat = static_cast<Stat>(i);
    // A missing stat and a zero both mean no change and are not stored, so toJson leaves them out
    // too.
    if (const double modifier = json[nameOf(stat)].toDouble(0); modifier != 0) soul.modifiers[stat] = modifier;
  }
  return soul;
}

Json toJson(const Soul& soul) {
  std::vector<Json::Entry> entries{{"no", soul.no},
                                   {"lv", soul.lv},
                                   {"usetype", soul.usetype},
                                   {"attackType", nameOf(soul.attackType)},
                                   {"startCycle", textOf(soul.startCycle)},
                                   {"loopCycle", textOf(soul.loopCycle)}};
  for (const auto& [stat, modifier] : soul.modifiers) entries.emplace_back(nameOf(stat), modifier);
  return Json::object(entries);
}

template <class Read>
auto readByNumber(const Json& json, Read read) {
  std::map<int, decltype(read(json))> map;
  for (const auto& [key, value] : json.entries()) {
    // Entries that are plain values, not objects or arrays, are skipped.
    if (value.isContainer()) map[Json(key).toInt()] = read(value);
  }
  return map;
}

template <class Map, class Write>
Json writeByNumber(const Map& map, Write write) {
  std::vector<Json::Entry> entries;
  for (const auto& [number, value] : map) entries.emplace_back(std::to_string(number), write(value));
  return Json::object(entries);
}

void apply(const Soul& soul, CharaParams& record) {
  // Keeps a copy of the record from before its first soul; later souls find it set and leave it
  // alone.
  if (!record.cloneBase) record.cloneBase = std::make_shared<CharaParams>(record);
  DamageType& attackType = record.skill(Skill::Attack).type;
  // Replaces one damage type with another, but never gives a type to an attack that has none.
  if (soul.attackType != DamageType::None && attackType != DamageType::None) attackType = soul.attackType;

  const int color = record.color.value_or(0);
  // Colors up to 3 take the first cycle, 4 to 6 the second and 7 upwards the third; a missing
  // color counts as 0.
  const size_t choice = color >= 7 ? 2 : color >= 4 ? 1 : 0;
  if (!soul.startCycle.empty()) record.startCycle = soul.startCycle[choice];
  if (!soul.loopCycle.empty()) record.loopCycle = soul.loopCycle[choice];

  for (const auto& [stat, modifier] : soul.modifiers) {
    // Small modifiers multiply and larger ones add: on an atk of 101, 1.2 gives 121.2, rounded up
    // to 122, while 50 gives 151. Exactly 2 still multiplies. For ac even small values are added.
    const bool isFactor = std::abs(modifier) <= kLargestFactor && stat != Stat::ac;
    const auto change = [isFactor, by = modifier](double& value) {
      value = std::ceil(isFactor ? value * by : value + by);
    };
    change(record[stat]);
    // A hero who fell earlier in the crusade stays down.
    if (stat == Stat::maxhp && record.hp > 0) change(record.hp);
    // Souls can shorten the interval only down to kAtkIntervalMin.
    if (stat == Stat::atkInterval) record.atkInterval = std::max(record.atkInterval, kAtkIntervalMin);
  }
  record.maxhp = std::max(record.maxhp, 1.0);
}

}  // namespace

// From kFirstHero upwards usetype names a single hero. Below that, 0 fits every record, values up
// to kElementless fit an equal atb, and kElementless also fits kNoElement. Values between
// kElementless and kFirstHero fit nobody.
bool Soul::appliesTo(const CharaParams& record) const {
  if (usetype >= kFirstHero) return usetype == record.no;
  return usetype == 0 || (usetype <= kElementless && usetype == record.atb) ||
         (usetype == kElementless && record.atb == kNoElement);
}

Souls readSouls(const Json& json) { return readByNumber(json, readSoul); }
EnemySouls readEnemySouls(const Json& json) { return readByNumber(json, readSouls); }

Json toJson(const Souls& souls) {
  return writeByNumber(souls, [](const Soul& soul) { return toJson(soul); });
}

Json toJson(const EnemySouls& souls) {
  return writeByNumber(souls, [](const Souls& wave) { return toJson(wave); });
}

void soulModFunc(const Souls& souls, std::vector<CharaParams>& records) {
  // Souls form the outer loop, so one soul reaches all its records before the next begins. The
  // order matters where a factor and a sum meet: 100 times 1.5 plus 50 is 200, the other way round
  // 225.
  for (const auto& [slot, soul] : souls) {
    for (CharaParams& record : records) {
      if (soul.appliesTo(record)) apply(soul, record);
    }
  }
}

}  // namespace tulvex::battle
