/*
 * Fetches opponents and offers up to three of them in a window. makeOpponentSelectView() asks the
 * server first and builds the picker when the reply is there; after that the picker fetches others
 * itself and redraws just its rows. The fight does not start here: a row's button leads to the
 * party scene and hands over the opponent's `mid`.
 */
#include "scenes/mode_grandArena/opponent_picker.h"

#include "app/posts/grand_party_post.h"
#include "menus/arena/player_detail.h"
#include "menus/popups.h"
#include "ui/toolkit.h"

namespace tulvex::grand_arena {
namespace {

constexpr size_t kRows = 3;

/// The opponents on offer.
class OpponentPicker : public Group {
 public:
  OpponentPicker(Group& parent, Parent popupGroup, App& app, const api::GrandOpponents& opponents)
      : Group(parent), app_(app), popupGroup_(popupGroup) {
    makeContentShade(this)->onTap([this] { remove(); });
    // Blocks input so that a tap inside the window does not reach the shade behind it, which would
    // close the picker.
    setImage(this, "image/ui/grandArena/base.png", 160, 225)->blockInput();
    setImage(this, "image/ui/grandArena/baseback.png", 160, 200);
    // A group of its own lets a refresh clear the rows and keep the window, and holds them below
    // the frame that is added later.
    rows_ = addGroup();
    drawRows(opponents);
    onClick(app.ui, makeGeneralButton(this, "image/ui/general/button_148x68.png", 160, 358, "更新", {14}), [this] {
      api::grandOpponents(app_.server, true, awaitReply<api::GrandOpponents>(app_, this, [this](const auto& others) {
                            drawRows(others);
                          }));
    });
    setImage(this, "image/ui/grandArena/o_frame.png", 160, 225);
    onClick(app.ui, setImage(this, "image/ui/general/close_button_gold.png", 297, 62), [this] { remove(); });
  }

 private:
  void drawRows(const api::GrandOpponents& opponents) {
    // A reply without opponents leaves the earlier rows in place.
    if (!opponents) return;
    rows_->clear();
    // Five opponents give three rows, at y 117, 200 and 283; two give two.
    for (size_t i = 0; i < std::min(opponents->size(), kRows); ++i)
      drawRow(rows_->addGroup().at(0, 117 + 83.0 * i), (*opponents)[i]);
  }

  void drawRow(Parent row, const api::Contender& opponent) {
    const TextStyle style{.color = kInk, .outline = Outline::None};
    setImage(row, "image/ui/grandArena/userbase.png", 160, 0);
    onClick(app_.ui, arena::drawNamedFace(row, opponent.face, 58).at(75, -6),
            [this, opponent] { arena::makePlayerDetailView(popupGroup_, app_, opponent, {api::League::Grand}); });
    drawText(row, fmt::format("ランク：{}", opponent.rank), style).leftAt(120, -12);
    drawText(row, fmt::format("パワー：{}", opponent.power.value_or(0)), style).leftAt(120, 12);
    onClick(app_.ui, makeGeneralButton(row, "image/ui/general/button_104x61.png", 252, 0, "対戦", {14}),
            [this, mid = opponent.mid] {
              app_.gm.setView("mode_set_grandparty", GrandPartyPost{.type = GrandPartyPost::Type::attack, .mid = mid},
                              Transition::Left);
            });
  }

  App& app_;
  Ref<Group> popupGroup_, rows_;
};

}  // namespace

void makeOpponentSelectView(Parent opponentGroup, Parent popupGroup, App& app) {
  // The layers are captured by value, as the reply comes after this function has returned and its
  // parameters are gone. The old content is cleared only then, so it stays visible during the
  // request.
  const auto open = [&app, layer = opponentGroup, popups = popupGroup](const api::GrandOpponents& opponents) {
    layer->clear();
    layer->add<OpponentPicker>(popups, app, opponents);
  };
  api::grandOpponents(app.server, false, awaitReply<api::GrandOpponents>(app, opponentGroup, open));
}

}  // namespace tulvex::grand_arena
