/*
 * Asks the campaign endpoint about chapters, maps and stages, and reports played stages and
 * productions back to it. The public functions build a query and hand it to the server with a
 * reader that turns the reply into a struct for `done`. The largest reader is readMap, which
 * gathers a chapter's pictures, its visible points and its scripted productions through the
 * smaller readers. The functions keep no state between calls, so what a caller has of a map is as
 * old as its last request.
 */
#include "api/campaign.h"

#include <unordered_map>

#include "core/text.h"

namespace tulvex::api {
namespace {

constexpr auto kEndpoint = "new_campaign.php";

/// The values under the keys "1", "2", ... up to the first that is missing. Each key is found once, since looking one
/// up searches the keys before it, and a map sent as text is read anew at each look-up.
std::vector<Json> numbered(const Json& map) {
  // Holds the entries by their text keys, so that the walk below can go in numeric order whatever
  // order the server wrote them in. Of entries with equal keys the first one stays.
  std::unordered_map<std::string, Json> byKey;
  for (auto& [key, value] : map.entries()) byKey.try_emplace(std::move(key), std::move(value));
  std::vector<Json> values;
  // The next key comes from the count so far: after one value has been stored, the size is 1 and
  // "2" is looked up. Keys "1", "2" and "4" therefore give two values, and an empty map gives
  // none.
  for (auto found = byKey.find("1"); found != byKey.end() && found->second.present();
       found = byKey.find(std::to_string(values.size() + 1))) {
    values.push_back(found->second);
  }
  return values;
}

// The order of the tests decides the kind when a record has several of these keys: one with both
// "map" and "move" becomes OpenPoint, and its move is dropped.
ProductionStep readStep(const Json& step) {
  using enum ProductionStep::Kind;
  if (step["map"].present()) return {OpenPoint, step["map"].toInt(0)};
  // A "camp" step becomes Nothing, even if a later key is present too. It still takes its place in
  // the production's steps.
  if (step["camp"].present()) return {};
  if (step["move"].present()) return {Move, step["move"]["s"].toInt(0), step["move"]["e"].toInt(0)};
  if (step["adv"].present()) return {Story, step["adv"].toInt(0)};
  if (step["start"].present()) return {StageCard, step["start"].toInt()};
  if (step["play"].present()) return {Battle, step["play"].toInt()};
  // Clear carries no number. A record with none of the known keys ends here as Nothing.
  return {step["clear"].present() ? Clear : Nothing};
}

Production readProduction(const Json& record) {
  Production production{.no = record["no"].toInt(), .nextPos = splitNumbers(record["nextPos"].toText(""))};
  for (const Json& step : numbered(record["data"])) production.steps.push_back(readStep(step));
  return production;
}

// `miPlay` belongs to the whole map and is keyed by point number, so the caller passes it in
// beside the point's own record. A text such as "12,15,18" splits into three parts and gives
// `unplayed` 3; a point without an entry gets 0.
MapPoint readPoint(const Json& record, const Json& miPlay) {
  const int no = record["no"].toInt();
  const auto unplayed = miPlay[std::to_string(no)].maybeText();
  return {.no = no,
          .position = {record["position"]["x"].toDouble(), record["position"]["y"].toDouble()},
          .img = record["img"].toText(),
          .hasList = record["type"].toInt(0) == 0,
          .open = record["open"].toInt(0) == 1,
          .flag = record["flag"].toInt(0),
          .info = record["info"].list([](const Json& item) { return item.maybeInt(); }),
          .unplayed = unplayed ? static_cast<int>(split(*unplayed, ",").size()) : 0};
}

// Reads pictures and points into vectors that keep the order in which they are to be taken:
// pictures by their number, points as the reply lists them.
ChapterMap readMap(const Json& reply) {
  ChapterMap map{.chapter = reply["chap"]["no"].toInt(),
                 .name = reply["chap"]["name"].toText(),
                 .orePos = reply["orePos"].maybeInt(),
                 .nextPos = splitNumbers(reply["nextPos"].toText("")),
                 .newChapNo = reply["newChapNo"].toInt(1)};
  for (const Json& picture : numbered(reply["chap"]["img"])) map.pictures.push_back(picture["img"].toText());
  for (const Json& point : reply["map"].items()) {
    // Leaves out points that have no place on the map, and those whose state lies beyond the
    // chapter's: with the reply at 2, a point at 2 is kept and one at 3 is not. A point without a
    // state counts as 0.
    if (!point["position"].isContainer() || point["mapState"].toInt(0) > reply["mapState"].toInt()) continue;
    map.points.push_back(readPoint(point, reply["miPlay"]));
  }
  // Only two timings are kept. A second "mapInit" replaces the first, as does a second "mapSelect"
  // for the same point.
  for (const Json& production : reply["adv"].items()) {
    const std::string timing = production["timing"].toText("");
    if (timing == "mapInit") map.mapInit = readProduction(production);
    if (timing == "mapSelect") map.mapSelect[production["mapno"].toInt()] = readProduction(production);
  }
  return map;
}

StageEntry readStage(const Json& record) {
  return {.no = record["no"].toInt(),
          .type = record["type"].toInt(0),
          .star = record["star"].toInt(0),
          .name = record["name"].toText(),
          .diffLv = record["diffLv"].toText(""),
          .stamina = record["stamina"].toInt(0),
          .level = record["level"].toInt(0),
          .hero = record["hero"].list([](const Json& no) { return no.toInt(); })};
}

}  // namespace

void chapterMap(Server& server, std::optional<int> chapter, Done<ChapterMap> done) {
  Query query = server.query("t", "map");
  if (chapter) query.add("cno", *chapter);
  server.ask({kEndpoint, query}, readMap, std::move(done));
}

void chapterName(Server& server, int chapter, Done<std::string> done) {
  const auto read = [](const Json& reply) { return reply["name"].toText(); };
  server.ask({kEndpoint, server.query("t", "chapterName").add("cno", chapter)}, read, std::move(done));
}

void allChapters(Server& server, Done<std::vector<ChapterEntry>> done) {
  const auto read = [](const Json& reply) {
    return reply.container().list([](const Json& entry) {
      return ChapterEntry{entry["chapter"].toInt(), entry["name"].toText(), entry["cnt"].toInt(0)};
    });
  };
  server.ask({kEndpoint, server.query("t", "allChap")}, read, std::move(done));
}

void stageList(Server& server, int point, Done<StageList> done) {
  const auto read = [](const Json& reply) { return StageList{reply["name"].toText(), reply["list"].list(readStage)}; };
  server.ask({kEndpoint, server.query("t", "info").add("no", point), {"no open"}}, read, std::move(done));
}

void clearStoryStage(Server& server, int stage, int triggerId, Done<Accepted> done) {
  server.ask({.endpoint = kEndpoint,
              .query = server.query("t", "advclear").add("cno", stage).add("advid", triggerId),
              .changes = Change::Records},
             readAccepted, std::move(done));
}

// The reader takes the raw reply, not JSON, because the answer is a bare word. Only exactly "ok"
// gives true; other text that reaches it gives false.
void openCheck(Server& server, int stage, Done<bool> done) {
  const auto read = [](const Reply& reply) { return reply.response == "ok"; };
  server.ask({kEndpoint, server.query("t", "opencheck").add("cid", stage)}, read, std::move(done));
}

// `done` is called without a test for emptiness, so callers must pass a real function.
void finishProduction(Server& server, int production, std::function<void()> done) {
  const auto told = [done = std::move(done)](const Reply&) {
    done();
    return true;
  };
  // The same callback serves as both handlers, which is how any outcome counts as done. It returns
  // true so that no reply is taken for unusable, whatever it says.
  server.command(server.address(kEndpoint), server.query("t", "advend").add("adv", production).text(), Change::Records,
                 told, told);
}

}  // namespace tulvex::api
