/*
 * Runs the title from sign-in to the first game screen, with `mode` deciding what a tap does.
 * `play` waits for the sign-in to be complete, the intro then plays, and its arrival brings the
 * prompt and the buttons. A tap on the prompt tests the app record, downloads files and then
 * music, and reports stored purchases. The player's name decides the exit: without one the opening
 * story and a demo battle follow, otherwise home.
 */
#include "app/app.h"
#include "app/download.h"
#include "app/posts/battle_post.h"
#include "menus/menu.h"
#include "menus/message_dialog.h"
#include "menus/purchase.h"
#include "menus/stories.h"
#include "scenes/mode_title/developer_panel.h"
#include "scenes/mode_title/intro.h"
#include "scenes/mode_title/sign_in.h"
#include "scenes/mode_title/transfer.h"
#include "ui/toolkit.h"

namespace tulvex::title {
namespace {

constexpr auto kTitleMusic = "bgm/M0.wav";
constexpr int kOpeningStory = 1618;
constexpr int kCommonFiles = 5, kTownFiles = 6, kLateFiles = 8;  // download groups
constexpr int kLateCampState = 100;

/// Signs in, plays the intro, and on a tap checks the version, downloads what is new and leads into the game.
class TitleScene : public Scene {
 public:
  using Scene::Scene;

  void init(const Post&) override {
    app.gm.BUTTONCASE = "title";
    makeMenu(app, MenuCase::Del);
    removeBackKey(app);
    app.gm.loading.playFunc();
    signIn_ = add<SignIn>(app);
  }

  void play() override {
    // Once the intro has begun there is nothing left to wait for; without this test a complete
    // sign-in would add a second intro.
    if (mode != Mode::Loading) return;
    signIn_->complete() ? startIntro() : app.gm.loading.playFunc();
  }

 private:
  // Taps count only in Intro, where they skip, and in Prompt, where they start the checks. Leaving
  // ignores them, so that a second tap cannot start a second download.
  enum class Mode { Loading, Intro, Prompt, Leaving };

  void startIntro() {
    mode = Mode::Intro;
    app.gm.loading.stopFunc();
    app.bgm.loadPlay(kTitleMusic, 1);
    // The intro's callback is what moves the scene on to Prompt.
    intro_ = add<Intro>(app.platform.random, [this] { titleViewFunc(); });
    intro_->title_1->onTouch([this](const Touch& touch) {
      if (touch.phase == TouchPhase::Ended) tapped();
      return false;
    });
  }

  void tapped() {
    if (mode == Mode::Intro) return intro_->skip();
    if (mode == Mode::Prompt) checkVersionAndMaintenance();
  }

  void titleViewFunc() {
    mode = Mode::Prompt;
    buttonGroup = addGroup();
    drawText(buttonGroup, "Ver." + app.settings.AppVersion, {.size = 10, .outline = Outline::Full}).leftAt(5, 10);
    repeatMotionB(drawText(buttonGroup, "TOUCH TO START", {.size = 14, .outline = Outline::Full}).at(160, 360),
                  {.time = 1000, .xScale = 0.95, .yScale = 0.9, .alpha = 0});
    Push(app.ui, drawButton("更新再DL", 60, 80), [this] { offerRedownload(); });
    Push(app.ui, drawButton("データ引継ぎ", 260, 75), [this] { offerTransfer(app, this); });
  }

  Ref<Group> drawButton(std::string_view label, double x, double labelWidth) {
    auto button = makeGeneralButton(buttonGroup, "image/ui/general/button_120x40.png", x, 440, "").scaled(1.25);
    // A tap on the button should not also reach the picture behind it, whose handler starts the
    // version check.
    button->blockTouches();
    fitWidth(drawText(buttonGroup, label, {.size = 12.5, .outline = Outline::Full}).at(x, 440), labelWidth);
    return button;
  }

