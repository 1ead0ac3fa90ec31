#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <string>

namespace tulvex {

using Action = std::function<void()>;

enum class Ease {
  Linear,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InQuart,
  OutQuart,
  InOutQuart,
  InQuint,
  OutQuint,
  InOutQuint,
  InSine,
  OutSine,
  InOutSine,
  InExpo,
  OutExpo,
  InOutExpo,
  InCirc,
  OutCirc,
  InOutCirc,
  InBack,
  OutBack,
  InOutBack,
  InElastic,
  OutElastic,
  InOutElastic,
  InBounce,
  OutBounce,
  InOutBounce,
};

/// The share of the way covered at share `t` of the time.
double eased(Ease ease, double t);
/// An easing by its name: "linear", "inQuad", "outQuad", "inOutQuad" and so on, also after "easing.".
std::optional<Ease> easeNamed(std::string_view name);

/// What a tween changes and how. Times are in milliseconds; properties left out stay as they are.
struct Tween {
  double time = 500;
  double delay = 0;
  std::optional<double> x, y;
  std::optional<double> scale;  ///< Both scales at once.
  std::optional<double> xScale, yScale, rotation, alpha;
  Ease ease = Ease::Linear;
  std::string tag;
  std::function<void(double)> onUpdate;  ///< Given the eased progress; drives anything else, such as a fill effect.
  Action onComplete;
};

struct Task;

/// A handle to a running tween, timer or frame listener. Dropping the handle does not end it.
class Job {
 public:
  Job() = default;
  explicit Job(const std::shared_ptr<Task>& task) : task_(task) {}

  bool active() const;
  void cancel() const;
  void pause() const;
  void resume() const;

 private:
  std::weak_ptr<Task> task_;
};

}  // namespace tulvex
