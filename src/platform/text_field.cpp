/*
 * Edits UTF-8 text in a box that scrolls to keep the caret in view. Typed text arrives through
 * enter(), keys through press(), and the input method's unfinished text through compose(), which
 * keeps it apart from text_ until it is entered. Cursor positions are byte offsets that must lie
 * between characters. Changes end in refresh(), which rebuilds label, caret, underline and scroll
 * position from the state; edits get there through report(), which then tells the listener.
 */
#include "platform/text_field.h"

#include <glib.h>

#include <algorithm>

#include "platform/clip.h"
#include "platform/owned.h"
#include "platform/stage.h"

namespace tulvex {
namespace {

constexpr double kPadding = 5;
constexpr double kBlinkMs = 530;
/// Far more than any form takes; it keeps a stray paste from stalling the frame.
constexpr size_t kMaxBytes = 4096;
constexpr Color kBorder{150, 150, 155};
constexpr Color kAccent{30, 120, 235};
constexpr Color kPlaceholder{165, 165, 170};

// In UTF-8 the bytes of a character after its first have the form 10xxxxxx.
bool continues(const std::string& text, size_t index) { return index < text.size() && (text[index] & 0xC0) == 0x80; }

// In "aあ", 1 + 3 bytes long, this goes from 4 to 1 and behind() from 1 to 4. At the ends of the
// text both stay put.
size_t before(const std::string& text, size_t index) {
  while (index > 0 && continues(text, --index)) continue;
  return index;
}

size_t behind(const std::string& text, size_t index) {
  while (index < text.size() && continues(text, ++index)) continue;
  return index;
}

std::string acceptable(const std::string& text, bool multiLine, size_t room) {
  const Owned<char, g_free> valid(g_utf8_make_valid(text.c_str(), -1));
  std::string result = valid.get();
  // Bytes of longer characters are all 0x80 or above, so only control characters go, tabs
  // included.
  std::erase_if(result, [&](unsigned char byte) { return byte < ' ' && !(multiLine && byte == '\n'); });
  // Cuts between characters: with room for 4 bytes, "ああ" keeps 3. Starting at room + 1 lets a
  // character that ends exactly at the limit stay.
  if (result.size() > room) result.resize(before(result, room + 1));
  return result;
}

}  // namespace

TextField::TextField(Group& parent, TextFieldOptions options) : Group(parent), options_(std::move(options)) {
  x = options_.box.center().x;
  y = options_.box.center().y;
  const Box box = localBounds();
  frame_ = newRoundedRect(this, box.x, box.y, box.width, box.height, 4);
  frame_->strokeWidth = 1;
  auto window = addGroup();
  window->mask = clipTo({box.x + 2, box.y + 2, box.width - 4, box.height - 4});
  sheet_ = window->addGroup().at(inner().x, inner().y);
  label_ = sheet_->add<Text>(TextSpec{"", options_.size, options_.multiLine ? inner().width : 0}).anchored(0, 0);
  underline_ = sheet_->addGroup();
  caret_ = newRect(sheet_, 0, 0, 1.5, options_.size * 1.1, kAccent);
  // Comes after the parts are made, as refresh() uses all of them.
  setText(options_.text);

  blockTouches();
  onTapAt([this](Point p) {
    // The first tap only focuses. An empty field is left out because its label shows the
    // placeholder, whose positions mean nothing in text_.
    if (focused() && composition_.empty() && !text_.empty()) {
      cursor_ = stage().fonts.indexAt(label_->spec(), sheet_->contentToLocal(p));
      refresh();
    }
    focus();
    return true;
  });
}

void TextField::setText(const std::string& text) {
  text_ = acceptable(text, options_.multiLine, kMaxBytes);
  composition_.clear();
  cursor_ = text_.size();
  refresh();
}

void TextField::focus() { stage().keyboard.focus(*this); }
bool TextField::focused() const { return stage().keyboard.field() == this; }

void TextField::focusChanged(EditPhase phase) {
  composition_.clear();
  report(phase);
}

void TextField::enter(const std::string& text) {
  // The subtraction cannot wrap, as setText() and this method hold the text to kMaxBytes.
  const std::string added = acceptable(text, options_.multiLine, kMaxBytes - text_.size());
  text_.insert(cursor_, added);
  cursor_ += added.size();
  composition_.clear();
  report(EditPhase::Editing);
}

void TextField::compose(const std::string& text) {
  composition_ = acceptable(text, false, kMaxBytes);
  refresh();
}

void TextField::press(EditKey key) {
  if (!composition_.empty()) return;  // The input method has the keys meanwhile.
  switch (key) {
    case EditKey::Backspace: return erase(before(text_, cursor_), cursor_);
    case EditKey::Delete: return erase(cursor_, behind(text_, cursor_));
    // Return submits in a multi-line field too; line breaks come in with entered text.
    case EditKey::Return: return report(EditPhase::Submitted);
    case EditKey::Left: cursor_ = before(text_, cursor_); break;
    case EditKey::Right: cursor_ = behind(text_, cursor_); break;
    case EditKey::Up: cursor_ = indexOnLine(-1); break;
    case EditKey::Down: cursor_ = indexOnLine(1); break;
    case EditKey::Home: cursor_ = 0; break;
    case EditKey::End: cursor_ = text_.size(); break;
  }
  refresh();
}

void TextField::erase(size_t from, size_t to) {
  // So Backspace at the start and Delete at the end report no edit.
  if (from == to) return;
  text_.erase(from, to - from);
  cursor_ = from;
  report(EditPhase::Editing);
}

void TextField::report(EditPhase phase) {
  refresh();
  // Calls a copy, so that the listener may replace onInput while it runs.
  if (const auto listener = onInput) listener(phase);
}

// Aims from the caret's centre one line height up or down and takes the text position found there.
size_t TextField::indexOnLine(int linesDown) const {
  const Point target{caret_->x, caret_->y + linesDown * options_.size * kLineHeight};
  return text_.empty() ? 0 : stage().fonts.indexAt(label_->spec(), target);
}

Box TextField::inner() const {
  const Box box = localBounds();
  // On a single line the 0 lets the line height win below, which centres the line in the box.
  const double height = options_.multiLine ? box.height - kPadding : 0;
  return Box::around({}, {box.width - 2 * kPadding, std::max(height, options_.size * kLineHeight)});
}

void TextField::refresh() {
  const std::string shown = std::string(text_).insert(cursor_, composition_);
  label_->setText(shown.empty() ? options_.placeholder : shown);
  label_->fill = shown.empty() ? kPlaceholder : options_.color;
  frame_->stroke = focused() ? kAccent : kBorder;
  underlineComposition();

  const Box caret = stage().fonts.caret(label_->spec(), cursor_ + composition_.size());
  caret_.at(caret.center())->isVisible = focused();
  // Starting the blinking anew keeps the caret visible for a full interval after each change.
  blink_.cancel();
  if (focused()) blink_ = every(kBlinkMs, [this] { caret_->isVisible = !caret_->isVisible; });

  // Scrolls as little as keeps the caret in view, and never past the end of the text.
  const Box view = inner();
  // With room for 100 and a length of 200, a caret at 130 moves the offset from 0 to 30; back at
  // 20, it becomes 20. Text shorter than the room stays at 0.
  const auto follow = [](double offset, double start, double end, double length, double room) {
    return std::max(0.0, std::min({std::max(offset, end - room), start, length - room}));
  };
  sheet_->x = view.x - follow(view.x - sheet_->x, caret.x, caret.x, label_->width(), view.width);
  sheet_->y = view.y - follow(view.y - sheet_->y, caret.y, caret.bottom(), label_->height(), view.height);
}

void TextField::underlineComposition() {
  underline_->clear();
  if (composition_.empty()) return;
  const Box start = stage().fonts.caret(label_->spec(), cursor_);
  const Box end = stage().fonts.caret(label_->spec(), cursor_ + composition_.size());
  for (Box line = start; line.y < end.center().y; line = {0, line.bottom(), 0, line.height}) {
    const double right = line.bottom() > end.center().y ? end.x : label_->width();
    newRect(underline_, line.x, line.bottom() - 1.5, right - line.x, 1, options_.color);
  }
}

}  // namespace tulvex