  void offerRedownload() {
    askYesNo(app,
             "更新ファイルの\n再ダウンロードを行います\n[!]ゲームの動作に問題が\nある場合にお試し下さい\n[!]"
             "再DLには数分かかります",
             ifLive([this] {
               // Set only after a yes, so that declining leaves the prompt usable. The bookkeeping
               // is reset before the download, which then fetches the groups anew.
               mode = Mode::Leaving;
               resetDownloadBookkeeping(app.files);
               download({kCommonFiles, kTownFiles}, Lore::Random, [this] { app.gm.setView("mode_title"); });
             }));
  }

  void checkVersionAndMaintenance() {
    mode = Mode::Leaving;
    const AppRecord& record = app.login.APPMASTERS;
    // A version that cannot be read counts as 0, so any positive `ver` in the record asks for the
    // update.
    if (record.ver > toNumber(app.settings.AppVersion).value_or(0)) {
      return notify(record.updateMessage, app.getTextData(69), [this, url = record.url] {
        if (!url.empty()) return app.platform.openURL(url);
        // With no page to open, the prompt takes taps again and the next one repeats the checks.
        mode = Mode::Prompt;
      });
    }
    if (!record.open) {
      return notify(record.closeMessage, "サーバーメンテナンス中です\n今しばらくお待ち下さい",
                    [this] { app.gm.setView("mode_title"); });
    }
    // A player without a name gets group 5 alone, enough to go on to the story; the town files are
    // left for a later pass.
    if (signIn_->beginningFlag)
      return download({kCommonFiles}, Lore::None, [this] { handOver([this] { beginAdventure(); }); });
    std::vector<int> groups{kCommonFiles, kTownFiles};
    // For example, a `campState` of 99 downloads groups 5 and 6, and 100 downloads 5, 6 and 8.
    if (signIn_->campState >= kLateCampState) groups.push_back(kLateFiles);
    download(groups, Lore::Random, [this] { handOver([this] { goHome(); }); });
  }

  /// Purchases that never reached the server are reported before the game goes on.
  void handOver(const Action& then) { reportStoredPurchases(app, ifLive(then)); }

  void notify(const std::string& message, const std::string& otherwise, Action onClose) {
    app.alert({.title = app.getTextData(17),
               .message = message.empty() ? otherwise : message,
               .buttons = {app.getTextData(25)},
               .onClose = ifLive([onClose](int) { onClose(); })});
  }

  /// The groups, then the music.
  void download(const std::vector<int>& groups, Lore lore, Action then) {
    app.gm.loading.playFunc();
    // Music is requested only when the files are done, and `then` runs only when both are. Each
    // step is dropped if the scene has ended.
    networkFileDL(app, groups, lore, ifLive([this, lore, then] {
                    app.gm.loading.playFunc();
                    networkMusicDL(app, lore, ifLive([this, then] {
                                     app.gm.loading.stopFunc();
                                     then();
                                   }));
                  }));
  }

  void goHome() {
    app.bgm.loadPlay(kTitleMusic, 1);
    // A simulator stops at the developer panel instead of going home.
    if (app.isSimulator()) return showDeveloperPanel(this, app);
    app.gm.setView("mode_home");
  }

  void beginAdventure() {
    const std::optional<StoryText> story = checkExistADV(app, kOpeningStory);
    // The title is cleared away only when there is a story to show. `readCheckADV` is called in
    // both cases and leads on to the battle.
    if (story) {
      app.bgm.free();
      intro_->to({.time = 3000, .alpha = 0});
      buttonGroup->remove();
    }
    readCheckADV(app, story, ifLive([this] {
                   // `endScene` sends the player from the demo battle to the scene that asks for a
                   // name.
                   app.gm.setView("mode_battle", BattlePost{.mode = BattleKind::demo, .endScene = "mode_title_name"});
                 }));
  }

  Mode mode = Mode::Loading;
  Ref<SignIn> signIn_;
  Ref<Intro> intro_;
  Ref<Group> buttonGroup;
};

}  // namespace
}  // namespace tulvex::title

namespace tulvex::scenes {

Ref<Scene> mode_title(Group& camera, App& app) { return camera.add<title::TitleScene>(app); }

}  // namespace tulvex::scenes
