#pragma once

#include <array>
#include <functional>
#include <map>
#include <set>

#include "platform/drawables.h"

namespace tulvex {
class App;
}

namespace tulvex::legacy {

/// A character as the older routines know it; the values are those of level 1.
struct CharaRecord {
  int no = 0;
  std::string name;
  double hp = 0, attack = 0;
  int rare = 1, speed = 0, range = 0, cost = 0;
  int skill1 = 0, skill1lv = 0, skill2 = 0, skill2lv = 0, special = 0;
  int sp = 0, atb = 1, attackType = 0, attackQty = 1, lvmax = 1, expType = 0;
};

/// A skill or a special skill.
struct SkillRecord {
  std::string name, type;
  int range = 0;
  std::string dis;  ///< "name" and "par" in it stand for the two fields below.
  std::optional<int> chara, par;
  std::vector<int> members;  ///< The skill numbers that count as this skill.
};

enum class UnitKind { player, enemy, boss };

/// What the older routines need and this client does not have. Whoever calls them supplies it.
struct Providers {
  std::function<CharaRecord(int no)> getCharaData;
  std::function<SkillRecord(int no)> getSkillData, getSpecialData;
  std::function<int(int expType, int lv)> getExpTable;
  std::function<int(int lv)> getCost, getPower;
  /// Rows of "1" for a square in range and anything else for one out of it.
  std::function<std::string(UnitKind, int rangeId)> attackPattern;
  std::function<std::string(int rangeId)> skillPattern;
  /// Opens one of the older scenes: "mode_str" (with a unit's index), "mode_org", "mode_org_front", "mode_gacha_front".
  std::function<void(const std::string& scene, int unitIndex)> openScene;
  Action errorFunc;
};

struct Unit {
  int index = 0, no = 0, lv = 1, exp = 0;
  std::optional<int> limit;  ///< Levels added to the character's cap.
};

using Units = std::map<int, Unit>;
/// Unit indexes; 0 is an empty slot, and the third is the leader's.
using Party = std::array<int, 5>;

/// The older model of the player: `app.state<legacy::Game>()`. Its caller fills the records and the providers.
struct Game {
  explicit Game(App& owner) : app(owner) {}

  App& app;
  Providers data;

  struct {
    int64_t gold = 0, pt = 0, diamond = 0;
    int unitindex = 1;  ///< The next new unit's.
    int unit = 0;       ///< How many may be held.
    int power = 0, exp = 0;
  } PLAYERS;
  struct {
    int64_t id = 0;
    int lv = 1, partyno = 1, leaderno = 0, leaderlv = 0;
  } MASTERS;
  Units UNITS;
  std::vector<Party> PARTY;
  std::set<int> BOOKS;
  std::optional<std::set<int>> LOCK;
  std::optional<int> partynoOld;
  std::optional<int> FRIEND_APP_QTY;
  std::optional<std::vector<int64_t>> FRIEND;

  // What was last drawn into the header. The two bars are the caller's.
  Ref<Text> players_gold, players_diamond, players_units, players_unitsB, players_exp, players_power;
  Ref<Node> expBar, powerBar;

  Ref<Group> rangeImageViewObj;
  Job rangeImageViewTrans;

  int PARTY_MAX() const { return static_cast<int>(PARTY.size()); }
  /// Empty when `partyno` names none.
  Party shownParty() const;
  /// Reads `LOCK` from its file, or writes it there.
  void loadLocks();
  void saveLocks() const;
};

/// A unit's values at its level. A skill that is not yet learnt is 0.
struct UnitParams {
  int index = 0;
  UnitKind type = UnitKind::player;
  std::string name;
  int no = 0, lv = 1;
  std::optional<int> limit;
  int hp = 0, attack = 0, speed = 0, range = 0, cost = 0;
  int skill1 = 0, skill2 = 0, special = 0;
};

constexpr int64_t getMaxPt() { return 100'000; }
/// Hit points and attack.
std::pair<int, int> setCharaPrams(const Game& game, int no, int lv);
int getSpGetLv(const Game& game, int no);
UnitParams makeParams(const Game& game, UnitKind kind, const Units& units, int key);

std::string dis_gsub(const Game& game, const SkillRecord& skill, const std::string& text);
std::string getSkillDis(const Game& game, int no);
std::string getSpecialDis(const Game& game, int no);

bool checkSkillNo(int number, const std::vector<int>& list);
/// `slots` are a unit's skills, up to four.
bool checkSkillOfChara(const Game& game, const std::vector<int>& slots, int skill);
/// Calls `found` with the slot, from 1, and the listed skill for each slot that counts as that skill.
void skillAdjFunc(const Game& game, const std::vector<int>& skills, const std::vector<int>& slots,
                  const std::function<void(int slot, int skill)>& found);

}  // namespace tulvex::legacy
