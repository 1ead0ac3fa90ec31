// heroMasters, heroParaMasters and skillMasters, for heroes and enemies alike.
#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>

#include "cast/cast.h"
#include "masters/table.h"

namespace tulvex::art {
namespace {

// The enum values of a member index this list and the next one, so their order must follow
// `cast::Line` and the type of `mainStat`.
constexpr std::array kLineNames{"front", "middle", "back"};
constexpr std::array kAttributeNames{"STR", "AGI", "INT"};
// `paraRow` asks for this many skills of each character with `at`, so a shorter skill set throws.
constexpr int kSkills = 3;

/// The numbers that a class of fighters starts from.
struct Build {
  double attribute, growth;  // of each of the three attributes
  int maxhp, atk, matk, def;
};
constexpr Build kHeroBuild{14, 1.5, 200, 28, 12, 2};
constexpr Build kEnemyBuild{4, 1.0, 20, 14, 10, 0};
constexpr Build kGiantBuild{16, 2.6, 900, 34, 24, 6};
constexpr double kMainAttributeFactor = 1.6;
constexpr double kFrontStrengthFactor = 1.2;

/// The lines of a table by character number.
class Profiles {
 public:
  Profiles(const Studio& studio, std::initializer_list<const char*> tables) {
    for (const char* table : tables) {
      // Lines with the same number pile up in reading order. For skills, that order decides which
      // is skill 1, 2 and 3; for profiles, the callers take the first line.
      for (Line& line : readTable(studio, table)) lines_[line.number("no")].push_back(line);
    }
  }
  bool has(int no) const { return lines_.contains(no); }
  // Throws for a number without lines, so ask `has` first where a line may be absent.
  const std::vector<Line>& of(int no) const { return lines_.at(no); }

