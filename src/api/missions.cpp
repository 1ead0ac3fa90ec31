/*
 * Lists and claims two kinds of missions, which have separate endpoints but nearly the same
 * replies. The kind is carried into the readers, where it decides what serves as an entry's key,
 * whether the list is sorted and whether a claim looks for heroes. The key of a listed entry is
 * what claimMission sends back, so it must be used with the same kind.
 */
#include "api/missions.h"

#include <algorithm>

namespace tulvex::api {
namespace {

const char* endpointOf(MissionKind kind) { return kind == MissionKind::Quest ? "quest.php" : "dailyevent.php"; }

MissionReward readReward(const Json& record) {
  return {record["t"].toText(), record["no"].toInt(0), record["qty"].toInt()};
}

// The progress, the maximum and the last day have no fallback of 0: they stay unset when the
// record does not give them, so a real 0 can be told apart.
MissionEntry readEntry(std::string key, const Json& record) {
  return {.key = std::move(key),
          .name = record["name"].toText(),
          .info = record["info"].toText(""),
          .type = record["type"].toText(""),
          .target = record["target"].toInt(0),
          .campno = record["campno"].toInt(0),
          .flag = record["flag"].toInt(0),
          .now = record["now"].maybeInt(),
          .max = record["max"].maybeInt(),
          .lastday = record["lastday"].maybeInt(),
          .reward = record["reward"].list(readReward)};
}

MissionClaim readClaim(const Json& reply, MissionKind kind) {
  MissionClaim claim{.name = reply["name"].toText(),
                     .reward = reply["reward"].container().list(readReward),
                     .heroQuest = reply["heroQuest"].list([](const Json& stage) { return stage["no"].toInt(); }),
                     .levelup = readLevelUp(reply["levelup"])};
  // A claim of this kind ends here, with both hero lists empty.
  if (kind == MissionKind::Quest) return claim;
  for (const Json& hero : reply["Hero"].items()) {
    // A hero marked new is read as a full row, and the others as a prize for a hero already owned.
    hero["new"].toInt(0) == 1 ? claim.newHeroes.push_back(readHeroRow(hero))
                              : claim.knownHeroes.push_back(readHeroPrize(hero));
  }
  return claim;
}

std::vector<MissionEntry> readMissions(MissionKind kind, const Json& reply) {
  std::vector<MissionEntry> list;
  for (const auto& [key, record] : reply.entries()) {
    // A quest record holds its own number; a daily mission is known only by its key in the reply.
    list.push_back(readEntry(kind == MissionKind::Quest ? record["no"].toText() : key, record));
  }
  // The keys are compared as text, so "10" comes before "2". Quests keep the order in which the
  // entries are read.
  if (kind == MissionKind::Daily) std::ranges::sort(list, {}, &MissionEntry::key);
  return list;
}

}  // namespace

void missions(Server& server, MissionKind kind, Then<std::vector<MissionEntry>> then) {
  // The kind is captured by value because the reader may run after this function has returned.
  const auto read = [kind](const Json& reply) { return readMissions(kind, reply); };
  server.fetch({endpointOf(kind), server.query("t", "check")}, read, std::move(then));
}

void missionsQuietly(Server& server, MissionKind kind, Done<std::vector<MissionEntry>> done) {
  const auto read = [kind](const Json& reply) { return readMissions(kind, reply); };
  server.ask({endpointOf(kind), server.query("t", "check")}, read, std::move(done));
}

// The endpoint, the name of the key's parameter and the reader must all follow the same kind.
void claimMission(Server& server, MissionKind kind, const std::string& key, Then<MissionClaim> then,
                  std::function<void()> onFailure) {
  server.fetch(
      {.endpoint = endpointOf(kind),
       .query = server.query("t", "get").add(kind == MissionKind::Quest ? "no" : "p", key),
       .changes = Change::Records | Change::Header | Change::Team | Change::Items | Change::Heroes | Change::Souls},
      [kind](const Json& reply) { return readClaim(reply, kind); }, std::move(then), std::move(onFailure));
}

}  // namespace tulvex::api
