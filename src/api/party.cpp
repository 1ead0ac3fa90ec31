/*
 * Saves the player's parties, and lists and hires mercenaries. Several teams travel in one
 * request, packed into two texts that match by position, one for the heroes and one for the souls.
 * The commands for several teams and the hiring report the server's agreement as a bool, while
 * saving a single party is answered with Accepted.
 */
#include "api/party.h"

#include "api/names.h"

#include "core/text.h"

namespace tulvex::api {
namespace {

// Commas part the numbers of a team and slashes the teams: {1, 2} and {3} give "1,2/3". The member
// pointer picks heroes or souls, so both texts keep the same order of teams.
std::string teamValue(const std::vector<SavedParty>& teams, std::vector<int> SavedParty::*numbers) {
  std::vector<std::string> texts;
  for (const SavedParty& team : teams) texts.push_back(join(team.*numbers, ","));
  return join(texts, "/");
}

// The level, rank and colour fall back to 1, as in the struct. The number, the owner's id and the
// cost have no fallback.
MercenaryOffer readOffer(const Json& offer) {
  return {.no = offer["no"].toInt(),
          .mid = offer["mid"].toInt64(),
          .owner = readName(offer["name"], ""),
          .lv = offer["lv"].toInt(1),
          .rank = offer["rank"].toInt(1),
          .color = offer["color"].toInt(1),
          .cost = offer["cost"].toInt64()};
}

}  // namespace

// A reply without a result tells nothing, not a refusal: the server may have acted on the command.
bool readAgreed(const Json& reply) { return reply.container()["result"].toText() == "ok"; }

// A single party is sent as plain comma lists, with no slash.
void saveParty(Server& server, const std::string& referenceParty, const SavedParty& party, Done<Accepted> done) {
  Query query = server.query("proc", "save").add("type", referenceParty);
  query.add("data", join(party.heroes, ",")).add("dsdata", join(party.souls, ","));
  server.ask({.endpoint = "party.php", .query = query, .changes = Change::Records}, readAccepted, std::move(done));
}

void saveAttackTeams(Server& server, const std::vector<SavedParty>& teams, Done<bool> done) {
  Query query = server.query("proc", "saveGA");
  query.add("data", teamValue(teams, &SavedParty::heroes)).add("dsdata", teamValue(teams, &SavedParty::souls));
  server.ask({.endpoint = "party.php", .query = query, .changes = Change::Records}, readAgreed, std::move(done));
}

// Packs the teams just as saveAttackTeams does, but another endpoint takes them, under "party" and
// "ds" instead of "data" and "dsdata".
void saveDefenseTeams(Server& server, const std::vector<SavedParty>& teams, Done<bool> done) {
  Query query = server.query("t", "partySave");
  query.add("party", teamValue(teams, &SavedParty::heroes)).add("ds", teamValue(teams, &SavedParty::souls));
  server.ask({.endpoint = "grandArena.php", .query = query, .changes = Change::Records}, readAgreed, std::move(done));
}

// The server knows the offer by two numbers, the owner's mid and the hero's no; the cost is not
// sent.
void hireMercenary(Server& server, const MercenaryOffer& offer, const std::string& mode, Done<bool> done) {
  server.ask({.endpoint = "mercenary.php",
              .query = server.query("t", "hire").add("eid", offer.mid).add("cno", offer.no).add("mode", mode),
              .changes = Change::Records | Change::Header},
             readAgreed, std::move(done));
}

// The list is taken straight from the reply, as in mailList, where a bare word stands for an empty
// one.
void mercenaryOffers(Server& server, Done<std::vector<MercenaryOffer>> done) {
  server.ask(
      {"mercenary.php", server.query("t", "check")}, [](const Json& reply) { return reply.list(readOffer); },
      std::move(done));
}

}  // namespace tulvex::api
