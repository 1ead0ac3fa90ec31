/*
 * Shows the rankings of two arenas, with a menu on the right and the standings beside it. Choosing
 * an arena or a period rebuilds the menu, and the rebuild itself requests the matching list, so
 * menu and list change together. The answer is drawn as an optional fixed row for the player above
 * a scrolling list, where the first three ranks get medals and larger bars. Buttons, list and
 * popups live in separate groups, so each can be cleared without disturbing the others.
 */
#include "app/posts/ranking_post.h"
#include "menus/arena/player_detail.h"
#include "menus/help_view.h"
#include "menus/menu.h"
#include "menus/popups.h"
#include "ui/toolkit.h"

namespace tulvex::scenes {
namespace {

using Period = api::RankingPeriod;

/// A league in the menu.
struct Category {
  std::string_view key;
  const char* label;
  api::League league;
};

// The keys are compared with the one in the scene's post. A key that matches neither entry leaves
// both arenas closed and requests no list.
constexpr Category rankingCategories[]{{"arena", "闘技場", api::League::Arena},
                                       {"garena", "大闘技場", api::League::Grand}};
constexpr std::pair<const char*, Period> kPeriods[]{{"デイリー", Period::Daily}, {"リアルタイム", Period::RealTime}};
// Indexed by rank - 1, and also the first part of the medal and bar picture names.
constexpr std::array kMedals{"1st", "2nd", "3rd"};
constexpr double kMenuX = 276.5, kRowX = 123, kRankX = 42;

std::string pathOf(std::string_view name) { return fmt::format("image/ui/ranking/{}.png", name); }

/// Longer numbers are drawn smaller.
void drawPlace(Parent row, int rank) {
  constexpr std::pair<double, double> kPitchAndScale[]{{20, 0.7}, {16, 0.55}, {13, 0.45}, {11, 0.4}};
  // Each comparison adds 0 or 1, so the sum is the index: rank 99 gives 0, 250 gives 1, 1500 gives
  // 2, and 10000 or more gives 3, the last entry.
  const auto [pitch, scale] = kPitchAndScale[(rank >= 100) + (rank >= 1000) + (rank >= 10000)];
  arena::drawRank(row, rank, pitch, scale).at(kRankX, 0);
}

void drawPlayer(Parent row, const api::Face& face, double size, double barHeight, Color color = kWhite) {
  setImage(row, "image/ui/arena/name_bar.png").at(173, 0).stretched(104, barHeight);
  fitWidth(drawText(row, face.name, {.size = 11.5, .color = color}).at(175, 0), 90);
  arena::drawFace(row, face, size).at(100, 0);
}

// The rank must be from 1 to 3, since it indexes the medal names directly. First place gets two
// turning sparkles, second a pulsing one and third none.
void drawMedal(Parent row, int rank) {
  const char* medal = kMedals[rank - 1];
  setImage(row, pathOf(medal), kRankX, 0);
  setImage(row, pathOf(fmt::format("{}_mark", medal)), 112, -26);
  const auto sparkle = [&](double scale) { return setImage(row, pathOf("light"), 56, -16, scale); };
  if (rank == 1) {
    repeatMotion(sparkle(0.7), {.time = 1000, .rotation = 360});
    // Starts at 45 and ends at 405, exactly one full turn, so the repeat does not jump.
    repeatMotion(sparkle(0.5).rotated(45), {.time = 1000, .rotation = 405});
  } else if (rank == 2) {
    repeatMotionB(sparkle(0.5).rotated(45), {.time = 1000, .scale = 0.3});
  }
}

/// The standings of both arenas.
class RankingScene : public Scene {
 public:
  using Scene::Scene;

  void init(const Post& post) override {
    app.gm.BUTTONCASE = "ranking";
    setupBackKey(app, "mode_home");
    setImage(this, "image/ui/general/base.png", 160, 240);
    setImage(this, pathOf("frame"), 160, 230).scaled(-0.5, 0.5);
    setImage(this, pathOf("title"), 160, 60);
    drawText(this, "ランキング", {.size = 14}).at(160, 58);
    onClick(app.ui, setImage(this, "image/ui/general/help_button.png", 24, 58),
            [this] { makeHelpView(app, "ranking"); });
    // These must exist before the menu is made, which clears the first two. Their order puts the
    // popups on top.
    for (Ref<Group>* layer : {&buttonGroup, &listGroup, &popupGroup}) *layer = addGroup();
    makeCategoryMenu(post.get<RankingPost>().def, Period::Daily);
  }

