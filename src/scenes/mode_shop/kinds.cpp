/*
 * Gives each shop type the settings that the shop screen runs on. The values are matched by
 * position, so their order must follow the fields of ShopRules. An endpoint with a second string
 * makes a shop that is paid in that coin; "rare" and the fallback have none, so their wares cost
 * gold or gems.
 */
#include "scenes/mode_shop/kinds.h"

namespace tulvex::shop {

ShopRules rulesOf(std::string_view shop_type) {
  if (shop_type == "rare") {
    return {{"rareshop.php"},
            "行商人",
            "mode_home",
            "ゴールド",
            "merchant_c",
            "common/blow",
            {"珍しい商品を揃えてるよ…", "何か買ってくかい？"}};
  }
  if (shop_type == "arena") {
    return {{"arena.php", "arenaCoin"},
            "闘技場商店",
            "mode_arena",
            "闘技場コイン",
            "arenashop",
            "touch",
            {"闘技場コインで買い物してくれ", "コインは毎日メールで貰えるぞ"}};
  }
  if (shop_type == "guild") {
    return {{"guild.php", "guildCoin"},      "ギルド商店", "mode_guild", "ギルドコイン", "merchant", "touch",
            {"ギルドコインで買い物してね！"}};
  }
  if (shop_type == "crusade") {
    return {{"crusade_more.php", "crusadeCoin"}, "討伐商店", "mode_crusade", "討伐コイン", "merchant_b", "touch",
            {"討伐コインで買い物してね！"}};
  }
  if (shop_type == "grandArena") {
    return {{"grandArena.php", "grandCoin"},
            "大闘技場商店",
            "mode_grandArena",
            "大闘技場コイン",
            "arenashop",
            "touch",
            {"大闘技場コインで買い物してくれ", "コインは毎時間貰えるぞ"}};
  }
  // An unrecognised type ends here as the ordinary shop instead of failing. The shop scene
  // compares this endpoint's file name before it offers to sell items, so a change must be made in
  // both places.
  return {{"shop.php"},
          "商店",
          "mode_home",
          "ゴールド",
          "merchant_b",
          "touch",
          {"何を買ってくれるの？", "痛いっ！", "操ってあげる…", "私に会いに来たの？", "商品は定期的に入れ替わるんだよ",
           "私のこと…スキ…？", "私より商品を見てね", "あはっ…あははははっ…！", "買うところ…見ててあげる…",
           "いっぱい買い物する人ってステキっ", "もうっ エッチ！", "たくさん買い物したくなーるー……", "どこ見てるの？"}};
}

}  // namespace tulvex::shop
