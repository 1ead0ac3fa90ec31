#pragma once

#include <fmt/core.h>

#include "scenes/mode_guild/guild_scene.h"
#include "ui/toolkit.h"

namespace tulvex::guild {

// What the guild's panels are made of.

inline constexpr Color kYellow{255, 255, 0}, kDarkGrey{50, 50, 50}, kDarkRed{139, 0, 0};
inline constexpr const char* kNotYet = "実装をお待ち下さい";

/// For parchment.
constexpr TextStyle darkText(double size, double boxWidth = 0) { return {size, kDarkGrey, Outline::None, boxWidth}; }

/// Empties the layer. It may be kept by a node inside it.
Action closer(Parent layer);

/// A button on "image/ui/general/button_" + `picture`. Without an action it is grey.
Ref<GeneralButton> addButton(Ui& ui, Parent parent, std::string_view picture, Point at, std::string_view label,
                             const ButtonStyle& style, Action action);

/// Tabs side by side, the first of them current. A tap on the current one does nothing.
void addTabs(Ui& ui, Parent parent, double y, const std::vector<const char*>& labels, double fontSize,
             const std::function<void(int)>& onSelect);

/// The large titled window in the middle of the screen.
void drawPanelWindow(Parent parent, std::string_view title, double width = 305);
/// In place of what the layer holds: that window on the dark sheet, with a close button.
void openPanel(Ui& ui, Parent layer, std::string_view title, double width = 305);
/// In place of what the layer holds: the dark sheet, a tap on which closes the popup.
void openPopup(Parent layer);
/// A question with a button for `label` and one that cancels. Closing it after a yes is left to `onYes`.
void confirm(Ui& ui, Parent layer, const std::string& question, const char* label, Action onYes);

/// A masked list that can scroll that far; gives the group for its rows.
Ref<Group> addList(Parent parent, Box area, double overflow, std::optional<ScrollBar> bar = {});
/// The avatar centred at that point, and the name on a bar of that width to its right. Gives the name.
Ref<Text> drawPlayer(Parent row, const api::PlayerCard& player, Point avatar, double size, double barWidth,
                     double fontSize);
Ref<Image> drawLogo(Parent parent, const std::string& logo, double size = 50);

}  // namespace tulvex::guild
