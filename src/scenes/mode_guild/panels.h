#pragma once

#include "app/local_rows.h"
#include "scenes/mode_guild/guild_scene.h"

namespace tulvex::guild {

// Each empties its layer and draws itself anew.

// For a player without a guild.
void makeGuildFront(GuildScene& scene);
void makeJoinList(GuildScene& scene);
void makeEstablishView(GuildScene& scene);

// For members.
void makeGuildHome(GuildScene& scene, const api::GuildDetail& guild);
void makeMercenaryView(GuildScene& scene);
void mercenaryStatusView(GuildScene& scene, const HeroRow& hero, const std::string& ownerName);
void makeBoardView(GuildScene& scene);
/// The home does not offer it yet.
void makeDefenseView(GuildScene& scene);

// For officers.
void adminMenuPopup(GuildScene& scene, const api::GuildSummary& guild);
void manifestEditView(GuildScene& scene, const std::string& manifest);
void makeSettingView(GuildScene& scene, const api::GuildSummary& guild);
void disbandPopup(GuildScene& scene);

}  // namespace tulvex::guild
