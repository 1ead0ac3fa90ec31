/*
 * Sends three commands of the player's profile: a new avatar, a new name and a code to redeem.
 * Each goes through ask and declares what it changes; the last two also list the words with which
 * the server may refuse.
 */
#include "api/profile.h"

#include "api/names.h"

namespace tulvex::api {

void saveAvatar(Server& server, int avatarNo, Done<Accepted> done) {
  server.ask({.endpoint = "getPlayerData.php",
              .query = server.query("proc", "avatarSave").add("ano", avatarNo),
              .changes = Change::Team},
             readAccepted, std::move(done));
}

void rename(Server& server, const std::string& name, Done<Renamed> done) {
  server.ask(
      {.endpoint = "getPlayerData.php",
       .query = server.query("proc", "changeName").add("name", name),
       .words = {"long"},
       .exactWords = {"gem", "name", "same", "out", "limit"},
       .changes = Change::Records | Change::Header | Change::Team},
      [](const Json& reply) {
        // The name is taken from the reply, not from the argument, and is cut by readName, so it
        // can differ from what was sent.
        return Renamed{readName(reply["afterName"]), reply["afterGem"].toInt64()};
      },
      std::move(done));
}

void redeemCode(Server& server, const std::string& code, Done<Accepted> done) {
  server.ask({.endpoint = "serial.php",
              .query = server.query("t", "get").add("code", code),
              .exactWords = {"nocode", "once", "already"},
              .changes = Change::Records},
             readAccepted, std::move(done));
}

}  // namespace tulvex::api
