#pragma once

#include "app/server.h"

namespace tulvex::api {

struct Renamed {
  std::string afterName;
  int64_t afterGem = 0;
};

void saveAvatar(Server& server, int avatarNo, Done<Accepted> done);
/// The paid change. Refusals: "gem", "name", "same", "out", "limit", "long".
void rename(Server& server, const std::string& name, Done<Renamed> done);
/// Refusals: "nocode", "once", "already".
void redeemCode(Server& server, const std::string& code, Done<Accepted> done);

}  // namespace tulvex::api
