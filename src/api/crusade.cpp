/*
 * Carries the crusade's requests: the state of the journey, the opponent at a step, the chest and
 * the restart. crusadeCheck comes first in practice, since crusadeEnemy needs a CrusadePoint from
 * its map to name the opponent. Heroes' health and energy pass through one reader, for the
 * player's side and the opponents' alike, and so share the range 0 to 100.
 */
#include "api/crusade.h"

#include <algorithm>
#include <cmath>

#include "api/names.h"
#include "api/party.h"
#include "core/text.h"

namespace tulvex::api {
namespace {

constexpr const char* kEndpoint = "crusade.php";

// Clamps first, then rounds up, so that a hero with a trace of health does not read as having
// none: 0.2 becomes 1, 130 becomes 100 and -5 becomes 0.
int readPercent(const Json& value) { return static_cast<int>(std::ceil(std::clamp(value.toDouble(), 0.0, 100.0))); }

CrusadeStates readStates(const Json& heroes) {
  CrusadeStates states;
  for (const Json& hero : heroes.items()) {
    states[hero["no"].toInt()] = {readPercent(hero["hp"]), readPercent(hero["energy"])};
  }
  return states;
}

// A position comes as one text: "120-45" gives x 120 and y 45.
Point readPosition(const Json& pos) {
  const std::vector<std::string> parts = split(pos.toText(), "-");
  return {Json(parts.front()).toDouble(), Json(parts.back()).toDouble()};
}

// Only an enemy has its `mid` read; for a treasure it stays 0, so such a point names no opponent
// for crusadeEnemy.
CrusadePoint readPoint(const Json& record) {
  const Json data = record["data"];
  const bool isEnemy = record["type"].toText() == "enemy";
  return {.pos = readPosition(record["pos"]),
          .img = record["img"].toText(),
          .isEnemy = isEnemy,
          .state = record["state"].toText(""),
          .mid = isEnemy ? data["mid"].toInt64() : 0,
          .party = data["party"].toText(""),
          .hero = readStates(data["hero"])};
}

CrusadeCheck readCheck(const Json& reply) {
  CrusadeCheck check{.no = reply["state"]["no"].toInt(),
                     .chance = reply["state"]["chance"].toInt(0),
                     .hero = readStates(reply["hero"])};
  // The steps' keys are text and become numbers here, so the map runs 9, 10, 11 and not in the
  // order of their letters.
  for (const auto& [step, point] : reply["map"].container().entries()) check.map[Json(step).toInt()] = readPoint(point);
  return check;
}

CrusadeEnemy readEnemy(const Json& reply) {
  return {readName(reply["name"]), readName(reply["guild"], ""), reply["avatar"].toInt(0),
          reply["lv"].toInt(),     reply["vip"].toInt(0),        reply["heroes"].list(readFighter)};
}

CrusadeTreasure readTreasure(const Json& reply) {
  // Gold or items alone are enough, but a reply with neither is rejected, even if it has coins.
  // Without this the defaults below would pass it off as an empty chest.
  if (!reply["gold"].present() && !reply["item"].present()) throw Unusable("a chest without its contents");
  return {reply.container()["item"].list(readItemRow), reply["gold"].toInt64(0), reply["crusadeCoin"].toInt64(0)};
}

}  // namespace

void crusadeCheck(Server& server, Done<CrusadeCheck> done) {
  server.ask({kEndpoint, server.query("t", "check")}, readCheck, std::move(done));
}

void crusadeEnemy(Server& server, const CrusadePoint& point, Done<CrusadeEnemy> done) {
  server.ask({kEndpoint, server.query("t", "enemyData").add("enemyMid", point.mid).add("enemyParty", point.party)},
             readEnemy, std::move(done));
}

void crusadeTreasure(Server& server, Done<CrusadeTreasure> done) {
  server.ask({.endpoint = kEndpoint,
              .query = server.query("t", "treasure"),
              .changes = Change::Records | Change::Header | Change::Items},
             readTreasure, std::move(done));
}

void crusadeRestart(Server& server, Done<bool> done) {
  server.ask({.endpoint = kEndpoint, .query = server.query("t", "reset"), .changes = Change::Records}, readAgreed,
             std::move(done));
}

}  // namespace tulvex::api
