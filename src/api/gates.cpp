/*
 * Fetches a list of gates from the endpoint that the caller names, so that trials and special
 * gates share one reader. Each gate carries its own list of difficulties.
 */
#include "api/gates.h"

namespace tulvex::api {
namespace {

GateDifficulty readDifficulty(const Json& record) {
  // The values go in by position and are all int, so their order must match the struct's fields.
  return {record["difficulty"].toInt(), record["lv"].toInt(0), record["no"].toInt()};
}

GateEntry readGate(const Json& record) {
  return {.no = record["no"].toInt(),
          .name = record["name"].toText(),
          .thum = record["thum"].toText(),
          .open = record["open"].toText(""),
          .item = record["item"].list([](const Json& no) { return no.toInt(); }),
          .chanceNum = record["chanceNum"].toInt(0),
          .waittime = record["waittime"].toInt(0),
          .rules = record["rules"].toInt(0),
          .data = record["data"].list(readDifficulty)};
}

}  // namespace

void gateList(Server& server, const std::string& endpoint, Done<std::vector<GateEntry>> done) {
  const auto read = [](const Json& reply) { return reply.container().list(readGate); };
  server.ask({endpoint, server.query("t", "check")}, read, std::move(done));
}

}  // namespace tulvex::api
