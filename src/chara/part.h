#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "chara/chara_data.h"
#include "platform/drawables.h"

namespace tulvex::chara {

/// Part and flip-book pictures are drawn at their scale divided by this.
inline constexpr double motionSizeImgMaster = 0.7;
/// Flip-books of parts run on platform tweens with this tag, so a battle's pause holds them.
inline constexpr const char* kFlipBookTag = "battle";

/// The node's value of a property.
double& valueOf(Node& node, Property property);
/// Sets the properties that are given.
void applyProperties(Node& node, const Properties& values);

/// A body part on the display. It shows at most one of its numbered pictures, which a key picks or a flip-book cycles.
class Part : public Group {
 public:
  Part(Group& parent, const PartData& data, const std::string& folder);

  const Ref<Image> image;

  /// Obeys a key's record, short of starting its flip-book.
  void select(const PictureRecord& record);
  /// Shows that picture, unless a flip-book runs.
  void selectPicture(int number);
  /// Shows picture 0 without forgetting the selection, unless a flip-book runs.
  void showRestPicture();
  /// Cycles from the selected picture to the last `max`. A running cycle goes on undisturbed.
  void partsAnim();
  bool cycling() const { return cycle_.has_value(); }

 private:
  /// A running flip-book.
  struct Cycle {
    int tranMin, tranMax, tranNow;
    double tranSpd;
    Job tranObj;
  };

  void show(int number);
  void partsAnimCancel();
  void playPartsAnim();
  void armBeat();

  std::vector<std::shared_ptr<const Picture>> mainimg_;
  int m_index_ = 0;
  std::optional<int> max_;
  double spd_ = 0;
  std::optional<Cycle> cycle_;
};

}  // namespace tulvex::chara
