#pragma once

#include "app/server.h"

namespace tulvex::api {

/// A row of the server's table of accounts. The password is a secret, never logged.
struct IdRecord {
  std::string id;
  std::string pass;  ///< "" while none is set.
};

/// Refusal: "NoData".
void findIdRecord(Server& server, Server::Fields condition, Done<IdRecord> done);
void saveTransferPassword(Server& server, const std::string& password, Done<Accepted> done);
/// Binds that account to a device id and clears its password.
void rebindAccount(Server& server, const std::string& accountId, const std::string& device, Done<Accepted> done);

}  // namespace tulvex::api
