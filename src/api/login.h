#pragma once

#include <map>

#include "app/server.h"

namespace tulvex {
struct Settings;
}

namespace tulvex::api {

/// A game server that the player can log into.
struct GameServer {
  std::string ip;
  std::string sqlip;
  std::string viewname;
};

/// By server number; never empty.
using ServerList = std::map<int, GameServer>;

void serverList(Server& server, const Settings& settings, Done<ServerList> done);

}  // namespace tulvex::api
