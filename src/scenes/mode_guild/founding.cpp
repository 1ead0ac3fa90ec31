// The form with which a guild is founded.
#include "core/text.h"
#include "menus/menu.h"
#include "scenes/mode_guild/forms.h"
#include "scenes/mode_guild/panels.h"

namespace tulvex::guild {
namespace {

// Shown in the form and checked before sending. The amount left afterwards comes from the server
// and is not worked out from this.
constexpr int kFoundingPrice = 500;
constexpr int kLongestName = 20;
constexpr const char* kFirstLogo = "10031_skill1";

// The checks run from the form's own rules to the price, and the first that fails shows its notice
// and ends the attempt, with the form left as filled in.
void found(GuildScene& scene, const api::GuildCharter& charter) {
  App& app = scene.app;
  if (charter.name.empty()) return scene.notice("ギルド名を入力してください");
  if (utf8len(charter.name) > kLongestName) return scene.notice("ギルド名は半角20文字以内で\n入力してください");
  // The || stops at the first failure, so a description that is too long brings one notice and not
  // two. Name and description are tested for unsendable characters in one go.
  if (!manifestFits(scene, charter.manifest) || !scene.accepts(charter.name + charter.manifest)) return;
  if (app.player.GEM < kFoundingPrice) return scene.notice("ダイヤが足りません");
  // Passed as `keep`, so the gem count is corrected even if the player has left the scene before
  // the reply.
  const auto pay = [&app](int64_t gemsLeft) {
    app.player.GEM = gemsLeft;
    drawTopValue(app, {TopValue::Gem});
  };
  // After a failure the home opens only if the player's GUILDID is set by then; otherwise the form
  // stays for another try.
  api::foundGuild(app.server, charter,
                  scene.awaitCommand<int64_t>([&scene](int64_t) { scene.reloadGuild(); }, {},
                                              [&scene] { scene.enterIfJoined(); }, pay));
}

}  // namespace

void makeEstablishView(GuildScene& scene) {
  Parent form = scene.listGroup;
  form->clear();
  const auto frame = setImage(form, "image/ui/guild/list_frame.png", 160, 270);
  // A founding whose replies were lost may have made the guild: once the server's records or the team's figures are
  // read again, the guild's home opens if it exists.
  scene.app.server.onReread(frame, Change::Records | Change::Team, [&scene](Changes) { scene.enterIfInGuild(); });
  for (const auto& [label, y] : {std::pair{"ギルド名", 160}, {"ギルド説明", 216}, {"アイコン", 283}, {"コスト", 330}}) {
    drawText(form, label, {13}).leftAt(35, y);
  }
  const auto name = form->add<TextBox>(Box{120, 144, 160, 32}, 12);
  const auto manifest = form->add<TextBox>(Box{120, 184, 160, 64}, 11);
  const auto icon = form->add<IconChoice>(scene, Point{145, 283}, kFirstLogo);
  setImage(form, "image/ui/general/icon_gem.png").stretched(24, 24).at(132, 330);
  drawText(form, std::to_string(kFoundingPrice), {13}).leftAt(150, 330);
  // Copies the handles of the three controls, not their contents, so the values are read at the
  // moment of the tap. The charter takes the logo before the description, unlike the order on the
  // form.
  addButton(scene.app.ui, form, "148x68", {160, 375}, "設立", {15}, [=, &scene] {
    found(scene, {name->text(), icon->logo(), manifest->text()});
  });
}

}  // namespace tulvex::guild
