/*
 * Drives a text field through simulated touches and keys, then checks its text, caret and reported
 * phases. Typing reaches only a focused field, so the tests tap it or call focus() first.
 */
#include "platform/text_field.h"

#include <gmock/gmock.h>

#include "platform/stage.h"

namespace tulvex {
namespace {

class Typing : public testing::Test {
 protected:
  Stage stage;
  Keyboard& keyboard = stage.keyboard;
  Ref<TextField> field = stage.content->add<TextField>(TextFieldOptions{.box = {50, 160, 220, 32}});
};

TEST_F(Typing, EditsByWholeCharactersAndKeepsCompositionOutOfTheText) {
  keyboard.type("lost");
  stage.input.press({60, 170});
  stage.input.release({60, 170});
  // The newline is not kept. Left puts the caret between 者 and あ, so Backspace takes 者.
  keyboard.type("勇者\nあ");
  keyboard.press(EditKey::Left);
  keyboard.press(EditKey::Backspace);
  keyboard.compose("き");
  // Takes the unfinished き, not the 勇 before it.
  keyboard.press(EditKey::Backspace);
  EXPECT_EQ(field->text(), "勇あ");
  // \xE3 starts a three-byte UTF-8 character that never completes, so it becomes one U+FFFD.
  keyboard.type("気\xE3");
  keyboard.press(EditKey::Delete);
  EXPECT_EQ(field->text(), "勇気\uFFFD");
  keyboard.press(EditKey::Home);
  keyboard.type("x");
  keyboard.press(EditKey::End);
  keyboard.type("y");
  EXPECT_EQ(field->text(), "x勇気\uFFFDy");
}

TEST_F(Typing, TheCaretStaysInViewInALongText) {
  field->focus();
  keyboard.type(std::string(200, 'w'));
  EXPECT_TRUE(field->contentBounds().contains(field->caretBounds().center()));
  keyboard.press(EditKey::Home);
  EXPECT_NEAR(field->caretBounds().x, 55, 2);
}

TEST_F(Typing, ReportsItsPhasesAndMayBeRemovedByItsListener) {
  using enum EditPhase;
  std::vector<EditPhase> phases;
  field->onInput = [&](EditPhase phase) {
    phases.push_back(phase);
    // The field goes while its own callback runs; no Ended follows, and the later "b" reaches
    // nobody.
    if (phase == Submitted) del(field);
  };
  field->focus();
  keyboard.hide();
  field->focus();
  keyboard.type("a");
  keyboard.press(EditKey::Return);
  stage.step();
  keyboard.type("b");
  EXPECT_THAT(phases, testing::ElementsAre(Began, Ended, Began, Editing, Submitted));
  EXPECT_EQ(keyboard.field(), nullptr);
}

}  // namespace
}  // namespace tulvex
