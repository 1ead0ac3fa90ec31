#pragma once

#include <map>
#include <set>

#include "app/server.h"
#include "platform/geometry.h"

namespace tulvex::api {

/// A place on a chapter's map.
struct MapPoint {
  int no = 0;
  Point position;
  std::string img;
  bool hasList = true;  ///< False for a point that is one stage.
  bool open = false;
  int flag = 0;                          ///< -1 is scenery; otherwise not 0 marks a single stage as played.
  std::vector<std::optional<int>> info;  ///< Items shown over it; an absent one keeps its place empty.
  int unplayed = 0;
};

struct ProductionStep {
  enum class Kind { Nothing, OpenPoint, Move, Story, StageCard, Battle, Clear };

  Kind kind = Kind::Nothing;
  int number = 0;  ///< The point, story or stage; for a move, where it starts.
  int moveTo = 0;
};

/// A scripted sequence that plays on the map.
struct Production {
  int no = 0;
  std::vector<ProductionStep> steps;
  std::vector<int> nextPos;
};

struct ChapterMap {
  int chapter = 0;
  std::string name;
  std::vector<std::string> pictures;
  std::vector<MapPoint> points;  ///< Those that are to be drawn.
  std::optional<int> orePos;     ///< Where the player's figure stands.
  std::vector<int> nextPos;
  int newChapNo = 1;
  std::optional<Production> mapInit;
  std::map<int, Production> mapSelect;  ///< By point.
};

struct ChapterEntry {
  int chapter = 0;
  std::string name;
  int cnt = 0;  ///< Stages not yet cleared.
};

struct StageEntry {
  int no = 0, type = 0, star = 0;
  std::string name, diffLv;
  int stamina = 0, level = 0;
  std::vector<int> hero;

  bool isHard() const { return type == 1; }
  bool isWanted() const { return type == 50 || type == -50; }
};

struct StageList {
  std::string name;
  std::vector<StageEntry> list;
};

/// Without a chapter, the one that the player has reached.
void chapterMap(Server& server, std::optional<int> chapter, Done<ChapterMap> done);
void chapterName(Server& server, int chapter, Done<std::string> done);
void allChapters(Server& server, Done<std::vector<ChapterEntry>> done);
/// Refused with "no open".
void stageList(Server& server, int point, Done<StageList> done);
void clearStoryStage(Server& server, int stage, int triggerId, Done<Accepted> done);
void openCheck(Server& server, int stage, Done<bool> done);
/// Records a production as played. Any outcome counts as done.
void finishProduction(Server& server, int production, std::function<void()> done);

}  // namespace tulvex::api
