/*
 * Keeps the focused text field in one handle, passes typing on to it, and tells fields when they
 * gain or lose the focus.
 */
#include "platform/keyboard.h"

#include "platform/text_field.h"

namespace tulvex {

TextField* Keyboard::field() const { return field_ ? static_cast<TextField*>(&*field_) : nullptr; }

void Keyboard::focus(TextField& target) {
  if (field() == &target) return;
  hide();
  field_ = &target;
  if (field_) target.focusChanged(EditPhase::Began);
}

void Keyboard::hide() {
  TextField* left = field();
  // Kept aside, so that the handle is already clear when the field hears of its end.
  field_ = nullptr;
  if (left) left->focusChanged(EditPhase::Ended);
}

void Keyboard::type(const std::string& text) {
  if (field_) field()->enter(text);
}

void Keyboard::compose(const std::string& text) {
  if (field_) field()->compose(text);
}

void Keyboard::press(EditKey key) {
  if (field_) field()->press(key);
}

}  // namespace tulvex
