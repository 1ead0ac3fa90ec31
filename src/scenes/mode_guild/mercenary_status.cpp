/*
 * Shows one hero of another member in three tabs, with nothing to change. The entry function turns
 * a row that its caller has already read into a sheet and puts a single viewer into the layer. The
 * viewer draws from its own copy of that sheet, and only the ability tab asks the server for more.
 */
#include "chara/library.h"
#include "chara/preview.h"
#include "chara/voice_button.h"
#include "menus/hero_sheet.h"
#include "menus/hero_skill_list.h"
#include "menus/hero_status.h"
#include "menus/popups.h"
#include "scenes/mode_guild/panels.h"
#include "scenes/mode_guild/widgets.h"

namespace tulvex::guild {
namespace {

/// Another member's hero, only to be looked at.
class MercenaryStatus : public Group {
 public:
  MercenaryStatus(Group& parent, GuildScene& scene, HeroSheet sheet)
      : Group(parent), scene_(scene), app_(scene.app), sheet_(std::move(sheet)) {
    makeContentShade(this);
    drawHeroHeader(this, app_, sheet_, [this] { showIllustration(this, app_, sheet_.master, false); });
    body_ = addGroup();
    tabs_ = addGroup();
    makeCloseButton(app_.ui, this, 302, 52, [this] { remove(); });
    show(HeroTab::Equip);
  }

 private:
  // Both groups are emptied first, so each choice draws its tab from scratch, and the row of tabs
  // is redrawn with the new one marked.
  void show(HeroTab tab) {
    body_->clear();
    tabs_->clear();
    drawHeroTabs(tabs_, app_, tab, [this](HeroTab chosen) { show(chosen); });
    switch (tab) {
      case HeroTab::Equip: drawEquipment(); break;
      case HeroTab::Skill: body_->add<HeroSkillList>(app_, sheet_); break;
      case HeroTab::Ability: loadAbility(); break;
    }
  }

  void drawEquipment() {
    for (size_t slot = 0; slot < kHeroSlots; ++slot) drawEquipSlot(body_, app_, sheet_, slot);
    drawHeroProgress(body_, app_, sheet_.hero);
    body_->add<chara::Preview>(app_.state<chara::Library>().character(sheet_.hero.no));
  }

  void loadAbility() {
    // Added empty and filled by the reply, which goes to this very node. Coming back to the tab
    // makes another one and asks again.
    const auto status = body_->add<HeroStatus>(sheet_.master);
    chara::makeVoiceButton(body_, app_, sheet_.master.voice);
    api::heroParamsOf(app_.server, sheet_.hero.mid, sheet_.hero.no,
                      scene_.await<api::HeroParamReply>([status](const auto& params) { status->show(params); }));
  }

  GuildScene& scene_;
  App& app_;
  HeroSheet sheet_;
  Ref<Group> body_, tabs_;
};

}  // namespace

void mercenaryStatusView(GuildScene& scene, const HeroRow& hero, const std::string& ownerName) {
  HeroSheet sheet = heroSheetOf(scene.app, hero);
  // Must happen before the sheet is moved on, because the viewer's constructor already draws the
  // header from it.
  if (hero.no == kPlayerHeroNo) sheet.master.name = ownerName;
  scene.mstatusGroup->clear();
  scene.mstatusGroup->add<MercenaryStatus>(scene, std::move(sheet));
}

}  // namespace tulvex::guild
