/*
 * Builds the parts that the guild's panels share: buttons, tabs, windows, popups, lists and player
 * rows. Panels and popups are drawn into a layer that is emptied first, and closing one means
 * hiding the keyboard and emptying that layer again. What is drawn first lies lowest, so the dark
 * sheet comes before the window and the window before its contents.
 */
#include "scenes/mode_guild/widgets.h"

#include "menus/avatar.h"
#include "menus/popups.h"

namespace tulvex::guild {

Action closer(Parent layer) {
  // A bare pointer: the action does not keep the layer alive and must not run once the layer is
  // gone.
  return [group = &*layer] {
    group->stage().keyboard.hide();
    // Has to stay last, since clearing may destroy the very node that keeps this action and its
    // captures.
    group->clear();
  };
}

Ref<GeneralButton> addButton(Ui& ui, Parent parent, std::string_view picture, Point at, std::string_view label,
                             const ButtonStyle& style, Action action) {
  auto button =
      makeGeneralButton(parent, fmt::format("image/ui/general/button_{}.png", picture), at.x, at.y, label, style);
  // Tested before the action is moved into the listener below. A grey button gets no listener at
  // all.
  button->setGreyed(!action);
  if (!action) return button;
  onClick(ui, button, [&ui, action = std::move(action)] {
    ui.stage.keyboard.hide();
    action();
  });
  return button;
}

// `labels` needs at least one entry, because the first tab is marked without a check.
void addTabs(Ui& ui, Parent parent, double y, const std::vector<const char*>& labels, double fontSize,
             const std::function<void(int)>& onSelect) {
  std::vector<GeneralButton*> tabs;  // They go together, and with their listeners.
  // Centres lie 95 apart from x 65, so three tabs stand at 65, 160 and 255.
  for (double x = 65; const char* label : labels) {
    tabs.push_back(&*makeGeneralButton(parent, "image/ui/general/button_162x60.png", x, y, label, {fontSize}));
    x += 95;
  }
  tabs.front()->changeEffect();
  // Each listener holds its own copy of the captures, so the current index is shared through a
  // pointer; a plain int would go stale in the other tabs.
  const auto current = std::make_shared<int>(0);
  for (int index = 0; index < std::ssize(tabs); ++index) {
    tabs[index]->onTap([&ui, tabs, current, index, onSelect] {
      if (index == *current) return;
      ui.sound.click();
      ui.stage.keyboard.hide();
      // `exchange` stores the new index and gives the old one. Going from tab 0 to 2, tab 0 loses
      // its effect, then tab 2 gains it.
      tabs[std::exchange(*current, index)]->cancelEffect();
      tabs[index]->changeEffect();
      onSelect(index);
    });
  }
}

void drawPanelWindow(Parent parent, std::string_view title, double width) {
  makeGeneralWindow(parent, 160, 240, width, 360);
  setImage(parent, "image/ui/guild/title.png", 160, 62);
  drawText(parent, title, {16, kYellow, Outline::Full}).at(160, 60);
}

void openPanel(Ui& ui, Parent layer, std::string_view title, double width) {
  layer->clear();
  makeContentShade(layer);
  // Nothing of the home is to be read through the window.
  newRect(layer, 160 - width / 2, 60, width, 360, {30, 32, 52});
  drawPanelWindow(layer, title, width);
  // 10 inside the window's right edge: for a width of 305 the edge is at 312.5 and the button at
  // 302.5.
  makeCloseButton(ui, layer, 150 + width / 2, 66, closer(layer));
}

void openPopup(Parent layer) {
  const Action close = closer(layer);
  // Run once at once, to empty the layer and hide the keyboard, and then kept by the sheet for its
  // tap.
  close();
  makeContentShade(layer)->onTap(close);
}

void confirm(Ui& ui, Parent layer, const std::string& question, const char* label, Action onYes) {
  openPopup(layer);
  makeGeneralWindow(layer, 160, 215, 240, 140, {.bgImage = "image/ui/general/base_4.png"})->blockInput();
  TextStyle style = darkText(12, 200);
  style.align = Align::Center;
  // A question is a line or two; one made long by a name far over the server's length is shrunk into the window.
  constexpr double kQuestionHeight = 76;  // above the divider
  const auto text = drawText(layer, question, style).at(160, 190);
  // One factor for both axes keeps the letters in proportion: a text 95 high is scaled by 76 / 95
  // = 0.8.
  if (text->height() > kQuestionHeight) text->xScale = text->yScale = kQuestionHeight / text->height();
  setImage(layer, "image/ui/general/line.png", 160, 232, 0.45);
  addButton(ui, layer, "120x40", {110, 257}, label, {13.5, 0.7}, std::move(onYes));
  addButton(ui, layer, "120x40", {210, 257}, "キャンセル", {13.5, 0.7}, closer(layer));
}

Ref<Group> addList(Parent parent, Box area, double overflow, std::optional<ScrollBar> bar) {
  return parent->add<ScrollView>(ScrollOptions{.control = area, .height = overflow, .scroll = bar})->content;
}

Ref<Text> drawPlayer(Parent row, const api::PlayerCard& player, Point avatar, double size, double barWidth,
                     double fontSize) {
  constexpr double kLongestName = 25;
  // The bar starts 4 to the right of the avatar. For size 40 at x 50 that is 74, and its middle
  // lies 10 above the avatar's centre.
  const double left = avatar.x + size / 2 + 4, y = avatar.y - size / 2 + 10;
  makeAvatar(row, player.avatar, {.size = size, .lv = player.lv, .vip = player.vip}).at(avatar);
  setImage(row, "image/ui/guild/member_bar.png").stretched(barWidth, 19).leftAt(left, y);
  auto name = flexibleLengthText(row, player.name, {fontSize, kWhite, Outline::Full}, kLongestName).leftAt(left + 6, y);
  // The name starts 6 inside the bar, so 12 off the width leaves the same margin on the right.
  fitWidth(name, barWidth - 12);
  return name;
}

Ref<Image> drawLogo(Parent parent, const std::string& logo, double size) {
  return setImage(parent, fmt::format("image/document/skill_thum/{}.png", logo)).stretched(size, size);
}

}  // namespace tulvex::guild
