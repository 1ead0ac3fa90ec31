#pragma once

#include "api/guild.h"
#include "app/local_rows.h"

namespace tulvex::api {

// What a guild's members do together: the board, the mercenaries and the defence. A `bool` tells whether the server
// has agreed.

/// A post with its writer.
struct BoardPost : PlayerCard {
  int64_t id = 0, mid = 0;
  std::string time;  ///< Such as "2015-03-07 12:34:56".
  std::string text;
};

void boardPosts(Server& server, Done<std::vector<BoardPost>> done);
/// Refusals: "long", "ng".
void writePost(Server& server, const std::string& text, Done<bool> done);
/// Refusals: "no data", "other user".
void deletePost(Server& server, int64_t id, Done<bool> done);

/// A hero that is out as a mercenary, or could be.
struct MercenaryHero {
  int64_t id = 0;
  int no = 0, lv = 1, rank = 1, color = 1;
  std::string name;  ///< The owner's, in the guild's list.
};

/// One of the player's heroes that is out, and what it has earned.
struct MercenarySlot : MercenaryHero {
  int64_t money = 0;
  int pasttime = 0;
};

/// The player's slots; the list fills the first of them.
struct MercenarySlots {
  int merNow = 0, merMax = 0;
  std::vector<MercenarySlot> list;
};

/// The player's gold after a hero's return, or the seconds until it may return.
struct Recall {
  std::optional<double> wait;
  int64_t money = 0;
  int pasttime = 0;
};

void mercenarySlots(Server& server, Done<MercenarySlots> done);
void mercenaryCandidates(Server& server, Done<std::vector<MercenaryHero>> done);
/// Refusal: "countover".
void dispatchMercenary(Server& server, int64_t id, Done<bool> done);
void recallMercenary(Server& server, int64_t id, Done<Recall> done);
void guildMercenaries(Server& server, Done<std::vector<MercenaryHero>> done);
void viewMercenary(Server& server, int64_t id, Done<HeroRow> done);

/// An attacker of the guild.
struct DefenseTarget {
  std::string name;
  double hp = 0;
  double inv = 0;  ///< The progress in percent.
};

/// How the guild's defence stands.
struct Defense {
  int result = 0;  ///< 1 is won, -1 lost, 0 undecided.
  int guildClass = 0;
  std::vector<DefenseTarget> list;
};

void defenseCheck(Server& server, Done<Defense> done);
/// Refusals: "no master", "time".
void beginDefense(Server& server, Done<Accepted> done);

}  // namespace tulvex::api
