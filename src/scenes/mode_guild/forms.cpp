/*
 * Provides the input controls shared by the guild's forms: a plain text field, a text box that is
 * edited by tapping, and an icon with its picker. Each control keeps its current value, and the
 * form reads it through text() or logo() when its own button is pressed. The picker is drawn into
 * the scene's popup layer and hands the chosen name back to the control that opened it.
 */
#include "scenes/mode_guild/forms.h"

#include <algorithm>
#include <filesystem>

#include "core/text.h"

namespace tulvex::guild {
namespace {

// The notice in manifestFits spells out the same number, so the two have to change together.
constexpr int kLongestManifest = 50;
// Boxes higher than this get a multi-line field: 32 is still one line, 64 is not.
constexpr double kOneLine = 32;

std::vector<std::string> iconNames(const Files& files) {
  std::vector<std::string> names;
  std::error_code missing;  // Then there are none.
  for (const auto& file :
       std::filesystem::directory_iterator(files.documentPath("image/document/skill_thum"), missing)) {
    // A name holding the query's separators could not be sent as a guild's icon.
    const std::string name = file.path().stem();
    if (file.path().extension() == ".png" && name.find_first_of("&@") == std::string::npos) names.push_back(name);
  }
  // The directory is iterated in no specified order; sorting keeps the icons in the same places
  // each time.
  std::ranges::sort(names);
  return names;
}

}  // namespace

Ref<TextField> addTextField(Parent parent, Box box) {
  auto field = parent->add<TextField>(TextFieldOptions{.box = box});
  field->onInput = [&stage = parent->stage()](EditPhase phase) {
    if (phase == EditPhase::Submitted) stage.keyboard.hide();
  };
  return field;
}

TextBox::TextBox(Group& parent, Box box, double fontSize, std::string text)
    : Group(parent), box_(box), text_(std::move(text)) {
  newRect(this, box.x, box.y, box.width, box.height, {120, 120, 120})->onTap([this] { edit(); });
  const auto sheet = addGroup();
  clipTo(sheet, box);
  // Centred in the box and 20 narrower, which leaves 10 on either side. The sheet cuts off what is
  // too long.
  label_ = drawText(sheet, text_, {.size = fontSize, .boxWidth = box.width - 20}).at(box.center());
}

void TextBox::edit() {
  field_ = add<TextField>(TextFieldOptions{.box = box_, .text = text_, .multiLine = box_.height > kOneLine});
  field_->onInput = [this](EditPhase phase) {
    // Taken over at each input event, not just on the return key, so text() is current even while
    // the field is still open. The label follows only at the end.
    text_ = field_->text();
    if (phase != EditPhase::Submitted) return;
    stage().keyboard.hide();
    del(field_);
    label_->setText(text_);
  };
  field_->focus();
}

IconChoice::IconChoice(Group& parent, GuildScene& scene, Point at, const std::string& logo) : Group(parent), at_(at) {
  choose(logo);
  addButton(scene.app.ui, this, "102x60", {at.x + 70, at.y}, "変更", {}, [this, &scene] { iconSelectView(scene); });
}

// Changes name and picture together, so logo() agrees with what is shown.
void IconChoice::choose(const std::string& logo) {
  logo_ = logo;
  del(est_icon);
  est_icon = drawLogo(this, logo).at(at_);
}

void IconChoice::iconSelectView(GuildScene& scene) {
  constexpr int kColumns = 4, kRowsInView = 4;
  constexpr double kPitch = 60;
  Parent popup = scene.popupGroup;
  openPopup(popup);
  setImage(popup, "image/ui/guild/iconset.png", 160, 220)->blockInput();
  const auto names = iconNames(scene.app.files);
  // Rounds up: 8 names need (8 + 3) / 4 = 2 rows, 9 names need 3.
  const auto rows = (std::ssize(names) + kColumns - 1) / kColumns;
  const auto list = addList(popup, Box::around({160, 220}, {250, 280}), (rows - kRowsInView) * kPitch - 30);
  for (int i = 0; const std::string& name : names) {
    // The row must be read before i moves on. For i = 5 this gives row 1 and column 1, placed at
    // 130, 177.
    const int row = i / kColumns, column = i++ % kColumns;
    onClick(scene.app.ui, drawLogo(list, name, 55).at(70 + column * kPitch, 117 + row * kPitch),
            ifLive([this, name, close = closer(popup)] {
              choose(name);
              close();
            }));
  }
}

bool manifestFits(const GuildScene& scene, std::string_view manifest) {
  const bool fits = utf8len(manifest) <= kLongestManifest;
  if (!fits) scene.notice("ギルド説明は半角50文字以内で\n入力してください");
  return fits;
}

}  // namespace tulvex::guild
