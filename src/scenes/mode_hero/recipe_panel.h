#pragma once

#include "scenes/mode_hero/hero_scene.h"

namespace tulvex::heroes {

/// The panel under the item card. It shows an item's recipe or else where it drops, and walks down into materials.
class RecipePanel : public Group {
 public:
  /// `onCrafted` runs when the first item itself has been made.
  RecipePanel(Group& parent, HeroScene& scene, int item, Action onCrafted);

 private:
  /// A material as it is shown.
  struct Material {
    Ref<Node> icon;
    Ref<Text> count;
  };

  /// Draws the last item of the trail.
  void show();
  void miniIconView();
  void recipeView(const ItemMaster& item);
  void infoView(const ItemMaster& item);
  /// False when too few are owned.
  bool drawMaterial(const ItemMaster& material, int needed);
  void craft(int item);
  void showCrafting(const api::Crafted& crafted);
  void flyIn(const Material& material, const ItemRow& used);

  HeroScene& scene_;
  App& app_;
  Action onCrafted_;
  std::vector<int> shortcutThum;  ///< The trail from the card's item to the one shown.
  std::map<int, Material> materials_;
  bool crafting_ = false;  ///< The success plays; the panel draws itself again once it is over.
};

}  // namespace tulvex::heroes
