/*
 * Shows the guild's message board and lets the player write posts and delete their own.
 * makeBoardView puts a Board into the scene's chat layer, and the Board fetches the posts as soon
 * as it is built. After a successful send or deletion, and after a command whose outcome is
 * unknown, the posts are fetched again rather than changed in place. Requests go through the
 * scene, which runs the loading overlay and tells refusals, while ifLive ties the callbacks to the
 * Board itself.
 */
#include "api/guild_life.h"
#include "core/text.h"
#include "scenes/mode_guild/forms.h"
#include "scenes/mode_guild/panels.h"

namespace tulvex::guild {
namespace {

using Posts = std::vector<api::BoardPost>;

/// "03/07 12:34" for "2015-03-07 12:34:56"; anything else stays as it is.
std::string shortTime(const std::string& time) {
  // Splitting the example at "-" gives "2015", "03" and "07 12:34:56". Splitting the last piece at
  // ":" gives "07 12" and "34", so the space between day and hour comes along with clock[0].
  const auto date = split(time, "-");
  if (date.size() < 3) return time;
  const auto clock = split(date[2], ":");
  return clock.size() < 2 ? time : fmt::format("{}/{}:{}", date[1], clock[0], clock[1]);
}

/// The guild's posts, and the field for a new one.
class Board : public Group {
 public:
  Board(Group& parent, GuildScene& scene) : Group(parent), scene_(scene), app_(scene.app) {
    field_ = addTextField(this, {27, 90, 190, 32});
    addButton(app_.ui, this, "148x68", {258, 106}, "送信", {13.5, 0.48}, [this] { send(); });
    setImage(this, "image/ui/general/line.png").stretched(270, 5).at(160, 133);
    // Has to exist before load, which clears it.
    posts_ = addGroup();
    load();
  }

 private:
  void load() {
    posts_->clear();
    // The scene's await only notices that the scene was left. The board can also be closed while
    // the scene stays, hence ifLive.
    api::boardPosts(app_.server, scene_.await<Posts>(ifLive([this](const Posts& posts) { show(posts); })));
  }

  /// The posts as the server has them, after a command whose outcome is unknown.
  Action reread() {
    return ifLive([this] { load(); });
  }

  void show(const Posts& posts) {
    constexpr double kLastVisibleLine = 400;
    // The rows are laid out first and moved into the list afterwards, because the scroll length
    // depends on their summed heights. Ten rows of 60 end at 150 + 600 = 750, which gives 350.
    const auto rows = posts_->addGroup();
    double top = 150;
    for (int i = 0; const api::BoardPost& post : posts) top += drawRow(rows->addGroup().at(0, top), post, i++ % 2 == 0);
    addList(posts_, {15, 139, 290, 275}, top - kLastVisibleLine, ScrollBar{.x = 279})->insert(rows);
  }

  /// Gives the row's height.
  double drawRow(Parent row, const api::BoardPost& post, bool strong) {
    // Drawn first to lie beneath the rest, but sized last, when the text's height is known.
    const auto back = setImage(row, "image/ui/general/red_rect.png").withAlpha(strong ? 0.3 : 0.15);
    const auto name = drawPlayer(row, post, {59, 30}, 50, 180, 12);
    const auto time = drawText(row, shortTime(post.time), {9}).rightAt(264, 15);
    fitWidth(time, 70);
    fitWidth(name, time->bounds().x - 4 - name->bounds().x);  // the name keeps clear of the time at its bar's end
    if (post.mid == app_.player.AID) {
      onClick(app_.ui, setImage(row, "image/ui/general/close_button_red.png", 279, 15, 0.33),
              [this, id = post.id] { askToDelete(id); });
    }
    const auto text = drawText(row, post.text, {.size = 9.5, .boxWidth = 170}).anchored(0, 0).at(92, 30);
    // A text ending at 80 makes the row 83 high; one ending at 60 or above that line leaves it at
    // the minimum of 60.
    const double bottom = text->bounds().bottom(), height = bottom > 60 ? bottom + 3 : 60;
    back.stretched(260, height).at(160, height / 2);
    return height;
  }

  void send() {
    if (field_->text().empty()) return scene_.notice("入力内容が空です");
    if (!scene_.accepts(field_->text())) return;
    // The field is emptied only after success, so a refused text can be corrected and sent again.
    const auto sent = ifLive([this](bool agreed) {
      if (!agreed) return;
      scene_.notice("送信しました");
      field_->setText("");
      load();
    });
    api::writePost(
        app_.server, field_->text(),
        scene_.awaitCommand<bool>(
            sent, {{"long", "最大文字数は半角140文字以内です"}, {"ng", "不適切な言葉が使用されています"}}, reread()));
  }

  void askToDelete(int64_t id) {
    confirm(app_.ui, scene_.popupGroup, "この書き込みを削除しますか？", "削除", ifLive([this, id] { deletePost(id); }));
  }

  void deletePost(int64_t id) {
    // The question goes away before the request is sent, so it can't be confirmed twice.
    scene_.popupGroup->clear();
    const auto deleted = ifLive([this](bool agreed) {
      if (!agreed) return;
      scene_.notice("書き込みを削除しました");
      load();
    });
    api::deletePost(
        app_.server, id,
        scene_.awaitCommand<bool>(
            deleted, {{"no data", "データがありません"}, {"other user", "他のユーザーの書き込みです"}}, reread()));
  }

  GuildScene& scene_;
  App& app_;
  Ref<TextField> field_;
  Ref<Group> posts_;
};

}  // namespace

void makeBoardView(GuildScene& scene) {
  openPanel(scene.app.ui, scene.chatGroup, "掲示板", 290);
  scene.chatGroup->add<Board>(scene);
}

}  // namespace tulvex::guild
