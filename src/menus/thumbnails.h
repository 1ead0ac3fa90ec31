#pragma once

#include <optional>

#include "platform/drawables.h"

namespace tulvex {

class App;

/// A square picture of an item, a dragon soul, a hero or an enemy in its frame: 50 points wide, around its origin.
class Thumbnail : public Group {
 public:
  Thumbnail(Group& parent, bool isHero) : Group(parent), isHero_(isHero) {}

  Ref<Image> picture, frame, back;  ///< Not every kind has the last two.
  Ref<Text> popup;                  ///< The label, while a press shows it.

  /// For what is not owned or not available: greys an item, and leaves a hero a silhouette.
  void changeEffect();

 private:
  bool isHero_;
};

/// How to show an item. Without a rank, the master's colour or the owned soul's level gives it.
struct ItemLook {
  std::optional<int> rank;
  std::optional<int> qty;
  bool withQty = false;  ///< Shows the owned count, when neither rank nor count is given.
  bool withPopup = false;
  int stars = 0;  ///< The improvement level.
};

Ref<Thumbnail> makeItemThum(Parent parent, const App& app, int no, ItemLook look = {});

/// What stands on a hero's thumbnail.
struct HeroBadge {
  std::optional<int> lv;
  int rank = 0;
  int color = 1;
  int type = 0;  ///< The attribute; 0 shows no mark.
};

/// Without a badge it shows the player's own hero of that number, or a plain frame for one that is not owned.
Ref<Thumbnail> makeHeroThum(Parent parent, const App& app, int no, std::optional<HeroBadge> badge = {},
                            bool withPopup = false);

/// The attribute for a badge, from the masters.
int attributeOf(const App& app, int heroNo);

}  // namespace tulvex
