/*
 * Looks up and changes rows of the server's "ids" table. Both writes go through `update`, which
 * picks the row by account id and accepts one answer as success.
 */
#include "api/transfer.h"

namespace tulvex::api {
namespace {

void update(Server& server, const std::string& accountId, const Server::Fields& values, Done<Accepted> done) {
  const auto read = [](const Reply& reply) {
    // Any other answer is thrown as unusable, so the caller is not told Accepted for a row left
    // unchanged.
    return reply.response == "UPDATE" ? Accepted{} : throw Unusable("not updated");
  };
  server.saveDB("ids", {{"id", accountId}}, values, Server::answering({}, read, std::move(done)), false);
}

}  // namespace

void findIdRecord(Server& server, Server::Fields condition, Done<IdRecord> done) {
  const auto read = [](const Json& row) { return IdRecord{row["id"].toText(), row["pass"].toText("")}; };
  server.loadDB("ids", "first", {std::move(condition)}, Server::answering({"NoData"}, read, std::move(done)));
}

void saveTransferPassword(Server& server, const std::string& password, Done<Accepted> done) {
  update(server, std::to_string(server.accountId()), {{"pass", password}}, std::move(done));
}

void rebindAccount(Server& server, const std::string& accountId, const std::string& device, Done<Accepted> done) {
  // Device and password travel in one write, so neither changes without the other.
  update(server, accountId, {{"oudid", device}, {"pass", ""}}, std::move(done));
}

}  // namespace tulvex::api
