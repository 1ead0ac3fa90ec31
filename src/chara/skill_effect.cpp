#include "chara/skill_effect.h"

#include <algorithm>

#include "chara/figure.h"
#include "ui/clip.h"

namespace tulvex::chara {

/// One sprite of an effect: a still or a flip-book that stands on the track's origin.
class EffectTrack : public Group {
 public:
  EffectTrack(Group& parent, const std::string& folder) : Group(parent), folder_(folder) {}

  /// Takes on the state; `credit` is the time that this frame gives a flip-book.
  void show(const TrackState& state, double credit) {
    applyProperties(*this, state.place);
    if (!state.baseImg) return;
    if (state.AnimMin == state.AnimMax) return AutoAnimStop(state);
    if (book_) autoPlayAnim(credit);
    if (!book_ || book_->AnimMin != state.AnimMin || book_->AnimMax != state.AnimMax) AutoAnimStart(state, credit);
    if (state.AnimSpd && *state.AnimSpd != book_->AnimSpd) book_->speed = *state.AnimSpd;
  }

 private:
  /// The running flip-book and the values that it was started with.
  struct Book {
    int AnimMin, AnimMax;
    double AnimSpd, speed;
    double speedCount = 0;
    int frame = 0;
  };

  void AutoAnimStart(const TrackState& state, double credit) {
    std::vector<std::string> paths;
    const int direction = state.AnimMin > state.AnimMax ? -1 : 1;
    for (int number = state.AnimMin; number != state.AnimMax + direction; number += direction) {
      paths.push_back(numberedPicture(folder_ + *state.baseImg, number));
    }
    replaceClip(paths, 1 / motionSizeImgMaster);
    still_.clear();
    const double period = state.AnimSpd.value_or(0);
    book_ = Book{state.AnimMin, state.AnimMax, period, period};
    autoPlayAnim(credit);
  }

  void autoPlayAnim(double credit) {
    book_->speedCount += credit;
    if (book_->speedCount <= book_->speed) return;
    book_->speedCount -= book_->speed;
    book_->frame = book_->frame % clip_->totalFrames() + 1;
    clip_->stopAtFrame(book_->frame);
  }

  void AutoAnimStop(const TrackState& state) {
    book_.reset();
    const std::string path = numberedPicture(folder_ + *state.baseImg, state.AnimMin);
    if (path == still_) return;
    still_ = path;
    replaceClip({path}, 1);
  }

  void replaceClip(const std::vector<std::string>& paths, double scale) {
    del(clip_);
    clip_ = newAnim(this, paths).scaled(scale);
    clip_->y = -clip_->height() * 0.5 * scale;
  }

  const std::string& folder_;
  Ref<Clip> clip_;
  std::optional<Book> book_;
  std::string still_;
};

namespace {

/// A value that only the later key has grows from its neutral value; one that only the earlier has is held.
TrackState blend(TrackState state, const TrackState& later, double span, double elapsed) {
  const auto toward = [&](double from, double to) { return from + (to - from) / span * elapsed; };
  for (int i = 0; i < kPropertyCount; ++i) {
    const double neutral = i == kXScale || i == kYScale ? 1 : 0;
    if (later.place[i]) state.place[i] = toward(state.place[i].value_or(neutral), *later.place[i]);
  }
  if (state.AnimSpd && later.AnimSpd) state.AnimSpd = toward(*state.AnimSpd, *later.AnimSpd);
  return state;
}

Tracks SkillDataBlend(const Timeline& timeline, int frame) {
  const auto later = timeline.Frame.upper_bound(frame);
  auto [start, tracks] = *std::prev(later);
  if (start == frame || later == timeline.Frame.end()) return tracks;
  for (auto& [id, state] : tracks) {
    if (const auto goal = later->second.find(id); goal != later->second.end()) {
      state = blend(state, goal->second, later->first - start, frame - start);
    }
  }
  return tracks;
}

}  // namespace

SkillEffect::SkillEffect(Group& parent, const Timeline& timeline, Figure* caster)
    : Group(parent), timeline_(timeline), master_(caster) {}

SkillEffect::~SkillEffect() = default;

// The figure and its effects hold handles to each other; one side has to let go for both to be freed.
void SkillEffect::removed() { master_ = nullptr; }

void SkillEffect::step() {
  if (!live() || !motionPlayFlag || ++motionFrame_ < 1) return;
  motionFrame_ -= stepsPerMotionFrame;
  if (!master_) return SkillPlayAnim(1);
  const auto& figure = static_cast<const Figure&>(*master_);
  if (figure.frame() > 1) SkillPlayAnim(figure.pace());
}

void SkillEffect::SkillPlayAnim(double pace) {
  const int last = timeline_.length();
  if (selectframe() < last) selectframeOr_ += pace;
  if (selectframe() <= last) SkillView(pace);
  if (selectframe() >= last && !keptAlive()) remove();
}

void SkillEffect::SkillView(double pace) {
  const bool onKey = timeline_.Frame.contains(selectframe());
  std::map<int, Ref<EffectTrack>> shown;
  for (const auto& [id, state] : SkillDataBlend(timeline_, selectframe())) {
    const bool held = state.movFlag && !onKey;
    if (held ? !timeline_.isPlay || !tracks_.contains(id) : state.delFlag) continue;
    if (!tracks_.contains(id)) {
      shown[id] = SkillViewOne(state, pace);
      continue;
    }
    shown[id] = tracks_.extract(id).mapped();
    if (!held) shown[id]->show(state, masterAnimSpeed * pace);
  }
  for (auto& [id, track] : tracks_) del(track);
  tracks_ = std::move(shown);
}

/// A track that comes on show is drawn above those already there.
Ref<EffectTrack> SkillEffect::SkillViewOne(const TrackState& state, double pace) {
  const auto track = add<EffectTrack>(timeline_.folder);
  track->show(state, masterAnimSpeed * pace);
  return track;
}

bool SkillEffect::keptAlive() const {
  return std::ranges::any_of(timeline_.moveList, [this](int id) { return tracks_.contains(id); });
}

}  // namespace tulvex::chara
