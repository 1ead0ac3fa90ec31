/*
 * Turns account requests into server calls and their replies into typed values. Small readers at
 * the top unpack the JSON, and the public functions pair a reader with an endpoint or a table and
 * pass the caller's callback on. The reads and changes marks on a call name the kind of data it
 * touches, so they must fit what the command really does. Player data, items and souls can be
 * requested through fetch or ask, and both ways share one call builder and one reader.
 */
#include "api/account.h"

#include "api/names.h"

#include "core/text.h"

namespace tulvex::api {
namespace {

// The ending of the fields that differ by store, so iOS reads "veriOS" and "urliOS". The ausp case
// leaves the switch to share the last return, which also serves a value outside the enum.
std::string suffixOf(DeviceCase store) {
  switch (store) {
    case DeviceCase::iOS: return "iOS";
    case DeviceCase::Google: return "Google";
    case DeviceCase::amazon: return "amazon";
    case DeviceCase::ausp: break;
  }
  return "ausp";
}

// A credit row is brought to exactly two cells before it is indexed: a short row gains empty cells
// and a longer one loses its tail. The section's data is read both as rows and as plain text, but
// the text is kept only when data is not a container.
CreditSection readCredits(const Json& section) {
  const auto readRow = [](const Json& row) {
    std::vector<Json> cells = row.items();
    cells.resize(2);
    return std::pair(cells[0].toText(""), cells[1].toText(""));
  };
  const Json data = section["data"];
  return {section["title"].toText(""), data.list(readRow), data.isContainer() ? std::nullopt : data.maybeText()};
}

// Fields ending in `store` are picked for one store, the others are shared. An `open` field
// without a readable number counts as open, because an empty optional differs from 0; just the
// number 0 closes the app.
AppRecord readAppRecord(const Json& reply, const std::string& store) {
  const Json row = reply.container();
  const auto text = [&](const std::string& field) { return row[field].toText(""); };
  AppRecord record{.loadserver = row["loadserver"].list([](const Json& host) { return host.toText(); }),
                   .fileDLurl = row["fileDLurl"].toText(),
                   .tokenurl = text("tokenurl"),
                   .supurl = text("supurl"),
                   .menqurl = text("menqurl"),
                   .infourl = text("infourl"),
                   .comurl = text("comurl"),
                   .enqurl = text("enqurl"),
                   .credit = row["credit"].list(readCredits),
                   .ver = row["ver" + store].toDouble(0),
                   .updateMessage = text("updateMessage" + store),
                   .url = text("url" + store),
                   .open = row["open" + store].maybeDouble() != 0,
                   .closeMessage = text("closeMessage" + store)};
  for (const auto& [table, name] : row["server"].entries()) record.server[table] = name.toText();
  return record;
}

PlayerData readPlayerData(const Json& reply) {
  return {.name = readName(reply["name"]),
          .lv = reply["lv"].toInt(),
          .avatar = reply["avatar"].toInt(0),
          .exp = reply["exp"].toInt(),
          .nextexp = reply["nextexp"].toInt(),
          .unitlv = reply["unitlv"].toInt(),
          .guildId = reply["guildId"].toInt64(0),
          .guildName = readName(reply["guildName"], ""),
          .vipLevel = reply["vipLevel"].toInt(0),
          .campState = reply["campState"].toInt(0),
          .mid = reply["mid"].maybeInt64()};
}

// Makes a reply reader out of a row reader. An empty response is thrown out as unusable before the
// list is read, so a blank answer can't pass for an account that owns nothing.
template <class Row>
auto rowsBy(Row (*read)(const Json&)) {
  return [read](const Reply& reply) {
    if (reply.response.empty()) throw Unusable("the reply is empty");
    return reply.list(read);
  };
}

// Marked as reading Team, the same mark that chooseName sets as changed.
Call playerDataCall(const Server& server) {
  return {.endpoint = "getPlayerData.php", .query = server.query("proc", "pdata"), .reads = Change::Team};
}
Call itemsCall(const Server& server) {
  return {.endpoint = "item.php", .query = server.query("proc", "allqty"), .reads = Change::Items};
}
Call soulsCall(const Server& server) {
  return {.endpoint = "item.php", .query = server.query("proc", "ds"), .reads = Change::Souls};
}

}  // namespace

// "NoData" is named as an expected refusal, which lets the caller tell a device without an account
// from other outcomes.
void findAccount(Server& server, const std::string& deviceId, Done<int64_t> done) {
  const auto readId = [](const Json& row) { return row["id"].toInt64(); };
  server.loadDB("ids", "first", {.condition = {{"oudid", deviceId}}},
                Server::answering({"NoData"}, readId, std::move(done)));
}

// Success is judged by the word INSERT in the reply. The new id is not read from it, so a caller
// that needs the id has to look the device up with findAccount.
void registerDevice(Server& server, const std::string& deviceId, Done<Accepted> done) {
  const auto readInserted = [](const Reply& reply) {
    if (!reply.holds("INSERT")) throw Unusable("no row was made");
    return Accepted{};
  };
  server.saveDB("ids", {{"id", ""}}, {{"oudid", deviceId}}, Server::answering({}, readInserted, std::move(done)),
                false);
}

// The settings are a single row, id 1, that serves all stores; the store decides just which of its
// columns are read.
void appRecord(Server& server, DeviceCase store, Done<AppRecord> done) {
  const auto read = [store](const Json& reply) { return readAppRecord(reply, suffixOf(store)); };
  server.loadDB("appMasters", "first", {.condition = {{"id", "1"}}}, Server::answering({}, read, std::move(done)));
}

void initAccount(Server& server, Done<Accepted> done) {
  // The title reads the whole account right after, whatever this answers.
  server.ask({.endpoint = "init.php", .query = server.query("proc", "init"), .changes = Change::Records}, readAccepted,
             std::move(done));
}

// An avatar of 0 becomes kPlayerHeroNo, so the player's state doesn't hold 0 unless that constant
// does. campState and mid are not copied; a caller that needs them must take them from the reply.
void PlayerData::storeIn(Player& player) const {
  player.NAME = name;
  player.LEVEL = lv;
  player.AVATAR = avatar == 0 ? kPlayerHeroNo : avatar;
  player.EXP = exp;
  player.NEXTEXP = nextexp;
  player.UNITLV = unitlv;
  player.GUILDID = guildId;
  player.GUILDNAME = guildName;
  player.VIPLV = vipLevel;
}

void playerData(Server& server, Then<PlayerData> then) {
  server.fetch(playerDataCall(server), readPlayerData, std::move(then));
}

void askPlayerData(Server& server, Done<PlayerData> done) {
  server.ask(playerDataCall(server), readPlayerData, std::move(done));
}

void allItems(Server& server, Then<std::vector<ItemRow>> then) {
  server.fetch(itemsCall(server), rowsBy(readItemRow), std::move(then));
}

void askItems(Server& server, Done<std::vector<ItemRow>> done) {
  server.ask(itemsCall(server), rowsBy(readItemRow), std::move(done));
}

void allHeroes(Server& server, Done<std::vector<HeroRow>> done) {
  server.ask({.endpoint = "heropage.php", .query = server.query("proc", "allhero"), .reads = Change::Heroes},
             rowsBy(readHeroRow), std::move(done));
}

void allSouls(Server& server, Then<std::vector<SoulRow>> then) {
  server.fetch(soulsCall(server), rowsBy(readSoulRow), std::move(then));
}

void askSouls(Server& server, Done<std::vector<SoulRow>> done) {
  server.ask(soulsCall(server), rowsBy(readSoulRow), std::move(done));
}

// The three words are the refusals the caller can be told of. The name handed on is the server's
// afterName, not the text sent, so show that one.
void chooseName(Server& server, const std::string& name, Done<std::string> done) {
  const auto readChosen = [](const Json& reply) { return readName(reply["afterName"]); };
  server.ask({.endpoint = "init.php",
              .query = server.query("proc", "changeName").add("name", name),
              .words = {"none", "name", "long"},
              .changes = Change::Team},
             readChosen, std::move(done));
}

// The order of the heroes is kept in the joined text: 3, 1, 2 is sent as "3,1,2".
void saveFirstParty(Server& server, const std::vector<int>& heroes, Done<Accepted> done) {
  const Query query = server.query("proc", "save").add("type", "campaign").add("data", join(heroes, ","));
  server.ask({.endpoint = "party.php", .query = query, .changes = Change::Records}, readAccepted, std::move(done));
}

void finishOpeningStory(Server& server, Done<Accepted> done) {
  server.ask(
      {.endpoint = "new_campaign.php", .query = server.query("t", "advend").add("adv", 1), .changes = Change::Records},
      readAccepted, std::move(done));
}

}  // namespace tulvex::api
