#pragma once

#include <map>

#include "api/currency.h"
#include "app/master_rows.h"
#include "app/server.h"

namespace tulvex::api {

/// Stat keys and their gains.
using StatGains = std::vector<std::pair<std::string, double>>;

/// Who has joined, and the stories before and after the presentation.
struct Encounter {
  std::vector<HeroRow> Hero;
  std::optional<int> Adv, plusAdv;
};

void getHero(Server& server, int hero, Done<Encounter> done);

/// What a piece of equipment did for its wearer.
struct Equipped {
  std::optional<int> power;
  StatGains status;
};

/// The slot counts from 1. Refusal: "lvshort".
void equip(Server& server, const HeroRow& hero, int slot, Done<Equipped> done);

/// What was made, and what went into it.
struct Crafted {
  ItemRow composition;
  int64_t money = 0;
  std::vector<ItemRow> material;
};

void craft(Server& server, int item, Then<Crafted> then, std::function<void()> onFailure = {});

/// What a rise in grade brought.
struct Promotion {
  std::optional<int> power, skill2lv, skill3lv;
  std::vector<ItemRow> dusts;  ///< Returned for the experience of the used-up equipment.
  StatGains upparam;
};

void upgrade(Server& server, int hero, Then<Promotion> then, std::function<void()> onFailure = {});

/// Where a hero's information is found, a row each. A stage is given by its `no`; the arena's row is empty.
using InfoSources = std::vector<std::optional<StagePlace>>;

void infoSources(Server& server, int hero, Done<InfoSources> done);

/// The stage of a hero's evolution quest, or why there is none.
struct EvolutionQuest {
  std::optional<std::string> txt;
  int no = 0;
};

void evolutionCheck(Server& server, int hero, Done<EvolutionQuest> done);

/// A hero's stats by key, and the part of each that is a bonus.
struct HeroParamReply {
  std::string STRGrowth, INTGrowth, AGIGrowth;
  std::map<std::string_view, double> sum, add;  ///< Both hold every key of `descriptionTable`.
};

/// Of one of the player's heroes.
void heroParams(Server& server, int hero, Then<HeroParamReply> then);
/// Of another player's.
void heroParamsOf(Server& server, int64_t owner, int hero, Done<HeroParamReply> done);

/// The player's skill points.
struct SkillPoints {
  int skillPoint = 0;
  int64_t skillTime = 0;  ///< What the next point is timed from; -1 while none is due.
  int openLv = 7;
  bool skillBuy = false;
  std::optional<VipOffer> offer;
};

/// The terms of a refill for diamonds.
struct SkillRefill {
  int useGem = 0, buypoint = 0, skillReset = 0;
};

/// A skill's new level, unless the team's level is too low to raise any.
struct SkillRaised {
  bool locked = false;
  int aLv = 0;
  int64_t money = 0;
  std::optional<int> power;
};

void checkSkillPoints(Server& server, Done<SkillPoints> done);
void skillRefillTerms(Server& server, Done<SkillRefill> done);
/// Gives the diamonds left. Refusal: "gem".
void buySkillPoints(Server& server, Done<int64_t> done);
/// The skill counts from 1.
void skillUp(Server& server, int hero, int skill, Done<SkillRaised> done);

}  // namespace tulvex::api
