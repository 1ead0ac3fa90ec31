/*
 * Lets the player pick an avatar from the pictures found in the document folder. Their numbers are
 * narrowed down to owned heroes and known enemies and laid out as a scrolling grid. A tap saves
 * the choice on the server, and the home is then opened anew to show the result.
 */
#include <filesystem>
#include <set>

#include "api/profile.h"
#include "app/app.h"
#include "menus/avatar.h"
#include "scenes/mode_home/home_scene.h"
#include "scenes/mode_home/windows.h"
#include "ui/toolkit.h"

namespace tulvex::home {
namespace {

constexpr int kColumns = 4, kRowsInView = 4;
constexpr double kPitch = 60;
constexpr int kFirstEnemy = 20000, kLastEnemy = 29999;

// The number is the second piece of the file name between underscores: "a_20001.png" gives 20001,
// and a piece that is no number gives 0. The set sorts the numbers and drops duplicates.
std::set<int64_t> picturedNumbers(const Files& files) {
  std::set<int64_t> numbers;
  std::error_code missingFolder;
  // With the error code a folder that cannot be opened gives an empty range instead of an
  // exception, so the grid is just empty.
  for (const auto& entry :
       std::filesystem::directory_iterator(files.documentPath("image/document/avatar"), missingFolder)) {
    const std::vector<std::string> pieces = split(entry.path().stem().string(), "_");
    if (entry.path().extension() == ".png" && pieces.size() > 1) numbers.insert(toInteger(pieces[1]).value_or(0));
  }
  return numbers;
}

/// The player's heroes, then every enemy.
std::vector<int> choices(const App& app) {
  std::set<int> owned;
  for (const HeroRow& hero : app.local.heroes()) owned.insert(hero.no);
  std::vector<int> numbers;
  for (const int64_t pictured : picturedNumbers(app.files)) {
    const auto no = static_cast<int>(pictured);
    if (owned.contains(no) || (no >= kFirstEnemy && no <= kLastEnemy && app.masters.getHEROMASTER(no)))
      numbers.push_back(no);
  }
  return numbers;
}

void choose(HomeScene& scene, int no) {
  App& app = scene.app;
  app.gm.loading.playFunc();
  api::saveAvatar(app.server, no, [&app, no, visit = scene.visit()](const Answer<Accepted>& saved) {
    app.gm.loading.stopFunc();
    makeNoticeWindow(app.ui, saved ? "アバターを変更しました" : "通信エラーが発生しました");
    // Without an answer the team's avatar has been fetched again, and the home shows the one the server has.
    if (saved) app.player.AVATAR = no;
    // The home is opened again after a failure too, but not if the player has left it meanwhile.
    if (visit) app.gm.setView("mode_home");
  });
}

}  // namespace

void avatarView(HomeScene& scene) {
  auto window = beginPanelWindow(scene, Box::around({160, 225}, {280, 325}), {300, 65});
  drawText(window, "仲間が増えるとアバターも開放されます", {12, {255, 155, 155}, Outline::None}).at(160, 82);
  const std::vector<int> numbers = choices(scene.app);
  // Rounds up, so a partly filled row counts: 9 pictures give (9 + 3) / 4 = 3 rows.
  const auto rows = static_cast<int>(numbers.size() + kColumns - 1) / kColumns;
  auto grid = window->add<ScrollView>(
      ScrollOptions{.control = Box::around({160, 240}, {280, 290}), .height = (rows - kRowsInView) * kPitch - 45});
  for (int i = 0; const int no : numbers) {
    // Picture 5 falls in column 1 of row 1, at x 130 and y 190.
    auto picture = setImageOfWidth(grid->content, avatarPicture(no), 55)
                       .at(70 + kPitch * (i % kColumns), 130 + kPitch * (i / kColumns));
    onClick(scene.app.ui, picture, [&scene, no] { choose(scene, no); });
    ++i;
  }
}

}  // namespace tulvex::home
