/*
 * Takes a new player from the naming story to the first campaign battle. The form appears once the
 * story is over, and the server has the last word on the name. An accepted name is kept and shown
 * on the player's hero, then a first party is saved and the opening story is marked as finished.
 * These requests run one after another, and the battle starts after the last reply.
 */
#include "api/account.h"
#include "app/app.h"
#include "app/posts/battle_post.h"
#include "menus/menu.h"
#include "menus/popups.h"
#include "menus/stories.h"
#include "platform/text_field.h"
#include "ui/toolkit.h"

namespace tulvex::scenes {
namespace {

constexpr int kNamingStory = 1068;
constexpr int kFirstCompanionNo = 10032;

const char* complaintAbout(const Answer<std::string>& answer) {
  if (answer.is("none")) return "名前を入力してください";
  if (answer.is("name")) return "同じ名前に変更出来ません";
  if (answer.is("long")) return "名前は全角７文字以内です";
  // Any other refusal gets this general message.
  return "問題が発生し中止されました";
}

/// Asks a new player for a name, and leads on to the first campaign battle.
class NameScene : public Scene {
 public:
  using Scene::Scene;

  void init(const Post&) override {
    makeMenu(app, MenuCase::Del);
    removeBackKey(app);
    after(500, [this] {
      app.gm.loading.stopFunc();
      const std::optional<StoryText> story = checkExistADV(app, kNamingStory);
      if (story) app.bgm.free();
      // The form is drawn from the callback, with or without a story.
      readCheckADV(app, story, ifLive([this] { drawForm(); }));
    });
  }

 private:
  void drawForm() {
    app.bgm.free();
    setImage(this, "image/ui/general/base.png", 160, 240);
    makeShade(this);
    drawText(this, "あなたの名前を入力してください", {.size = 16, .outline = Outline::None}).at(160, 130);
    field_ = add<TextField>(TextFieldOptions{.box = {50, 160, 220, 32}});
    field_->onInput = [this](EditPhase phase) {
      if (phase == EditPhase::Submitted) stage().keyboard.hide();
    };
    setImage(this, "image/ui/general/button_276x78.png", 160, 250, 0.45)->onTap([this] { submit(); });
    drawText(this, "OK", {.size = 15, .outline = Outline::None}).at(160, 250);
  }

  void submit() {
    // The name is tested before it is sent, and an unusable one costs no request.
    if (!fitsInQuery(field_->text())) return makeNoticeWindow(app.ui, "使用出来ない文字があります");
    app.gm.loading.playFunc();
    // The reply is handled even if the player has left, so that an accepted name is still stored;
    // `visit` only decides whether to set out.
    api::chooseName(app.server, field_->text(), [this, visit = visit()](const Answer<std::string>& name) {
      app.gm.loading.stopFunc();
      stage().keyboard.hide();
      // Without an answer the team's figures have been fetched again: a name among them is the one the server took,
      // since a new team has none.
      if (name.failed() && app.player.NAME.empty()) return showRequestFailed(app);
      if (!name && !name.failed()) return makeNoticeWindow(app.ui, complaintAbout(name));
      if (name) app.player.NAME = *name;
      app.masters.renamePlayerHero();
      if (visit) setOut();
    });
  }

  /// The road goes on whatever the two requests answer.
  void setOut() {
    app.gm.loading.playFunc();
    // The stored party is loaded first so that only its heroes are replaced.
    SavedParty party = app.local.party("campaign");
    party.heroes = {kPlayerHeroNo, kFirstCompanionNo};
    app.local.saveParty("campaign", party);
    api::saveFirstParty(app.server, party.heroes, [this, visit = visit()](const Answer<Accepted>&) {
      // Sent after the party's reply, so the two requests keep their order.
      api::finishOpeningStory(
          app.server, ifLive([this](const Answer<Accepted>&) {
            after(500, [this] { app.gm.setView("mode_battle", BattlePost{.endScene = "mode_map", .opening = true}); });
          }));
    });
  }

  Ref<TextField> field_;
};

}  // namespace

Ref<Scene> mode_title_name(Group& camera, App& app) { return camera.add<NameScene>(app); }

}  // namespace tulvex::scenes
