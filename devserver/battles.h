// What the kinds of battle share. A kind's "t@start" answers with `stageStart` or `duelStart`, which open a ticket, and
// its report runs inside `settleOnce`.
#pragma once

#include <functional>
#include <optional>

#include "devserver/registry.h"

namespace tulvex::dev {

/// The start reply for a stage's waves, with the drops rolled, fought by the sender's party of that kind.
Json stageStart(Call& call, const std::string& kind, const StageMaster& stage);
/// The start reply for one wave of another account's heroes. The ticket's `cid` is that account.
Json duelStart(Call& call, const std::string& kind, const Party& attackers, const Account& opponent,
               const Party& defenders);

/// The sender's open battle: `kind`, `cid`, `drops`, `gold`, and whatever its start added.
Json& ticketOf(Call& call);
/// Runs `settle` for the first report of the sender's open battle; a resent report gets the same reply again. Refuses
/// a report for any other battle. `stamina` and `money` are added to the reply.
Json settleOnce(Call& call, const std::string& kind, int64_t cid, const std::function<Json()>& settle);

/// Grants the ticket's gold, the reported drops as far as the ticket holds them, and the stage's experience for the
/// team and the party of the ticket's kind. Gives the fields of a clear reply that tell of it.
Json stageRewards(Call& call, const StageMaster& stage);

/// Files the open duel as a replay and adds its `logID` and `mid` to the start reply. The ticket keeps the `logID`.
void openReplay(Call& call, Json& startReply);
/// Stores the report's draws with the ticket's replay.
void closeReplay(Call& call);

/// Hit points and energy in percent.
struct Condition {
  int hp = 100;
  int energy = 0;
};

/// What a hero carries from one of that player's crusade fights to the next; `owner` tells the two sides apart.
std::optional<Condition> carriedCondition(World& world, const Account& crusader, AccountId owner, int no);
void setCarriedCondition(World& world, const Account& crusader, AccountId owner, int no, Condition condition);
void clearCarriedConditions(World& world, const Account& crusader);

}  // namespace tulvex::dev
