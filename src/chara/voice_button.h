#pragma once

#include "platform/node.h"

namespace tulvex {
class App;
}

namespace tulvex::chara {

/// The button at the top left of a hero's status tab: each tap plays one of that voice's lines.
void makeVoiceButton(Parent parent, App& app, int voiceId);

}  // namespace tulvex::chara
