// The home status: which facilities are open, and what greets the player.
#include <nlohmann/json.hpp>

#include "devserver/facilities.h"
#include "devserver/features/pages.h"
#include "devserver/registry.h"

namespace tulvex::dev {
namespace {

// Builds the reply to the client's request for the home page. homeStatus assembles a default
// status from the account, with the marks for mail, arena, gacha and login at 0, and addHome then
// passes it to the registered amenders, which can raise those marks. They run last so that the
// defaults cannot overwrite what they set.
constexpr int kNone = -1;

constexpr std::array kTips{"スタミナは6分ごとに1回復します。", "装備を6つそろえると、仲間のグレードを上げられます。",
                           "必殺技はゲージが満タンになったらタップで発動！",
                           "街は左右にドラッグできます。探検してみましょう。",
                           "デイリーミッションは毎朝5時に更新されます。"};

Json flag(bool set) { return {{"flag", set ? 1 : 0}}; }

Json facilities(const Account& player) {
  Json list{{"campaign", flag(true)}, {"mail", flag(true)}, {"rareshop", flag(false)}};
  for (const FacilityGate& gate : kFacilityGates) {
    // The reference points into the list, so the opening condition added below lands in the stored
    // entry.
    Json& entry = list[std::string(gate.name)] = flag(gate.admits(player));
    if (gate.level > 0) {
      entry["lv"] = gate.level;
    } else {
      entry["campState"] = gate.stage;
    }
  }
  return list;
}

Json banners(const Json& list) {
  const auto banner = [](const std::string& picture, const char* link) {
    return Json{{"img", "image/document/banner/" + picture + ".png"}, {"link", link}, {"post", ""}};
  };
  Json strip = Json::array({banner("campaign", "mode_map"), banner("diamond", "dia")});
  // The list is const, so this lookup cannot add the key: kFacilityGates has to hold a gate named
  // gacha.
  if (list["gacha"]["flag"] == 1) strip.push_back(banner("gacha", "mode_gacha"));
  return strip;
}

Json homeStatus(Call& call) {
  const Account& player = call.player();
  Json status{{"list", facilities(player)}, {"news", {{"id", kNone}}}, {"tips", kTips}};
  for (const char* mark : {"mail", "arena", "gacha", "login"}) status[mark] = flag(false);
  status["enquete"] = {{"id", answeredQuestionnaire(call.world, player) ? kNone : 1}, {"title", "一番の楽しみは？"}};
  // Reads the finished list, so the facilities have to be in the status first.
  status["banner"] = banners(status["list"]);
  return status;
}

}  // namespace

void addHome(Registry& registry) {
  registry.on("home.php", "t@check", [&registry](Call& call) {
    Json status = homeStatus(call);
    for (const auto& amend : registry.homeAmenders()) amend(call, status);
    return Reply(status);
  });
}

}  // namespace tulvex::dev
