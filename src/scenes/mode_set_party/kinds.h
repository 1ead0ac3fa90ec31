#pragma once

#include <optional>
#include <string>

#include "app/posts/battle_post.h"
#include "app/posts/party_post.h"

namespace tulvex::formation {

/// How formation goes for one kind of party.
struct KindRules {
  std::string name;
  std::string referenceParty;
  std::string home;                  ///< The scene to which the header's button and the battle lead.
  std::optional<BattleKind> battle;  ///< None for a party that is only saved.
  bool hires = false;
  bool barsMales = false;
};

KindRules rulesOf(const PartyPost& post);

}  // namespace tulvex::formation
