/*
 * Builds a player's portrait in a group of its own: the frame, the picture over it and, if a level
 * is given, a badge in the corner. The VIP look changes the files of the frame and the badge.
 */
#include "menus/avatar.h"

#include "app/local_rows.h"
#include "ui/toolkit.h"

namespace tulvex {

std::string avatarPicture(int avatarNo) {
  return fmt::format("image/document/avatar/avatar_{}.png", avatarNo == 0 ? kPlayerHeroNo : avatarNo);
}

Ref<Group> makeAvatar(Parent parent, int avatarNo, const AvatarLook& look) {
  const auto avatar = parent->addGroup();
  const std::string variant = look.vip ? "_vip.png" : ".png";
  const Box frame = setImageOfWidth(avatar, "image/ui/mystatus/icon" + variant, look.size)->bounds();

  const auto portrait = setImageOfWidth(avatar, avatarPicture(avatarNo), look.size);
  // Flips the sign and keeps the size, since the scale already fits the width.
  if (look.mirrored) portrait->xScale *= -1;
  if (!look.lv) return avatar;

  const auto plate = setImageOfWidth(avatar, "image/ui/general/lv_frame" + variant, look.size * 0.4);
  const Box badge = plate.anchored(0, 0).at(frame.x, frame.y)->bounds();
  drawText(avatar, std::to_string(*look.lv), {.size = badge.height * 0.65, .outline = Outline::Full})
      .at(badge.center());
  return avatar;
}

}  // namespace tulvex
