/*
 * Builds frame clips from numbered pictures and runs them on a sprite, which removes itself when
 * they end.
 */
#include "battle/sprite.h"

namespace tulvex::battle {

Ref<Clip> setFrameAnime(Parent parent, const ClipSpec& spec) {
  std::vector<std::string> paths = numberedPictures(spec.prefix, spec.first, spec.last);
  if (spec.first == 0) paths.front() = spec.prefix + ".png";
  Ref<Clip> clip = newAnim(parent, paths);
  clip->fps = spec.fps;
  clip->loop = spec.loop;
  clip->frame = 0;
  return clip;
}

Clip& Sprite::addClip(const ClipSpec& spec) { return *clips_.emplace_back(setFrameAnime(this, spec)); }

void Sprite::tick() {
  for (const Ref<Clip>& clip : clips_) clip->simpleAnimationFunc();
  if (empty()) remove();
}

void Sprite::play(StepTweens& tweens) {
  // The first clip to play out removes the whole sprite. A clip set before a special's hold waits;
  // one set during it runs on.
  for (const Ref<Clip>& clip : clips_) tweens.trAnimFunc(*clip, Hold::IfRunning, [this] { remove(); });
}

}  // namespace tulvex::battle
