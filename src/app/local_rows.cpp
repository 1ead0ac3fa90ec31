/*
 * Turns JSON records into the plain item, hero and soul rows, with fallbacks for a hero's optional
 * fields.
 */
#include "app/local_rows.h"

#include <fmt/core.h>

#include "core/json.h"

namespace tulvex {

ItemRow readItemRow(const Json& record) { return {record["no"].toInt(), record["qty"].toInt()}; }

HeroRow readHeroRow(const Json& record) {
  HeroRow hero{.mid = record["mid"].toInt64(0),
               .no = record["no"].toInt(),
               .lv = record["lv"].toInt(1),
               .exp = record["exp"].toInt(0),
               .rank = record["rank"].toInt(1),
               .color = record["color"].toInt(1),
               .power = record["power"].toInt(0),
               .state = record["state"].toInt(0),
               .merGuild = record["merGuild"].toInt64(0),
               .merTime = record["merTime"].toInt64(0)};
  for (int i = 0; i < kHeroSlots; ++i) {
    // Columns count from 1 and the array from 0, so slots[0] reads slot1no, slot1lv and slot1exp.
    const auto field = [&](const char* name) { return record[fmt::format("slot{}{}", i + 1, name)].toInt(0); };
    hero.slots[i] = {field("no"), field("lv"), field("exp")};
  }
  for (int i = 0; i < kHeroSkills; ++i) {
    // The fallback is the value HeroRow starts with: 1 for the first skill, 0 for the others.
    hero.skillLv[i] = record[fmt::format("skill{}lv", i + 1)].toInt(hero.skillLv[i]);
  }
  return hero;
}

SoulRow readSoulRow(const Json& record) { return {record["no"].toInt(), record["lv"].toInt(), record["qty"].toInt()}; }

}  // namespace tulvex