 private:
  std::map<int, std::vector<Line>> lines_;
};

Row heroRow(const cast::Member& member, const Line& profile) {
  return {{"no", member.id},
          {"name", std::string(member.name)},
          {"nickname", std::string(member.epithet)},
          {"atb", static_cast<int>(member.element)},
          {"line", kLineNames[static_cast<int>(member.line)]},
          {"gender", member.gender == cast::Gender::Male ? "m" : "f"},
          {"defRange", member.range},
          {"defstar", profile.number("defstar", 1)},
          {"voice", std::to_string(member.id)},
          {"illust", ""},
          {"cv", ""},
          {"talent", profile.text("talent")},
          {"intro", profile.text("intro")}};
}

Row paraRow(const cast::Member& member, const Line& profile, const std::vector<Line>& skills) {
  // Being a hero is asked first, so size matters only for the others.
  const Build& build = member.isHero() ? kHeroBuild : member.isBig() ? kGiantBuild : kEnemyBuild;
  const bool front = member.line == cast::Line::Front;
  const std::string main = kAttributeNames[static_cast<int>(member.mainStat)];
  // Standing in front doubles `def` but not `mr`: a hero there has 4 and 2, a giant 12 and 6. The
  // two cycles fall back to fixed ones when the profile names none.
  Row row{{"no", member.id},
          {"main", main},
          {"maxhp", build.maxhp},
          {"atk", build.atk},
          {"matk", build.matk},
          {"def", build.def * (front ? 2 : 1)},
          {"mr", build.def},
          {"ac", member.isBig() ? 30
                 : front        ? 5
                                : 2},
          {"hpRecover", member.isHero() ? 30 : 0},
          {"energyRecover", member.isHero() ? 20 : 0},
          {"range", member.range},
          {"attackType", member.damage == cast::Damage::Magical ? "m" : "p"},
          {"startCycle", profile.text("startCycle", "[0,2,0,3]")},
          {"loopCycle", profile.text("loopCycle", "[0,0,2,0,0,3]")}};
  if (member.isBig()) row["bigUnit"] = 1;

  // A `std::string` rather than a bare pointer, so that `==` compares the text and `+` can build
  // the growth key.
  for (const std::string attribute : kAttributeNames) {
    const double factor =
        (attribute == main ? kMainAttributeFactor : 1) * (attribute == "STR" && front ? kFrontStrengthFactor : 1);
    // Both factors can apply at once. A front hero whose main attribute is STR gets 1.6 * 1.2 =
    // 1.92, hence 14 * 1.92 = 26.88, cut to 26; his AGI and INT stay at 14.
    row[attribute] = static_cast<int>(build.attribute * factor);
    // Growth is cut, not rounded, to one decimal: 1.5 * 1.92 = 2.88 becomes 2.8.
    row[attribute + "Growth"] = static_cast<int>(build.growth * factor * 10) / 10.0;
  }
  for (int i = 0; i < kSkills; ++i) row[fmt::format("skill{}type", i + 1)] = skills.at(i).text("type");
  return row;
}

/// Each word of a skill's `powers` names a line of skill_powers.txt, which gives that number's base, growth and text.
Row skillRow(int no, const std::vector<Line>& skills, const std::map<std::string, Line>& powers) {
  Row row{{"id", no}};
  for (size_t i = 0; i < skills.size(); ++i) {
    std::vector<std::string> bases, growths, texts;
    for (const std::string& word : pieces(skills[i].text("powers"))) {
      // A word that skill_powers.txt lacks throws here instead of leaving a gap in the skill.
      const Line& power = powers.at(word);
      bases.push_back(power.text("def"));
      growths.push_back(power.text("growth"));
      // The placeholder in `res` receives the power's place in the skill, "(1)" for the first,
      // which matches its place in the lists of bases and growths. The pattern comes from the
      // table, so it is checked only at run time.
      const std::string text = fmt::format(fmt::runtime(power.text("res")), fmt::format("({})", bases.size()));
      // Powers that yield the same text show it once, while their numbers all stay in the lists.
      // Texts with a placeholder differ by their place and are kept.
      if (std::ranges::count(texts, text) == 0) texts.push_back(text);
    }
    const std::string skill = fmt::format("skill{}", i + 1);
    row[skill + "name"] = skills[i].text("name");
    row[skill + "dis"] = skills[i].text("dis");
    // Bases 10 and 20 become "10/20"; the growths below follow the same order.
    row[skill + "def"] = fmt::format("{}", fmt::join(bases, "/"));
    row[skill + "growth"] = fmt::format("{}", fmt::join(growths, "/"));
    row[skill + "res"] = fmt::format("{}", fmt::join(texts, "\n"));
  }
  return row;
}

const Recipe kHeroes(
    [](Studio& studio) {
      const Profiles profiles(studio, {"heroes", "enemies"});
      const Profiles skillSets(studio, {"skills"});
      std::map<std::string, Line> powers;
      for (const Line& power : readTable(studio, "skill_powers")) powers[power.text("word")] = power;

      std::vector<Row> heroes, paras, skills;
      for (const cast::Member& member : cast::everyone()) {
        // Characters without skills of their own share the set listed under number 0, so the table
        // must keep that set.
        const std::vector<Line>& skillSet = skillSets.of(skillSets.has(member.id) ? member.id : 0);
        // This comes before the dragon is skipped, so he still gets a skill row. He needs no line
        // in the heroes or enemies table, since profiles are looked up only after the skip.
        skills.push_back(skillRow(member.id, skillSet, powers));
        if (member.id == cast::kDragon) continue;  // a row below 20000 would make it a hero to recruit
        heroes.push_back(heroRow(member, profiles.of(member.id).front()));
        paras.push_back(paraRow(member, profiles.of(member.id).front(), skillSet));
      }
      writeMaster(studio, "heroMasters", heroes);
      writeMaster(studio, "heroParaMasters", paras);
      writeMaster(studio, "skillMasters", skills);
    },
    {"content/tables"});

}  // namespace
}  // namespace tulvex::art
