/*
 * Runs the guild screen: it creates the layers, asks the server for the player's guild and opens
 * either the guild's home or the front for players without one. The panels draw into the layers
 * and come back here for requests, notices and reloads. The player's GUILDID and GUILDNAME are
 * kept in step with the replies, even those that arrive after the scene was left, while drawing is
 * limited to the current visit. A counter of open requests, shared by guildCheck and the await
 * functions, decides when the loading overlay goes.
 */
#include "scenes/mode_guild/guild_scene.h"

#include "core/text.h"
#include "menus/menu.h"
#include "menus/popups.h"
#include "scenes/mode_guild/panels.h"
#include "ui/toolkit.h"

namespace tulvex::guild {
namespace {

// An id of 0 with an empty name stands for no guild; enterIfJoined relies on that 0.
void setGuild(Player& player, int64_t id, const std::string& name) {
  player.GUILDID = id;
  player.GUILDNAME = name;
}

/// Lets the developers try the defence view.
class DefenseBench : public GuildScene {
 public:
  using GuildScene::GuildScene;

  void init(const Post& post) override {
    // Must come first, because it creates the layers. The guild check it starts doesn't wipe the
    // defence view, since closePanels leaves defenseGroup out.
    GuildScene::init(post);
    makeDefenseView(*this);
  }
};

}  // namespace

void GuildScene::init(const Post&) {
  app.gm.BUTTONCASE = "guild";
  setupBackKey(app, "mode_home");
  // The order of creation is the stacking order, with popups on top. All layers have to exist
  // before reloadGuild clears them.
  for (Ref<Group>* layer : {&bgGroup, &contactGroup, &listGroup, &homeGroup, &mercenaryGroup, &mstatusGroup,
                            &adminGroup, &defenseGroup, &chatGroup, &popupGroup}) {
    *layer = addGroup();
  }
  setImage(bgGroup, "image/ui/general/base.png", 160, 230);
  reloadGuild();
}

void GuildScene::final() {
  app.gm.BUTTONCASE = "";
  stage().keyboard.hide();
}

void GuildScene::closePanels() {
  // The background is drawn once in init and so is not cleared here; mstatusGroup and defenseGroup
  // are left alone as well.
  for (Parent layer : {contactGroup, listGroup, homeGroup, mercenaryGroup, adminGroup, chatGroup, popupGroup}) {
    layer->clear();
  }
}

void GuildScene::reloadGuild() {
  closePanels();
  guildCheck();
}

void GuildScene::guildCheck() {
  beginRequest();
  // Doesn't use await, because "no guild" is a normal answer here that leads to the front instead
  // of a refusal notice.
  api::guildCheck(app.server, [this, visit = visit()](const Answer<api::GuildDetail>& guild) {
    if (guild) {
      setGuild(app.player, guild->id, guild->name);
      if (visit) makeGuildHome(*this, *guild);
    } else if (guild.is("no guild")) {
      setGuild(app.player, 0, "");
      if (visit) {
        closePanels();
        makeGuildFront(*this);
        makeJoinList(*this);
      }
    } else if (visit) {
      showRequestFailed(app);
    }
    // Comes last so that requests sent while drawing are counted first: with makeJoinList the
    // count goes 1, 2, 1, and the overlay stays without a break.
    endRequest();
  });
}

void GuildScene::enterIfJoined() {
  if (app.player.GUILDID != 0) reloadGuild();
}

void GuildScene::enterIfInGuild() {
  api::guildCheck(app.server, [this, visit = visit()](const Answer<api::GuildDetail>& guild) {
    // "no guild" and failures alike end here silently, with the player's data unchanged.
    if (!guild) return;
    setGuild(app.player, guild->id, guild->name);
    if (!visit) return;
    closePanels();
    makeGuildHome(*this, *guild);
  });
}

Done<Accepted> GuildScene::awaitParting(const std::string& farewell, std::vector<Refusal> refusals) {
  const auto show = [this, farewell](Accepted) {
    notice(farewell);
    reloadGuild();
  };
  // The last callback runs even when the scene has been left, so the player's data doesn't go on
  // naming the old guild.
  return awaitCommand<Accepted>(
      show, std::move(refusals), [this] { reloadGuild(); }, [this](Accepted) { setGuild(app.player, 0, ""); });
}

void GuildScene::notice(std::string_view text) const {
  makeNoticeWindow(app.ui, text, {contains(text, "\n") ? 280.0 : 220.0, 40});
}

bool GuildScene::accepts(std::string_view typed) const {
  if (!fitsInQuery(typed)) notice("使用出来ない文字があります");
  return fitsInQuery(typed);
}

void GuildScene::beginRequest() {
  ++requestsOut_;
  app.gm.loading.playFunc();
}

void GuildScene::endRequest() {
  // Each beginRequest needs exactly one endRequest, or the overlay would stay or vanish too early.
  if (--requestsOut_ == 0) app.gm.loading.stopFunc();
}

// The first entry with the same word wins. A word without an entry, or a list without entries,
// ends in the general failure message.
void GuildScene::tellRefusal(const std::string& word, const std::vector<Refusal>& refusals) const {
  for (const Refusal& refusal : refusals) {
    if (refusal.word == word) return makeNoticeWindow(app.ui, refusal.text, refusal.size);
  }
  showRequestFailed(app);
}

}  // namespace tulvex::guild

namespace tulvex::scenes {

Ref<Scene> mode_guild(Group& camera, App& app) { return camera.add<guild::GuildScene>(app); }
Ref<Scene> mode_defense_test(Group& camera, App& app) { return camera.add<guild::DefenseBench>(app); }

}  // namespace tulvex::scenes
