/*
 * Holds the rules of the older player model: the shown party, the locked units, a unit's values at
 * its level, skill descriptions and skill matching. Character and skill records come from the
 * providers in game.data, which must be set before the functions that look them up are called.
 * makeParams joins the growth formula and the learning levels into one set of values. Skill
 * matching runs through skillAdjFunc, which checkSkillOfChara reuses for a single skill.
 */
#include "legacy/model.h"

#include <algorithm>
#include <cmath>

#include "app/app.h"
#include "core/text.h"

namespace tulvex::legacy {
namespace {

constexpr auto kLockFile = "lock";
constexpr size_t kSkillSlots = 4;

}  // namespace

// partyno counts from 1 and PARTY from 0, so party 1 is PARTY[0]. A number outside the list gives
// five empty slots.
Party Game::shownParty() const {
  return MASTERS.partyno >= 1 && MASTERS.partyno <= PARTY_MAX() ? PARTY[MASTERS.partyno - 1] : Party{};
}

// The file is a JSON object with unit indexes as keys, such as "12": true. LOCK is set even when
// nothing is stored, so afterwards an empty set means no locks. An empty or absent file is then
// written once.
void Game::loadLocks() {
  const std::string stored = app.files.dataLoadSys(kLockFile).value_or("");
  LOCK.emplace();
  for (const auto& [index, locked] : Json::parse(stored).entries()) {
    if (locked.toBool()) LOCK->insert(Json(index).toInt(0));
  }
  if (stored.empty()) saveLocks();
}

void Game::saveLocks() const {
  std::vector<Json::Entry> entries;
  for (const int index : LOCK.value_or(std::set<int>{})) entries.emplace_back(std::to_string(index), true);
  app.files.dataSaveSys(kLockFile, Json::object(entries).dump());
}

// Each value grows in a straight line from its base at level 1 and is rounded up; rarity steepens
// the line. With 100 hit points, rarity 2 and level 50 it is 100 + 100 * 7.2 / 99 * 49 = 456.4, so
// 457.
std::pair<int, int> setCharaPrams(const Game& game, int no, int lv) {
  const CharaRecord chara = game.data.getCharaData(no);
  const auto grown = [&](double base, double rate) {
    return static_cast<int>(std::ceil(base + base * (rate + chara.rare * 0.1) / 99 * (lv - 1)));
  };
  return {grown(chara.hp, 7), grown(chara.attack, 10)};
}

// The level at which the special skill is learnt: rarity 3 gives 20.
int getSpGetLv(const Game& game, int no) { return 5 + 5 * game.data.getCharaData(no).rare; }

// The key must be in units, since at() throws otherwise.
UnitParams makeParams(const Game& game, UnitKind kind, const Units& units, int key) {
  const Unit& unit = units.at(key);
  const CharaRecord chara = game.data.getCharaData(unit.no);
  const auto [hp, attack] = setCharaPrams(game, unit.no, unit.lv);
  return {.index = key,
          .type = kind,
          .name = chara.name,
          .no = chara.no,
          .lv = unit.lv,
          .limit = unit.limit,
          .hp = hp,
          .attack = attack,
          .speed = chara.speed,
          .range = chara.range,
          .cost = chara.cost,
          .skill1 = unit.lv >= chara.skill1lv ? chara.skill1 : 0,
          .skill2 = unit.lv >= chara.skill2lv ? chara.skill2 : 0,
          .special = unit.lv >= getSpGetLv(game, unit.no) ? chara.special : 0};
}

std::string dis_gsub(const Game& game, const SkillRecord& skill, const std::string& text) {
  // The amount goes in first, so that a name which spells "par" stays whole.
  const std::string withAmount = skill.par ? replaceAll(text, "par", std::to_string(*skill.par) + "%") : text;
  return skill.chara ? replaceAll(withAmount, "name", game.data.getCharaData(*skill.chara).name) : withAmount;
}

std::string getSkillDis(const Game& game, int no) {
  const SkillRecord skill = game.data.getSkillData(no);
  return dis_gsub(game, skill, skill.dis);
}

std::string getSpecialDis(const Game& game, int no) {
  const SkillRecord special = game.data.getSpecialData(no);
  return dis_gsub(game, special, special.dis);
}

bool checkSkillNo(int number, const std::vector<int>& list) { return std::ranges::find(list, number) != list.end(); }

bool checkSkillOfChara(const Game& game, const std::vector<int>& slots, int skill) {
  bool has = false;
  skillAdjFunc(game, {skill}, slots, [&](int, int) { has = true; });
  return has;
}

// Goes skill by skill and, within each, slot by slot; a slot that counts as two of the skills is
// reported twice. For skill 7 with members 7 and 8, the slots 8, 0, 7 give found(1, 7) and
// found(3, 7). Slots past the fourth are ignored.
void skillAdjFunc(const Game& game, const std::vector<int>& skills, const std::vector<int>& slots,
                  const std::function<void(int, int)>& found) {
  for (const int skill : skills) {
    const std::vector<int> members = game.data.getSkillData(skill).members;
    for (size_t slot = 0; slot < std::min(slots.size(), kSkillSlots); ++slot) {
      if (checkSkillNo(slots[slot], members)) found(static_cast<int>(slot) + 1, skill);
    }
  }
}

}  // namespace tulvex::legacy
