#include "ui/pictures.h"

#include "platform/stage.h"

namespace tulvex {
namespace {

constexpr double kPlainMaskSize = 100;

// `fromEnd` is 1 for the last character. For three digits at a pitch of 16, first to last, Center
// gives x - 16, x, x + 16; Right gives x, x + 16, x + 32; Left gives x - 48, x - 32, x - 16.
double digitX(double x, double fromEnd, double count, const DigitStyle& style) {
  switch (style.align) {
    case DigitAlign::Center: return x + ((count + 1) / 2 - fromEnd) * style.pitch;
    case DigitAlign::Right: return x + (count - fromEnd) * style.pitch;
    case DigitAlign::Left: break;
  }
  return x - fromEnd * style.pitch;
}

}  // namespace

std::shared_ptr<const Picture> loadPicture(Stage& stage, const std::string& path) {
  if (auto picture = stage.pictures.find(path)) return picture;
  // Notes the path, so it stays known which pictures were replaced.
  stage.pictures.substituted.insert(path);
  return stage.pictures.find("image/ui/white.png");
}

Ref<Image> setImage(Parent parent, const std::string& path) {
  return parent->add<Image>(loadPicture(parent->stage(), path));
}

Ref<Image> setImage(Parent parent, const std::string& path, double x, double y, double scale) {
  return setImage(parent, path).at(x, y).scaled(scale);
}

Ref<Image> setImageOfWidth(Parent parent, const std::string& path, double width) {
  const Ref<Image> image = setImage(parent, path);
  // A picture without width keeps its scale, which avoids a division by zero.
  return image->width() > 0 ? image.scaled(width / image->width()) : image;
}

// Asks without substituting: a missing picture is neither replaced nor noted.
bool setImageCheck(Stage& stage, const std::string& path) { return stage.pictures.find(path) != nullptr; }

void setMask(const Ref<Node>& node, const std::string& path, Point center, double xScale, double yScale) {
  node->mask = Mask{loadPicture(node->stage(), path), center.x, center.y, xScale, yScale};
}

void clipTo(const Ref<Node>& node, Box area) {
  // The mask counts as 100 points a side, so an area 250 wide scales it by 2.5.
  setMask(node, "image/mask/mask_100.png", area.center(), area.width / kPlainMaskSize, area.height / kPlainMaskSize);
}

void drawNumOld(Parent group, const std::string& characters, double x, double y, const DigitStyle& style) {
  const auto count = static_cast<double>(characters.size());
  double fromEnd = 1;
  for (auto c = characters.rbegin(); c != characters.rend(); ++c, ++fromEnd) {
    const std::string path = "image/font/" + style.prefix + *c + ".png";
    setImage(group, path, digitX(x, fromEnd, count, style), y, style.scale)->fill = style.color;
  }
}

// A negative value picks its look by prefix. With none, -25 loses its sign and uses "-2.png" and
// "-5.png"; the two shop sets keep the sign and draw it as a picture of its own; other sets show
// the bare digits.
void drawNumOld(Parent group, int64_t value, double x, double y, DigitStyle style) {
  std::string digits = std::to_string(value);
  if (value < 0) {
    const bool setHasSign = style.prefix == "shop_" || style.prefix == "shop_l_";
    if (!setHasSign) digits.erase(0, 1);
    if (style.prefix.empty()) style.prefix = "-";
  }
  drawNumOld(group, digits, x, y, style);
}

}  // namespace tulvex
