/*
 * Fetches the list of game servers from the login host named in the settings and hands it on by
 * server number.
 */
#include "api/login.h"

#include "core/settings.h"

namespace tulvex::api {
namespace {

ServerList readServers(const Json& reply) {
  ServerList servers;
  for (const Json& record : reply.items()) {
    // A repeated id replaces the earlier record. The address has no fallback, while the other two
    // texts may be missing and are then empty.
    servers[record["id"].toInt()] = {
        .ip = record["ip"].toText(), .sqlip = record["sqlip"].toText(""), .viewname = record["viewname"].toText("")};
  }
  if (servers.empty()) throw Unusable("no server is listed");
  return servers;
}

}  // namespace

void serverList(Server& server, const Settings& settings, Done<ServerList> done) {
  server.getDBdata("http://" + settings.url_login_name + "/qxlogin/app/webroot/qxvphp/login.php",
                   Query("type", settings.serverLoad).text(), Server::answering({}, readServers, std::move(done)));
}

}  // namespace tulvex::api
