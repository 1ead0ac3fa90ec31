#pragma once

#include <map>

#include "app/scene.h"
#include "app/server.h"

namespace tulvex::api {

/// How a facility of the town stands. One that the server does not list is open.
struct FacilityStatus {
  enum class State { Open, Closed, Hidden };

  State state = State::Open;
  bool flagged = false;   ///< Listed with its flag set; only then can it bear a notice mark.
  std::optional<int> lv;  ///< The team level that opens it; unset when the campaign does.
  std::optional<std::string> ngtxt;
};

/// An advertisement of the home screen.
struct Banner {
  std::string img;
  std::string link;  ///< The name of a scene, or "dia" for the diamond shop.
  Post post;         ///< What the scene is entered with; empty for a scene that takes nothing from a banner.
};

/// What the home screen shows of the player's progress, and what waits for the player.
struct HomeStatus {
  std::map<std::string, FacilityStatus> list;
  std::optional<int> news;                                         ///< The id of the news that opens by itself.
  bool mail = false, arena = false, gacha = false, login = false;  ///< The notice marks.
  std::optional<std::string> enquete;                              ///< The questionnaire's title.
  std::vector<Banner> banner;
  std::vector<std::string> tips;

  FacilityStatus facility(const std::string& name) const;
};

HomeStatus readHomeStatus(const Json& reply);
void homeStatus(Server& server, Done<HomeStatus> done);

}  // namespace tulvex::api
