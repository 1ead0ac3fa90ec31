#pragma once

#include <string>
#include <vector>

#include "platform/drawables.h"
#include "ui/ui.h"

namespace tulvex {

/// Makes any node a button: it swells while pressed, and a tap clicks, bounces it and runs the action 90 ms later.
/// Only one button in the app bounces at a time.
void Push(Ui& ui, const Ref<Node>& node, Action onPush);
/// A plain tap with the click sound and no bounce.
void onClick(Ui& ui, const Ref<Node>& node, Action action);

/// The round close button with a plain tap, centred at (x, y).
Ref<Image> makeCloseButton(Ui& ui, Parent parent, double x, double y, Action onClose);

struct ButtonStyle {
  double fontSize = 12;
  double xScale = 0.55;  ///< Of the picture; the label keeps its size.
  double yScale = xScale;
  Color color = kWhite;
};

/// A picture with a label on it. Greying it changes only its look.
class GeneralButton : public Group {
 public:
  GeneralButton(Group& parent, const std::string& image, std::string_view text, const ButtonStyle& style);

  Ref<Image> picture;
  Ref<Text> label;

  void changeEffect() { picture->effect = Effect::grayscale(); }
  void cancelEffect() { picture->effect = {}; }
  void setGreyed(bool greyed) { greyed ? changeEffect() : cancelEffect(); }
};

/// Centred at (x, y). The caller attaches the listener.
Ref<GeneralButton> makeGeneralButton(Parent parent, const std::string& image, double x, double y,
                                     std::string_view label, const ButtonStyle& style = {});

/// Makes a row of tabs or sort buttons: the selected one is greyed, and a tap on any clicks and selects it.
void makeTabRow(Ui& ui, const std::vector<Ref<GeneralButton>>& tabs, int selected, std::function<void(int)> onSelect);

}  // namespace tulvex
