#pragma once

#include <string>
#include <vector>

#include "app/local_rows.h"
#include "app/server.h"

namespace tulvex::api {

/// A hero that another member of the guild has put up for hire.
struct MercenaryOffer {
  int no = 0;
  int64_t mid = 0;
  std::string owner;
  int lv = 1, rank = 1, color = 1;
  int64_t cost = 0;
};

/// `referenceParty` is the party's column in the local table.
void saveParty(Server& server, const std::string& referenceParty, const SavedParty& party, Done<Accepted> done);

// These three answer whether the server has agreed.
void saveAttackTeams(Server& server, const std::vector<SavedParty>& teams, Done<bool> done);
void saveDefenseTeams(Server& server, const std::vector<SavedParty>& teams, Done<bool> done);
void hireMercenary(Server& server, const MercenaryOffer& offer, const std::string& mode, Done<bool> done);

void mercenaryOffers(Server& server, Done<std::vector<MercenaryOffer>> done);

/// Whether a record's `result` is "ok".
bool readAgreed(const Json& reply);

}  // namespace tulvex::api
