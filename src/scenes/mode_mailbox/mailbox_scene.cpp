/*
 * Lists the player's mails, opens one in a popup and takes its gifts. Opening a mail asks the
 * server for its details, and receiving asks again and stores the receipt in the local tables. The
 * list is not patched in place: after a receipt or a failed request it is read from the server and
 * rebuilt. Answers can arrive after the player has left, so handlers update app-wide data first
 * and touch the scene's groups only while the visit lasts.
 */
#include <algorithm>

#include "app/app.h"
#include "core/dates.h"
#include "menus/announcements.h"
#include "menus/home_state.h"
#include "menus/menu.h"
#include "scenes/mode_mailbox/mail_detail.h"
#include "ui/toolkit.h"

namespace tulvex::mailbox {
namespace {

using Mails = std::vector<api::MailSummary>;

constexpr double kRowPitch = 67.5;
constexpr int kRowsInView = 4;

/// Heroes come through the receipt's own list, and the coins are not kept on the device.
void store(App& app, const api::MailReceipt& receipt, const ItemCounts& before) {
  Reward reward{.heroPrizes = receipt.Hero, .before = before};
  // Names the values at the top of the screen that need redrawing. Two gifts of gold add the same
  // entry twice.
  std::vector<TopValue> changed;
  // Amounts of one currency add up over the gifts, while items are listed one by one. A type not
  // named here changes nothing.
  for (const api::Gift& gift : receipt.gift) {
    if (gift.type == "item" || gift.type == "info") {
      reward.items.push_back({gift.no, gift.qty});
    } else if (gift.type == "money") {
      reward.moneyGain += gift.qty;
      changed.push_back(TopValue::Money);
    } else if (gift.type == "gem") {
      reward.gemGain += gift.qty;
      changed.push_back(TopValue::Gem);
    } else if (gift.type == "stamina") {
      reward.staminaGain += gift.qty;
      changed.push_back(TopValue::Stamina);
    }
  }
  storeReward(app, reward);
  if (!changed.empty()) drawTopValue(app, changed);
}

void announce(App& app, const api::MailReceipt& receipt) {
  // Each hero gets its own announcement, and stages opened by the new heroes follow.
  for (const HeroPrize& prize : receipt.Hero) makeRareShopView(app, prize.announcement());
  announceOpenedStages(app, receipt.heroQuest);
}

// Everything is placed around the row's own origin, so the caller can position the whole row with
// one call.
Ref<Group> drawRow(Parent list, const api::MailSummary& mail) {
  const LocalDate sent = localDate(mail.created);
  auto row = list->addGroup();
  setImage(row, "image/ui/general/base_2.png").stretched(260, 65);
  setImage(row, "image/ui/mailbox/thumb_mail.png").at(-92.5, 0).stretched(50, 50);
  flexibleLengthText(row, mail.title, {13, {200, 20, 20}, Outline::None}, 42).leftAt(-60, -16);
  fitWidth(drawText(row, (mail.writer.empty() ? "運営" : mail.writer) + "より", {12.5, {90, 90, 90}, Outline::None})
               .leftAt(-60, 1),
           180);
  // Minutes are padded to two digits, so five past nine reads 9:05.
  drawText(row, fmt::format("送信時間  {} {}:{:02}", sent.monthAndDay(), sent.hour, sent.minute),
           {12.5, kWhite, Outline::Full})
      .leftAt(-60, 18);
  return row;
}

/// The player's mails, newest first, and their gifts.
class MailboxScene : public Scene {
 public:
  using Scene::Scene;

  void init(const Post&) override {
    setupBackKey(app, "mode_home");
    setImage(this, "image/ui/general/base.png", 160, 240);
    makeGeneralWindow(this, 160, 240, 290, 350, {.fill = kBlack});
    setImage(this, "image/ui/general/title_bar.png", 160, 62.5);
    drawText(this, "メールボックス", {16}).at(160, 62.5);
    listGroup = addGroup();
    // Kept apart from the list, so that rebuilding the list leaves an open mail alone.
    popupGroup = addGroup();
    refreshList();
  }

 private:
  void refreshList() {
    api::mailList(app.server, [this, visit = visit()](const Mails& mails) {
      // The home screen's mail mark is app-wide, so it is cleared even when the scene has been
      // left. It is only cleared here, not set.
      if (std::ranges::none_of(mails, &api::MailSummary::pending)) app.state<HomeState>().HOMERELOAD.data.mail = false;
      if (visit) makeListView(mails);
    });
  }

  void makeListView(Mails mailData) {
    // Mails with the same time keep the order in which the server sent them.
    std::ranges::stable_sort(mailData, std::greater{}, &api::MailSummary::created);
    listGroup->clear();
    // The height is what extends past the four visible rows, less 50: seven mails give 3 * 67.5 -
    // 50 = 152.5. Four or fewer give a negative height.
    auto list =
        listGroup->add<ScrollView>(ScrollOptions{.control = Box::around(kScreenCenter, {310, 320}),
                                                 .height = (std::ssize(mailData) - kRowsInView) * kRowPitch - 50,
                                                 .scroll = ScrollBar{.x = 17.5, .width = 3},
                                                 .clip = Box::around({160, 250}, {310, 325})});
    for (double y = 122.5; const api::MailSummary& mail : mailData) {
      // The id is copied because mailData ends with this function, while the tap comes later.
      onClick(app.ui, drawRow(list->content, mail).at(160, y), [this, id = mail.id] { open(id); });
      y += kRowPitch;
    }
  }

  void open(int64_t id) {
    // A mail that may have been opened all the same shows as read once the list is read again.
    api::openMail(app.server, id, ifLive([this](const api::MailDetail& mail) {
                    makeDetailView(app, popupGroup, mail, [this, id = mail.id] { receive(id); });
                  }),
                  ifLive([this] { refreshList(); }));
  }

  void receive(int64_t id) {
    app.sound.play("sound/sell.wav");
    // The item counts are taken before the request goes out, so the receipt is stored against the
    // state from before it.
    api::receiveGift(
        app.server, id,
        [this, visit = visit(), before = app.local.itemCounts()](const api::MailReceipt& receipt) {
          // Must stay ahead of the visit check, or a gift received while the player leaves would
          // be missing from the local tables.
          store(app, receipt, before);
          if (!visit) return;
          announce(app, receipt);
          popupGroup->clear();
          refreshList();
          // Below a hero's announcement, whose name it would cover.
          makeNoticeWindow(app.ui, "ギフトを受け取りました", {220, 40}, {160, receipt.Hero.empty() ? 240.0 : 400.0});
        },
        [this, visit = visit()] {
          // The gift may have been taken all the same: the list shows whether it is still there.
          if (!visit) return;
          // Closes the mail, whose receive button may no longer match what the server holds.
          popupGroup->clear();
          refreshList();
        });
  }

  Ref<Group> listGroup, popupGroup;
};

}  // namespace
}  // namespace tulvex::mailbox

namespace tulvex::scenes {

Ref<Scene> mode_mailbox(Group& camera, App& app) { return camera.add<mailbox::MailboxScene>(app); }

}  // namespace tulvex::scenes
