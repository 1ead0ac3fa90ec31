#pragma once

#include "platform/drawables.h"
#include "platform/keyboard.h"

namespace tulvex {

/// `Submitted` is the return key. It leaves the focus where it is: call `stage().keyboard.hide()` to drop it.
enum class EditPhase { Began, Editing, Submitted, Ended };

struct TextFieldOptions {
  Box box;  ///< In the parent. The field's x and y are then its centre.
  std::string text;
  std::string placeholder;
  double size = 16;
  Color color{80, 0, 0};
  bool multiLine = false;  ///< Wraps its text, and keeps pasted line breaks.
};

/// A box to type in: `parent->add<TextField>(TextFieldOptions{.box = {50, 160, 220, 32}})`. A tap gives it the focus.
class TextField : public Group {
 public:
  TextField(Group& parent, TextFieldOptions options);

  /// May remove the field. A removed field reports nothing more.
  std::function<void(EditPhase)> onInput;

  /// Valid UTF-8, without what the input method has not yet committed.
  const std::string& text() const { return text_; }
  void setText(const std::string& text);
  void focus();
  bool focused() const;
  /// On the screen, for the input method's own window.
  Box caretBounds() const { return caret_->contentBounds(); }

  Box localBounds() const override { return Box::around({}, {options_.box.width, options_.box.height}); }

 private:
  friend class Keyboard;

  void removed() override { onInput = nullptr; }
  void focusChanged(EditPhase phase);
  void enter(const std::string& text);
  void compose(const std::string& text);
  void press(EditKey key);
  void erase(size_t from, size_t to);
  void report(EditPhase phase);
  size_t indexOnLine(int linesDown) const;
  Box inner() const;
  void refresh();
  void underlineComposition();

  TextFieldOptions options_;
  std::string text_, composition_;
  size_t cursor_ = 0;
  Ref<Shape> frame_, caret_;
  Ref<Group> sheet_, underline_;
  Ref<Text> label_;
  Job blink_;
};

}  // namespace tulvex
