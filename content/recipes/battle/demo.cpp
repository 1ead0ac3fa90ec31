// The fighters of the opening demonstration. Both sides have hit points enough to outlast it.
#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "cast/cast.h"
#include "masters/table.h"

namespace tulvex::art {
namespace {

using nlohmann::json;

constexpr int kLevel = 60;
constexpr std::array kHeroes{10031, 10032, 10028, 10007, 10020};
constexpr std::array kEnemies{20500, 20011, 20005};
// Indexed by the numeric value of a member's line, so the order has to match that enumeration;
// `at` throws for a value past the end.
constexpr std::array kLines{"front", "middle", "back"};

void addSkills(json& record, const Studio& studio, int no) {
  std::map<std::string, double> powers;
  for (const Line& power : readTable(studio, "skill_powers")) {
    // The first level adds no growth, hence the minus one: a base of 10 with a growth of 2 gives
    // 10 + 2 * 59 = 128.
    powers[power.text("word")] = std::stod(power.text("def")) + std::stod(power.text("growth")) * (kLevel - 1);
  }
  int count = 0;
  for (const Line& skill : readTable(studio, "skills")) {
    if (skill.number("no") != no) continue;
    // Counts only the skills of this fighter, so the keys run "skill1", "skill2" in table order
    // without gaps.
    const std::string key = fmt::format("skill{}", ++count);
    // The first `push_back` turns the missing entry into an array, so a skill without words gets
    // no power key. An unknown word throws.
    for (const std::string& word : pieces(skill.text("powers"))) record[key + "power"].push_back(powers.at(word));
    record[key + "lv"] = kLevel;
    record[key + "type"] = skill.text("type");
  }
}

json fighter(const Studio& studio, int no, const std::string& dataIndex) {
  const cast::Member& member = cast::member(no);
  // The stats that all fighters share; the update below adds what differs and would win over an
  // equal key.
  json record = json::parse(R"({"rank": 5, "color": 7, "STR": 200, "AGI": 300, "INT": 200, "atk": 900, "matk": 900,
      "def": 100, "mr": 100, "ac": 8, "hpRecover": 0, "atkCritical": 150, "magicCritical": 150, "speed": 20,
      "atkInterval": 130, "startCycle": [0, 2], "loopCycle": [0, 3, 0, 2]})");
  record.update({{"no", no},
                 {"dataIndex", dataIndex},
                 {"lv", kLevel},
                 {"maxhp", member.isHero() ? 30'000 : 120'000},
                 {"atb", static_cast<int>(member.element)},
                 {"gender", member.gender == cast::Gender::Male ? "m" : "f"},
                 {"line", kLines.at(static_cast<size_t>(member.line))},
                 {"range", member.range},
                 {"attackType", member.damage == cast::Damage::Magical ? "m" : "p"},
                 {"bigUnit", member.isBig()}});
  addSkills(record, studio, no);
  return record;
}

// The tables folder is named as a source, so an edited table changes the fingerprint and the
// recipe runs again.
const Recipe kDemo(
    [](Studio& studio) {
      json units;
      for (const int no : kHeroes) units["player"].push_back(fighter(studio, no, std::to_string(no)));
      // Heroes are indexed by their own number, enemies by place: "1_1", "1_2", "1_3".
      for (int place = 1; const int no : kEnemies)
        units["enemy"].push_back(fighter(studio, no, fmt::format("1_{}", place++)));
      studio.file(Shelf::Resources, "data/demo", units.dump());
    },
    {"content/tables"});

}  // namespace
}  // namespace tulvex::art
