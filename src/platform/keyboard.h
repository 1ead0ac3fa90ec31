#pragma once

#include <string>

#include "platform/node.h"

namespace tulvex {

class TextField;

enum class EditKey { Backspace, Delete, Left, Right, Up, Down, Home, End, Return };

/// Brings typing to the one text field that has the focus. Without such a field, typing is lost.
class Keyboard {
 public:
  /// Null when no field has the focus.
  TextField* field() const;
  void focus(TextField& field);
  /// Takes the focus away.
  void hide();

  /// Enters typed or pasted text at the caret.
  void type(const std::string& text);
  /// Shows what the input method has not yet committed.
  void compose(const std::string& text);
  void press(EditKey key);

 private:
  Ref<Group> field_;
};

}  // namespace tulvex
