#pragma once

#include "api/party.h"
#include "chara/formation/party_board.h"

namespace tulvex::formation {

inline constexpr double kSixthSlotX = 285;

/// The guild's offers, and the sixth place of the party, where the chosen one stands.
class MercenarySlot : public Group {
 public:
  /// Marks the cell of a hero that the stage bars, and gives the notice for a tap on it, or "".
  using Barring = std::function<std::string(Parent cell, Thumbnail& thumbnail, int no)>;

  MercenarySlot(Group& parent, App& app, Barring barring) : Group(parent), app_(app), barring_(std::move(barring)) {}

  void loadOffers(bool withoutMales);
  /// The offers as a list of the board's grid.
  PartyBoard::ExtraList list();
  const std::optional<api::MercenaryOffer>& chosen() const { return nowMercenary; }

 private:
  void drawCell(Parent cell, const api::MercenaryOffer& offer);
  void mercenaryOrder(const api::MercenaryOffer& offer, Parent cell);
  void dismiss();

  App& app_;
  Barring barring_;
  std::vector<api::MercenaryOffer> offers_;
  std::optional<api::MercenaryOffer> nowMercenary;
  Ref<Node> thumbnail_, mark_;
};

/// Asks whether to pay for the offer and hires it for a battle of that kind. `onHired` runs under the loading overlay.
void makeMercenaryHireView(Parent popupGroup, App& app, const api::MercenaryOffer& offer, const std::string& mode,
                           Action onHired);

/// Shows the hero that a stage brings along, at the standing of the player's own.
void drawGuest(Parent parent, const App& app, int no);

}  // namespace tulvex::formation