 private:
  // The open arena gets its period tabs and no tap of its own; the other gets a tap that opens it
  // at the daily period. With the first arena open, its button is at 115, the tabs at 145 and 170,
  // and the second button at 210. With the second open, the buttons are at 115 and 160 and the
  // tabs at 190 and 215.
  void makeCategoryMenu(std::string_view open, Period selected) {
    buttonGroup->clear();
    double y = 100;
    for (const Category& category : rankingCategories) {
      const auto button =
          makeGeneralButton(buttonGroup, pathOf("148x58_button"), kMenuX, y + 15, category.label, {14, 0.5});
      y += 45;
      if (category.key != open) {
        onClick(app.ui, button, [this, key = category.key] { makeCategoryMenu(key, Period::Daily); });
        continue;
      }
      for (const auto& [label, period] : kPeriods) {
        const auto tab = makeGeneralButton(buttonGroup, pathOf("136x42_button"), kMenuX, y, label, {10, 0.52});
        // The selected tab is framed and takes no tap, so the list on show is not requested again
        // from here.
        if (period == selected) {
          setImage(buttonGroup, pathOf("136x42_button_frame"), kMenuX, y, 0.55);
        } else {
          onClick(app.ui, tab, [this, key = category.key, chosen = period] { makeCategoryMenu(key, chosen); });
        }
        y += 25;
      }
      makeRankingList(category.league, selected);
    }
  }

  void makeRankingList(api::League league, Period period) {
    listGroup->clear();
    app.gm.loading.playFunc();
    // `visit()` is taken when the request is sent and tested when the answer comes, so an answer
    // that outlasts the visit draws nothing. The overlay is stopped before that test, and a failed
    // answer leaves the list empty.
    api::ranking(app.server, league, period, [this, visit = visit(), league](const Answer<api::RankingReply>& ranking) {
      app.gm.loading.stopFunc();
      if (visit && ranking) drawList(league, *ranking);
    });
  }

  void drawOwnPlace(const api::Contender& player) {
    // Placed directly in the list group and not in the scroller, so it stays in place while the
    // others scroll.
    const auto row = listGroup->addGroup().at(0, 114);
    setImage(row, pathOf("my_bar"), kRowX, 0);
    setImage(row, "image/ui/window/corner_1.png", 22, -19, 0.35);
    drawPlace(row, player.rank);
    drawPlayer(row, player.face, 50, 26, {255, 153, 0});
  }

  void drawList(api::League league, const api::RankingReply& ranking) {
    constexpr double kLongestUnscrolled = 440;
    if (ranking.mydata) drawOwnPlace(*ranking.mydata);
    // The rows are built first because the scroller needs their total height; they are moved into
    // its content at the end.
    const auto rows = listGroup->addGroup();
    double y = ranking.mydata ? 187.5 : 130;
    for (const api::Contender& player : ranking.list) {
      drawRow(rows->addGroup().at(0, y), league, player);
      // The step follows the rank and not the position in the list, because medal bars are 64 high
      // and plain ones 54. Without an own row, ranks 1 to 5 stand at 130, 202.5, 275, 342.5 and
      // 402.5; y ends at 462.5, which leaves 22.5 to scroll.
      y += player.rank < 3 ? 72.5 : player.rank == 3 ? 67.5 : 60;
    }
    const Box area = ranking.mydata ? Box::around({120, 280}, {230, 270}) : Box::around({120, 250}, {230, 330});
    listGroup
        ->add<ScrollView>(
            ScrollOptions{.control = area, .height = y - kLongestUnscrolled, .scroll = ScrollBar{.x = 4, .width = 3}})
        ->content->insert(rows);
  }

  void drawRow(Parent row, api::League league, const api::Contender& player) {
    const bool hasMedal = player.rank <= std::ssize(kMedals);
    const auto bar = setImage(
        row, hasMedal ? pathOf(fmt::format("{}_bar", kMedals[player.rank - 1])) : "image/ui/general/base_3.png");
    // The tap copies the league and `mid`, since the reply that holds the contender is not kept.
    // The detail opens in the popup group, above the list.
    onClick(app.ui, bar.at(kRowX, 0).stretched(218, hasMedal ? 64 : 54), [this, league, mid = player.mid] {
      api::rankerDetail(app.server, league, mid, arena::awaitPlayerDetail(popupGroup, app, {league, true}));
    });
    drawPlayer(row, player.face, hasMedal ? 50 : 45, hasMedal ? 26 : 20);
    hasMedal ? drawMedal(row, player.rank) : drawPlace(row, player.rank);
  }

  Ref<Group> buttonGroup, listGroup, popupGroup;
};

}  // namespace

Ref<Scene> mode_ranking(Group& camera, App& app) { return camera.add<RankingScene>(app); }

}  // namespace tulvex::scenes
