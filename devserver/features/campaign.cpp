// The campaign's map: chapters, points, stage lists and the productions that follow a first clear.
#include "devserver/campaign.h"

#include <fmt/core.h>

#include <algorithm>
#include <nlohmann/json.hpp>

namespace tulvex::dev {
namespace {

// Chapter 1 is at index 0. A chapter beyond this list makes chapterName() throw, so new chapters
// need a title here.
constexpr std::array kChapterTitles{"竜に選ばれし者", "熱砂の彼方へ", "夜を統べる者"};
constexpr int kSingleStage = -1;
constexpr int kDragonStage = 2;  // which the first production leads straight into
// A production's number tells what it follows.
constexpr int kAfterStage = 10000, kBeforePoint = 20000;

using Stages = std::vector<const StageMaster*>;

std::string chapterName(int chapter) { return fmt::format("第{}章 {}", chapter, kChapterTitles.at(chapter - 1)); }

// Gives pointers into the masters' table, in its order. Callers take back() as the furthest stage
// and front() as the nearest, so that order has to follow the stage numbers.
Stages openStages(Call& call, const std::function<bool(const StageMaster&)>& wanted) {
  Stages open;
  for (const auto& [no, stage] : call.masters().stages()) {
    if (wanted(stage) && stageOpen(call.world, call.player(), no)) open.push_back(&stage);
  }
  return open;
}

/// The furthest stage of the main road that is open.
const StageMaster& frontier(Call& call) {
  // Relies on at least one stage of type 0 being open, as back() has no meaning on an empty list.
  return *openStages(call, [](const StageMaster& stage) { return stage.type == 0; }).back();
}

// Null at the end of the road, and also while the following stage is still closed.
const StageMaster* nextOnTheRoad(Call& call, const StageMaster& stage) {
  const Stages later =
      openStages(call, [&](const StageMaster& other) { return other.type == 0 && other.no > stage.no; });
  return later.empty() ? nullptr : later.front();
}

bool hasSeen(const Account& player, int production) {
  // Veterans count as having seen every production, so none is played to them.
  return player.kind == AccountKind::Veteran || player.stories.contains(production);
}

Json numbered(const Json& list) {
  Json map = Json::object();
  // Turns a list into an object with the keys "1", "2" and so on. The key is made before the entry
  // is added, hence the + 1.
  for (const Json& item : list) map[std::to_string(map.size() + 1)] = item;
  return map;
}

/// The story of a cleared stage, and the walk to the point that it has opened.
Json stepsAfter(Call& call, const StageMaster& stage) {
  Json steps = Json::array();
  if (const int story = call.masters().row("campaignMasters", stage.no).value("story", 0))
    steps.push_back({{"adv", story}});
  const StageMaster* next = nextOnTheRoad(call, stage);
  // The walk stays within a chapter; at its last stage only the story, if any, is left.
  if (!next || next->chapter != stage.chapter) return steps;
  if (next->no == kDragonStage && !call.player().cleared(next->no)) steps.push_back({{"play", next->no}});
  // The move has to remain the last step, because addOpeningProduction() looks for it at the back.
  if (next->mapno != stage.mapno) {
    steps.push_back({{"map", next->mapno}});
    steps.push_back({{"move", {{"s", stage.mapno}, {"e", next->mapno}}}});
  }
  return steps;
}

/// Adds the first production that waits on the chapter, and holds the map back to where that begins.
void addOpeningProduction(Call& call, int chapter, Json& reply) {
  Json production;
  for (const StageMaster* stage :
       openStages(call, [&](const StageMaster& it) { return it.chapter == chapter && it.type == 0; })) {
    // Only cleared stages have something to follow, and a production already seen is not repeated.
    if (!call.player().cleared(stage->no) || hasSeen(call.player(), kAfterStage + stage->no)) continue;
    Json steps = stepsAfter(call, *stage);
    if (steps.empty()) continue;
    // A second production is not described here, only announced by a step appended to the first.
    if (!production.is_null()) {
      production["data"].push_back({{"clear", 1}});  // which reloads the map for the next one
      break;
    }
    production = {{"no", kAfterStage + stage->no}, {"timing", "mapInit"}, {"data", steps}};
    // Without a walk no point has to be held back, but the search for a second production goes on.
    if (!steps.back().contains("move")) continue;
    const int opened = steps.back()["move"]["e"];
    production["nextPos"] = std::to_string(opened);
    // Puts the player back where the walk begins. If stage 3 at point 5 opened point 6, production
    // 10003 carries nextPos "6", while the reply shows the player at 5 and point 6 still closed.
    reply.update({{"orePos", stage->mapno}, {"nextPos", ""}});
    for (Json& point : reply["map"]) {
      if (point["no"] == opened) point["open"] = 0;
    }
  }
  if (production.is_null()) return;
  // The steps travel as JSON text inside the JSON reply, so they are numbered and dumped once
  // complete.
  production["data"] = numbered(production["data"]).dump();
  reply["adv"].push_back(production);
}

void addPoint(Call& call, const Json& row, Json& reply, Json& unplayed) {
  const int no = row.at("no");
  const Stages stages = openStages(call, [&](const StageMaster& stage) { return stage.mapno == no; });
  Json point{{"no", no},
             {"position", row.at("position")},
             {"mapState", 0},
             {"img", row.at("img")},
             {"type", row.at("type")},
             {"open", stages.empty() ? 0 : 1}};
  std::string waiting;
  for (const StageMaster* stage : stages) {
    // Builds a list such as "4,5" of the open stages not yet cleared; map() sends these lists as
    // `miPlay`.
    if (!call.player().cleared(stage->no)) waiting += fmt::format("{}{}", waiting.empty() ? "" : ",", stage->no);
    if (stage->type == kHardStage) point["info"].push_back(std::to_string(stage->drops.at(0)));
  }
  point["flag"] = row.at("type") == kSingleStage && waiting.empty() ? 1 : 0;
  if (!waiting.empty()) unplayed[std::to_string(no)] = waiting;
  reply["map"].push_back(point);
  // The point's own story waits until the point is selected, and is offered until its number is
  // among the player's stories: point 12 has production 20012.
  if (row.contains("story") && !hasSeen(call.player(), kBeforePoint + no)) {
    const Json steps{{"1", {{"adv", row["story"]}}}};
    reply["adv"].push_back({{"no", kBeforePoint + no}, {"timing", "mapSelect"}, {"mapno", no}, {"data", steps.dump()}});
  }
}

Reply map(Call& call) {
  const StageMaster& furthest = frontier(call);
  // A request beyond the furthest open chapter is cut down to that chapter, which is also the
  // default.
  const int chapter = std::min(call.query.has("cno") ? call.query.count("cno") : furthest.chapter, furthest.chapter);
  const Json pictures{{"1", {{"img", fmt::format("chapter{}_1", chapter)}}},
                      {"2", {{"img", fmt::format("chapter{}_2", chapter)}}}};
  Json reply{{"chap", {{"no", chapter}, {"name", chapterName(chapter)}, {"img", pictures.dump()}}},
             {"mapState", 0},
             {"newChapNo", furthest.chapter}};
  // Starts as an object so that a chapter with nothing left to play gives "{}" and not "null".
  Json unplayed = Json::object();
  for (const Json& row : call.masters().rows("mapMasters")) {
    if (row.at("chapter") == chapter) addPoint(call, row, reply, unplayed);
  }
  reply["miPlay"] = unplayed.dump();
  const StageMaster& here =
      *openStages(call, [&](const StageMaster& it) { return it.chapter == chapter && it.type == 0; }).back();
  reply["orePos"] = here.mapno;
  if (!call.player().cleared(here.no)) reply["nextPos"] = std::to_string(here.mapno);
  // Comes last, since it closes a point that addPoint() has listed and overrides the positions set
  // just above.
  addOpeningProduction(call, chapter, reply);
  return reply;
}

Reply allChapters(Call& call) {
  Json list;
  for (int chapter = 1; chapter <= frontier(call).chapter; ++chapter) {
    const auto left = std::ranges::count_if(call.masters().stages(), [&](const auto& entry) {
      // Counts stages that are still closed too, but leaves out event stages, which are told apart
      // by their number.
      return entry.first < kFirstEventStage && entry.second.chapter == chapter && !call.player().cleared(entry.first);
    });
    list.push_back({{"chapter", chapter}, {"name", chapterName(chapter)}, {"cnt", left}});
  }
  return list;
}

Reply pointInfo(Call& call) {
  const Json& point = call.masters().row("mapMasters", call.query.number("no"));
  const Stages stages = openStages(call, [&](const StageMaster& stage) { return stage.mapno == point.at("no"); });
  require(!stages.empty(), "no open");
  // A point with a single stage answers with that stage's card at once; other points give a list
  // to choose from.
  if (point.at("type") == kSingleStage) return stageCard(call.world, call.player(), *stages.front());
  Json list;
  for (const StageMaster* stage : stages) {
    const Json card = stageCard(call.world, call.player(), *stage);
    Json& entry = list.emplace_back(Json{{"no", stage->no}, {"diffLv", stage->waves.at(0).at(0).lv}});
    for (const char* field : {"type", "star", "name", "stamina", "level"}) entry[field] = card.at(field);
    // A hard stage's first drop is a hero's information item, and taking off the offset gives the
    // hero's number.
    if (stage->type == kHardStage) entry["hero"] = {stage->drops.at(0) - kInfoItemOffset};
  }
  return Json{{"name", point.at("name")}, {"list", numbered(list)}};
}

Reply clearStoryStage(Call& call) {
  const int stage = call.query.number("cno");
  const Json& trigger = call.masters().row("advMasters", call.query.number("advid"), "id");
  // The stage is cleared without a fight, so the named story must belong to it and its data must
  // mention "clear". Otherwise any open stage could be claimed this way.
  require(trigger.at("campno") == stage && trigger.at("data").get<std::string>().find("clear") != std::string::npos);
  require(stageOpen(call.world, call.player(), stage));
  call.player().stars[stage] = 3;
  return "UPDATE";
}

}  // namespace

void addCampaign(Registry& registry) {
  const auto on = [&](const char* command, Handler handler) {
    registry.on("new_campaign.php", command, std::move(handler));
  };
  on("t@map", map);
  on("t@allChap", allChapters);
  on("t@info", pointInfo);
  on("t@advclear", clearStoryStage);
  on("t@chapterName", [](Call& call) { return Json{{"name", chapterName(call.query.number("cno"))}}; });
  on("t@opencheck",
     [](Call& call) { return stageOpen(call.world, call.player(), call.query.number("cid")) ? "ok" : "closed"; });
  on("t@advend", [](Call& call) {
    // Where hasSeen() looks, so the production is left out of the next map.
    call.player().stories.insert(call.query.number("adv"));
    return "UPDATE";
  });
}

}  // namespace tulvex::dev
