#pragma once

#include "platform/text_field.h"
#include "scenes/mode_guild/widgets.h"

namespace tulvex::guild {

// The controls with which a guild is founded and changed.

/// A field that lets go of the keyboard on the return key.
Ref<TextField> addTextField(Parent parent, Box box);

/// A grey box with a text, over which a tap opens a field until the return key.
class TextBox : public Group {
 public:
  TextBox(Group& parent, Box box, double fontSize, std::string text = "");

  const std::string& text() const { return text_; }

 private:
  void edit();

  Box box_;
  std::string text_;
  Ref<Text> label_;
  Ref<TextField> field_;
};

/// A guild's icon, with the button that opens the picker to its right.
class IconChoice : public Group {
 public:
  IconChoice(Group& parent, GuildScene& scene, Point at, const std::string& logo);

  const std::string& logo() const { return logo_; }

 private:
  void choose(const std::string& logo);
  void iconSelectView(GuildScene& scene);

  Point at_;
  std::string logo_;
  Ref<Image> est_icon;
};

/// Whether a description is short enough; if not, the player is told.
bool manifestFits(const GuildScene& scene, std::string_view manifest);

}  // namespace tulvex::guild
