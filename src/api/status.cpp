/*
 * Reads the figures of the header, the stamina steps, level rises and waiting rewards from the
 * server's replies. The two main status functions share one call and one reader, and differ in how
 * the outcome is told. `readLevelUp` sends nothing: it serves replies that carry a rise along with
 * other results.
 */
#include "api/status.h"

#include <algorithm>

namespace tulvex::api {
namespace {

MainStatus readMainStatus(const Json& reply) {
  return {.money = reply["money"].toInt64(),
          .gem = reply["gem"].toInt64(),
          .stamina = reply["stamina"].toInt(),
          .staminaMax = reply["staminaMax"].toInt(),
          .staminaTime = reply["staminaTime"].toInt64()};
}

StaminaStep readStaminaStep(const Json& reply) {
  // A missing status counts as not recovered, and so does any word but "recover".
  return {.stamina = reply["stamina"].toInt(),
          .staminaTime = reply["staminaTime"].toInt64(),
          .recovered = reply["status"].toText("") == "recover"};
}

// One entry with flag 1 is enough; an empty list gives false.
bool anyFlagged(const Json& reply) {
  return std::ranges::any_of(reply.items(), [](const Json& entry) { return entry["flag"].toInt(0) == 1; });
}

Call mainStatusCall(const Server& server) {
  return {.endpoint = "getPlayerData.php", .query = server.query("proc", "mainStatus"), .reads = Change::Header};
}

}  // namespace

std::optional<LevelUp> readLevelUp(const Json& levelup) {
  // The new level's presence decides whether there was a rise. Past this point all eight figures
  // are read.
  if (!levelup["aLv"].present()) return std::nullopt;
  const auto figure = [&](const char* key) { return levelup[key].toInt(); };
  // The values are positional, so their order must stay that of the fields in LevelUp.
  return LevelUp{figure("bLv"),         figure("aLv"),         figure("bStamina"), figure("aStamina"),
                 figure("bStaminaMax"), figure("aStaminaMax"), figure("bUnitLv"),  figure("aUnitLv")};
}

void mainStatus(Server& server, Then<MainStatus> then) {
  server.fetch(mainStatusCall(server), readMainStatus, std::move(then));
}

void askMainStatus(Server& server, Done<MainStatus> done) {
  server.ask(mainStatusCall(server), readMainStatus, std::move(done));
}

void staminaStep(Server& server, int64_t now, Done<StaminaStep> done) {
  server.ask({.endpoint = "getPlayerData.php",
              .query = server.query("proc", "stamina").add("tm", now),
              .reads = Change::Header},
             readStaminaStep, std::move(done));
}

void rewardWaiting(Server& server, const std::string& endpoint, Done<bool> done) {
  server.ask({endpoint, server.query("t", "check")}, anyFlagged, std::move(done));
}

}  // namespace tulvex::api
