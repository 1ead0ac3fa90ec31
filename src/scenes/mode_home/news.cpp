/*
 * Shows the news in one window: a scrolling list below and the selected entry's page above.
 * Opening it reads the list, draws the rows and selects the first, and each selection requests
 * that entry's blocks. The page is drawn at once with the pictures at hand; if some are missing,
 * they are downloaded and the page is drawn a second time. Requests are wrapped in ifLive, so a
 * reply does not touch a scene or window that is gone.
 */
#include "api/news.h"

#include <algorithm>

#include "app/app.h"
#include "app/download.h"
#include "core/dates.h"
#include "scenes/mode_home/home_scene.h"
#include "scenes/mode_home/windows.h"
#include "ui/toolkit.h"

namespace tulvex::home {
namespace {

using Blocks = std::vector<api::NewsBlock>;

constexpr int kNewsFiles = 6;  // the download group
constexpr int kFarYears = 5;
constexpr double kRowPitch = 60;
constexpr Color kSelected{150, 150, 150};

// An end five or more calendar years ahead counts as open and is left out: seen in 2024, an end in
// 2028 is shown and one in 2029 is not. A start time of 0 is left out too, and with neither date
// the separator goes as well.
std::string dateRange(const api::NewsEntry& entry, int64_t now) {
  const std::string start = entry.start_time > 0 ? localDate(entry.start_time).monthAndDay() : "";
  const LocalDate last = localDate(entry.end_time);
  const std::string end = last.year < localDate(now).year + kFarYears ? last.monthAndDay() : "";
  return start.empty() && end.empty() ? "" : start + " ～ " + end;
}

/// The list of news below, and the selected entry above.
class NewsWindow : public Group {
 public:
  NewsWindow(Group& parent, HomeScene& scene, const api::NewsList& news) : Group(parent), app_(scene.app) {
    makeShade(this);
    detail_ = addGroup();
    if (news) {
      drawRows(*news);
    } else {
      // Without a list the page shows a made-up entry saying that there is no news. It has no
      // start time, and nothing is requested for it.
      drawDetail({.id = 1, .title = "お知らせ", .end_time = 1924268400}, {{.text = "現在お知らせはありません。"}});
    }
    makeCloseButton(app_.ui, this, 300, 55, [&scene] { closePopup(scene); });
  }

 private:
  std::string range(const api::NewsEntry& entry) const { return dateRange(entry, app_.platform.deviceTime()); }

  void drawRows(std::vector<api::NewsEntry> entries) {
    // Highest id first; entries with equal ids keep the server's order. The list is taken by value
    // so that it can be sorted here.
    std::ranges::stable_sort(entries, std::greater{}, &api::NewsEntry::id);
    auto list = add<ScrollView>(ScrollOptions{.control = Box::around({160, 360}, {280, 110}),
                                              .height = (std::ssize(entries) - 1) * kRowPitch - 40,
                                              .scroll = ScrollBar{.width = 3},
                                              .clip = Box::around({160, 360}, {300, 110})});
    for (double y = 335; const api::NewsEntry& entry : entries) {
      auto row = setImage(list->content, "image/ui/event/eventstitle.png", 160, y);
      flexibleLengthText(list->content, entry.title, {15, kInk, Outline::None}, 40).leftAt(50, y - 8);
      drawText(list->content, range(entry), {12, {80, 20, 20}, Outline::None}).leftAt(50, y + 8);
      onClick(app_.ui, row, [this, row, entry] { select(row, entry); });
      // No row is selected before the first one is drawn, so the window opens with the top entry.
      if (!selectedRow_) select(row, entry);
      y += kRowPitch;
    }
  }

  void select(const Ref<Image>& row, const api::NewsEntry& entry) {
    // The old row is whitened before the new one is tinted. In the other order, tapping the
    // selected row again would leave it white.
    if (selectedRow_) selectedRow_->fill = kWhite;
    selectedRow_ = row;
    row->fill = kSelected;
    api::newsDetail(app_.server, entry.id, ifLive([this, entry](const Blocks& blocks) {
                      drawDetail(entry, blocks);
                      fetchPictures(entry, blocks);
                    }));
  }

  void fetchPictures(const api::NewsEntry& entry, const Blocks& blocks) {
    // A block without a picture name is not missing anything, so a page of plain text starts no
    // download.
    const auto missing = [this](const api::NewsBlock& block) {
      return !block.img.empty() && !setImageCheck(stage(), block.img);
    };
    if (std::ranges::none_of(blocks, missing)) return;
    // The row selected when the download starts is compared with the one selected when it ends: if
    // the player picks another entry meanwhile, the finished download leaves that entry's page
    // alone.
    networkFileDL(app_, {kNewsFiles}, Lore::None, ifLive([this, entry, blocks, row = selectedRow_] {
                    if (row == selectedRow_) drawDetail(entry, blocks);
                  }));
  }

  void drawDetail(const api::NewsEntry& entry, const Blocks& blocks) {
    detail_->clear();
    makeGeneralWindow(detail_, 160, 170, 310, 250, {.fill = {220, 189, 141}});
    auto view = detail_->add<ScrollView>(
        ScrollOptions{.control = Box::around({160, 170}, {280, 230}), .clip = Box::around({160, 170}, {290, 240})});
    const Ref<Group>& page = view->content;
    setImage(page, "image/ui/general/title_bar.png").at(160, 82).scaled(0.68, 0.75);
    flexibleLengthText(page, entry.title, {15}, 40).leftAt(50, entry.start_time > 0 ? 77 : 82);
    drawText(page, range(entry), {10, {255, 255, 235}}).leftAt(50, 95);
    double y = 110;
    // Hangs each node by its top edge 5 below the previous one and moves y to its bottom. From y
    // 110, a node 40 high spans 115 to 155, and the next starts at 160.
    const auto stack = [&](const Ref<Node>& node) { y = node.anchored(0.5, 0).at(160, y + 5)->bounds().bottom(); };
    for (const api::NewsBlock& block : blocks) {
      // A picture not yet on the device is skipped without a gap; its text moves up until the page
      // is drawn again.
      if (!block.img.empty() && setImageCheck(stage(), block.img)) stack(setImage(page, block.img).scaled(0.5));
      stack(drawText(page, block.text, {12, {40, 10, 10}, Outline::None}));
    }
    // The view is 230 high, so only the excess scrolls: a page of 500 gives 270.
    view->setViewHeight(page->height() - 230);
  }

  App& app_;
  Ref<Group> detail_;
  Ref<Image> selectedRow_;
};

void eventView(HomeScene& scene, const api::NewsList& news) { beginPopup(scene)->add<NewsWindow>(scene, news); }

}  // namespace

void openNews(HomeScene& scene) {
  api::newsList(scene.app.server, scene.ifLive([&scene](const api::NewsList& news) { eventView(scene, news); }));
}

}  // namespace tulvex::home
