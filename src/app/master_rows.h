#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/local_rows.h"
#include "platform/geometry.h"

namespace tulvex {

/// A stat's key in masters and replies, and what the player reads.
struct StatName {
  std::string_view key;
  std::string_view label;
};

/// The stats in the order in which they are listed.
inline constexpr std::array<StatName, 22> descriptionTable{{
    {"STR", "力"},
    {"AGI", "素早さ"},
    {"INT", "知力"},
    {"maxhp", "最大HP"},
    {"atk", "物理攻撃力"},
    {"matk", "魔法攻撃力"},
    {"def", "物理防御力"},
    {"mr", "魔法防御力"},
    {"eva", "回避"},
    {"ac", "強靭度"},
    {"atkCritical", "物理クリティカル"},
    {"magicCritical", "魔法クリティカル"},
    {"hpRecover", "HP回復"},
    {"energyRecover", "スキルゲージ回復"},
    {"hpAbsorption", "HP吸収"},
    {"passAtk", "物理防御貫通"},
    {"passMatk", "魔法防御貫通"},
    {"hit", "命中"},
    {"speed", "移動速度"},
    {"atkInterval", "攻撃間隔"},
    {"animSpeed", "モーション速度"},
    {"range", "射程"},
}};

struct StatAmount {
  StatName stat;
  double amount = 0;
};

/// The stats of a record that are present and not 0, in the order of `descriptionTable`.
std::vector<StatAmount> readStats(const Json& record);

enum class ItemType {
  Equipment = 1,
  Potion = 2,
  SoulShard = 3,
  Material = 4,
  SkipTicket = 5,
  ForSale = 6,
  HeroInfo = 7,
  Improvement = 10,
};

/// A stage by its chapter and its number within that.
struct StagePlace {
  int chapter = 0;
  int stage = 0;
};

/// A row of `itemMasters`.
struct ItemMaster {
  int id = 0;
  int no = 0;
  std::string name;
  ItemType type{};
  int color = 1;
  int64_t price = 0;
  int soul = 0;  ///< A potion's experience, or how many information items recruit the hero.
  int equipLevel = 0;
  std::vector<ItemRow> recipe;  ///< Empty when it cannot be crafted.
  int64_t craftCost = 0;
  std::vector<StagePlace> drop;
  std::vector<int> equip;  ///< The heroes that can wear it.
  std::vector<StatAmount> stats;

  int64_t salePrice() const { return price / 2; }
};

/// A row of `heroMasters`: a hero, or from `kFirstEnemyNo` on an enemy.
struct HeroMaster {
  int no = 0;
  std::string name;
  std::string nickname;
  int atb = 0;         ///< 0 for none.
  std::string line;    ///< "front", "middle" or "back".
  std::string gender;  ///< "m" or "f".
  double defRange = 0;
  int defstar = 1;
  int voice = 0;  ///< The character whose voice it has.
  std::string illust, cv;
  std::string talent, intro;
};

/// One skill of a row of `skillMasters`.
struct SkillMaster {
  std::string name;
  std::string dis;  ///< The description.
  std::vector<double> def, growth;
  std::string res;  ///< The effect text, with the placeholders "(1)", "(2)", ... and "(Lv)".
};

/// A row of `dragonSoulMasters`: one soul at one level.
struct SoulMaster {
  int no = 0;
  int lv = 0;
  std::string name;
  int usetype = 0;  ///< The attribute, or from 10000 on the hero, that it helps.
  std::vector<StatAmount> stats;
};

/// A row of `campaignMasters`.
struct StageMaster {
  int no = 0;
  int chapter = 0;
  int stage = 0;
  std::string name;
  int type = 0;
  int mapno = 0;
  int heroAdd = 0;  ///< The guest hero; 0 for none.

  bool isNormal() const { return type == 0 || type == 50; }
  bool isHard() const { return type == 1; }
};

/// A row of `mapMasters`.
struct MapMaster {
  int no = 0;
  std::string img;
  std::optional<Point> position;

  std::string picture() const { return "image/document/map/" + img + ".png"; }
};

/// A row of `advMasters`: the story that plays at one moment of a stage.
struct StoryTrigger {
  int id = 0;
  int campno = 0;
  std::string timing;
  int story = 0;             ///< 0 when it names none.
  bool clearsStage = false;  ///< The story is all there is to the stage.
};

/// A row of `advTextMasters`.
struct StoryText {
  int no = 0;
  std::string data;  ///< The steps, as JSON.
};

ItemMaster readItemMaster(const Json& row);
HeroMaster readHeroMaster(const Json& row);
/// The skills up to the first without a name.
std::vector<SkillMaster> readSkillMasters(const Json& row);
SoulMaster readSoulMaster(const Json& row);
StageMaster readStageMaster(const Json& row);
MapMaster readMapMaster(const Json& row);
StoryTrigger readStoryTrigger(const Json& row);
StoryText readStoryText(const Json& row);

}  // namespace tulvex
