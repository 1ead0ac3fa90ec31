#pragma once

#include "platform/drawables.h"

namespace tulvex {

// Endless loops. They end with their node, or when its tweens are cancelled.

/// Tweens to the target, jumps back, and again: a spin is `{.time = 1500, .rotation = 360}`.
void repeatMotion(const Ref<Node>& node, const Tween& target);
/// Tweens to the target and back, `time` each way: a pulse or a bob.
void repeatMotionB(const Ref<Node>& node, const Tween& target);
/// Brightens and dims.
void flashing(const Ref<Drawable>& node);

/// Tweens the node and removes it at the end, before `onComplete`.
void tweenAway(const Ref<Node>& node, Tween tween);

}  // namespace tulvex
