/*
 * Builds the button and gives its tap handler a speaker to play from.
 */
#include "chara/voice_button.h"

#include "app/app.h"
#include "chara/library.h"
#include "chara/speaker.h"
#include "ui/toolkit.h"

namespace tulvex::chara {

void makeVoiceButton(Parent parent, App& app, int voiceId) {
  // The handler's copy of this pointer keeps the speaker alive between taps, and with it the
  // channel to stop next.
  const auto speaker = std::make_shared<Speaker>(app.state<Library>().voices(voiceId), app.sound, app.platform.random);
  const auto button = parent->addGroup().at(50, 58);
  setImage(button, "image/ui/general/button_120x40.png", 0, 0, 0.55);
  drawText(button, "ボイス", {.size = 12.5, .outline = Outline::Full});
  button->onTap([speaker] { speaker->sayAnything(); });
}

}  // namespace tulvex::chara
