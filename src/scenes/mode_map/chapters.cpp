/*
 * Shows a chapter's title card the first time that chapter is reached, and the list from which a
 * chapter is picked. The card needs the chapter's name from the server, so its callback may run
 * much later, or at once when no card is due. The highest chapter shown is kept in the local
 * tutorial marks. The list starts the map scene anew with the picked chapter.
 */
#include "scenes/mode_map/chapters.h"

#include <algorithm>

#include "app/posts/map_post.h"
#include "menus/popups.h"
#include "menus/screen_parts.h"

namespace tulvex::campaign {
namespace {

/// This row of the tutorial marks holds the highest chapter whose card has been shown.
constexpr int kChapterCardRow = 2000;
constexpr double kRowPitch = 55;

// The cover fades in over half a second and the text over the next. The text starts to fade at 4
// seconds and the cover at 5, so onGone runs after about 5.5 seconds.
void showCard(Parent layer, const std::string& name, Action onGone) {
  const auto cover = makeShade(layer, kWhite);
  cover->from({.time = 500, .alpha = 0.01});
  for (double y = 220; const std::string& line : split(name, " ")) {
    const auto text = drawText(layer, line, {.size = 18, .color = {80, 30, 30}, .outline = Outline::None});
    // std::exchange places the line at the old y and moves y on, so lines stand at 220, 260 and so
    // on.
    text.at(160, std::exchange(y, y + 40))->from({.time = 500, .delay = 500, .alpha = 0});
    tweenAway(text, {.time = 500, .delay = 4000, .alpha = 0});
  }
  tweenAway(cover, {.time = 500, .delay = 5000, .alpha = 0, .onComplete = std::move(onGone)});
}

// Takes the second of the pieces between spaces, or the whole name if there is no space.
std::string ownTitle(const std::string& name) {
  const auto pieces = split(name, " ");
  return pieces.size() > 1 ? pieces[1] : name;
}

}  // namespace

void chapterTitleView(App& app, Parent layer, int chapter, Action then) {
  // With 5 stored, chapters 1 to 5 go straight on and 6 shows its card. With nothing stored,
  // chapter 1 shows one too.
  if (app.local.tutorialFlag(kChapterCardRow).value_or(0) >= chapter) return then();
  // Hidden until goOn brings it back. If the layer is gone by then, goOn does not run, and
  // MapScene::final restores it.
  app.gm.front_ui->alpha = 0;
  api::chapterName(app.server, chapter, [=, &app](const Answer<std::string>& name) {
    app.gm.loading.stopFunc();
    if (!layer) return;
    const auto goOn = [&app, then] {
      app.gm.front_ui->alpha = 1;
      then();
    };
    // A missing name does not hold the player up. The chapter is not marked, so its card is tried
    // again next time.
    if (!name) {
      showRequestFailed(app);
      return goOn();
    }
    // Marked only when the card has gone, so a card cut short is shown again.
    showCard(layer, *name, [&app, chapter, goOn] {
      app.local.setTutorialFlag(kChapterCardRow, chapter);
      goOn();
    });
  });
}

void chapterSelectView(App& app, Parent layer, std::vector<api::ChapterEntry> chapters) {
  layer->clear();
  makeContentShade(layer);
  makeGeneralWindow(layer, 160, 255, 280, 300);
  makeTitleBar(layer, "章一覧", 75, {255, 255, 0});
  makeCloseButton(app, layer, 290, 75, [layer] { layer->clear(); });

  std::ranges::sort(chapters, std::greater{}, &api::ChapterEntry::chapter);
  // Five rows fit in view, so eight chapters scroll by 3 * 55 = 165.
  const auto list = layer->add<ScrollView>(ScrollOptions{.control = Box::around({160, 255}, {280, 290}),
                                                         .height = (std::ssize(chapters) - 5) * kRowPitch,
                                                         .scroll = ScrollBar{.x = 4}});
  for (double y = 145; const api::ChapterEntry& entry : chapters) {
    const auto row = list->content->addGroup().at(0, std::exchange(y, y + kRowPitch));
    onClick(app.ui, setImage(row, "image/ui/general/base_1.png", 160, 0), [&app, chapter = entry.chapter] {
      app.gm.setView("mode_map", MapPost{.chapter = chapter}, Transition::Up);
    });
    drawText(row, fmt::format("第{}章", entry.chapter),
             {.size = 10, .color = {0, 100, 0}, .outline = Outline::FullWhite})
        .at(65, 0);
    drawText(row, ownTitle(entry.name), {.size = 15, .outline = Outline::Full}).leftAt(90, -8);
    drawText(row, fmt::format("未クリアステージ数 : {}", entry.cnt),
             {.size = 10.5, .color = {50, 50, 50}, .outline = Outline::None})
        .leftAt(90, 12);
  }
}

}  // namespace tulvex::campaign
