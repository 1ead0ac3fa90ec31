// Changing a guild's description and settings, and disbanding it.
#include <algorithm>

#include "menus/popups.h"
#include "scenes/mode_guild/forms.h"
#include "scenes/mode_guild/panels.h"

namespace tulvex::guild {
namespace {

using api::JoinMethod;

/// A join method and what the player reads for it.
struct JoinChoice {
  JoinMethod viewflag;
  const char* name;
};

// The order is that of the dial in `drawSettings`: position 1 is the first entry, so `value() - 1`
// is the index here.
constexpr std::array<JoinChoice, 3> kJoinChoices{
    {{JoinMethod::Open, "オープン"}, {JoinMethod::Approval, "承認制"}, {JoinMethod::Private, "非公開"}}};

// `notice` is kept as a bare pointer until the reply comes, so it has to outlive the request, as a
// string literal does. The last callback reloads the guild without the notice, since no saving has
// been confirmed there.
Done<Accepted> awaitSaving(GuildScene& scene, const char* notice) {
  const auto saved = [&scene, notice](Accepted) {
    scene.notice(notice);
    scene.reloadGuild();
  };
  return scene.awaitCommand<Accepted>(saved, {}, [&scene] { scene.reloadGuild(); });
}

/// A number from 1 to `last` between two arrows, which wrap around.
class Dial : public Group {
 public:
  // `start` is shown as given and not brought into range, so the caller must pass one that `name`
  // can handle. With `last` 3, the right arrow goes from 3 to 1 and the left arrow from 1 to 3.
  Dial(Group& parent, Ui& ui, double height, int start, int last, std::function<std::string(int)> name)
      : Group(parent), value_(start), name_(std::move(name)) {
    setImage(this, "image/ui/guild/str_base.png", 160, height);
    // The parameter `name` has been moved from by now, so the label has to use the member `name_`.
    label_ = drawText(this, name_(value_), {13}).at(160, height);
    onClick(ui, setImage(this, "image/ui/general/button_L_arrow.png", 88, height),
            [this, last] { turnTo(value_ > 1 ? value_ - 1 : last); });
    onClick(ui, setImage(this, "image/ui/general/button_R_arrow.png", 232, height),
            [this, last] { turnTo(value_ < last ? value_ + 1 : 1); });
  }

  int value() const { return value_; }

 private:
  // Both arrows go through here, which keeps the number and the text shown for it in step.
  void turnTo(int value) {
    value_ = value;
    label_->setText(name_(value));
  }

  int value_;
  std::function<std::string(int)> name_;
  Ref<Text> label_;
};

void drawSettings(GuildScene& scene, const api::GuildSettings& now) {
  Parent form = scene.adminGroup;
  Ui& ui = scene.app.ui;
  const auto heading = [&](const char* text, const char* line, double y) {
    setImage(form, line, 160, y);
    drawText(form, text, {}).at(160, y);
  };
  form->clear();
  makeContentShade(form);
  setImage(form, "image/ui/guild/setting_frame.png", 160, 235);
  drawText(form, "設定", {16, kYellow}).at(160, 88);
  makeCloseButton(ui, form, 284, 72, closer(form));

  heading("ギルドアイコン", "image/ui/guild/line1.png", 118);
  const auto icon = form->add<IconChoice>(scene, Point{125, 161}, now.logo);
  heading("参加方法", "image/ui/guild/line2.png", 207);
  // An approval guild is found at index 1 and starts the dial at 1 + 1 = 2. A method that is not
  // in the table starts it at 1, the open one.
  const auto chosen = std::ranges::find(kJoinChoices, now.viewflag, &JoinChoice::viewflag);
  const auto joinType = form->add<Dial>(ui, 239, chosen == kJoinChoices.end() ? 1 : 1 + chosen - kJoinChoices.begin(),
                                        kJoinChoices.size(), [](int n) { return kJoinChoices.at(n - 1).name; });
  heading("最低チームレベル", "image/ui/guild/line1.png", 278);
  // The player's own level is the upper end: at level 30 the dial turns from 1 to 30.
  const auto minlv =
      form->add<Dial>(ui, 310, now.requestlv, scene.app.player.LEVEL, [](int n) { return std::to_string(n); });

  // The handler copies the references to the three inputs, not their values, so it saves what they
  // show at the time of the tap.
  addButton(ui, form, "178x80", {160, 365}, "決定", {15, 0.5}, [=, &scene] {
    api::saveGuildSettings(scene.app.server,
                           {icon->logo(), kJoinChoices.at(joinType->value() - 1).viewflag, minlv->value()},
                           awaitSaving(scene, "設定を変更しました"));
  });
}

}  // namespace

void manifestEditView(GuildScene& scene, const std::string& manifest) {
  Parent editor = scene.adminGroup;
  openPopup(editor);
  setImage(editor, "image/ui/guild/manifest_frame.png", 160, 200)->blockInput();
  drawText(editor, "ギルド説明変更", {15, kYellow}).at(160, 138);
  const auto box = editor->add<TextBox>(Box::around({160, 192}, {180, 64}), 11, manifest);
  addButton(scene.app.ui, editor, "123x55", {160, 254}, "変更", {13.5, 0.6}, [&scene, box] {
    // The checks run from the plainest on, and `accepts` is asked only about a text that fits.
    // When one fails the editor stays open with what was typed.
    if (box->text().empty()) return scene.notice("ギルド説明を入力してください");
    if (!manifestFits(scene, box->text()) || !scene.accepts(box->text())) return;
    api::changeManifest(scene.app.server, box->text(), awaitSaving(scene, "ギルド説明を変更しました"));
  });
}

void makeSettingView(GuildScene& scene, const api::GuildSummary& guild) {
  // Only the required level is read from the server; logo and join method come from `guild`. That
  // is captured by copy, because the reply arrives after this function has returned.
  api::loadGuildSettings(scene.app.server, scene.await<int>([&scene, guild](int requestlv) {
    drawSettings(scene, {guild.logo, guild.viewflag, requestlv});
  }));
}

void disbandPopup(GuildScene& scene) {
  // `awaitParting` is called inside the handler, so nothing is awaited or sent until the player
  // says yes.
  confirm(scene.app.ui, scene.adminGroup, "このギルドを解散しますか？\n(解散したギルドを復活させることは出来ません)",
          "解散", [&scene] { api::disbandGuild(scene.app.server, scene.awaitParting("ギルドを解散しました")); });
}

}  // namespace tulvex::guild
