/*
 * Paints a character's puppet by working out one shift and scale from its measurements and letting
 * the puppet draw itself inside them.
 */
#include "chara/portrait.h"

#include "chara/character.h"
#include "chara/choreography.h"

namespace tulvex::figures {

void paintFace(art::Canvas& canvas, int id, art::Box box) {
  const Puppet puppet = buildPuppet(character(id).look);
  const double scale = box.shortSide() / 2 / puppet.faceRadius;
  // The spot moves before it scales, so the face's offset is scaled here.
  const Point origin = box.center() - puppet.face * scale;
  Pen pen(canvas);
  pen.at({origin.x, origin.y, 0, scale}, [&] { puppet.draw(pen, stanceOf(character(id).look)); });
}

void paintFigure(art::Canvas& canvas, int id, art::Point feet, double height, bool fierce) {
  const Puppet puppet = character(id).puppet();
  Pose pose = portraitPose(character(id).look);
  if (fierce) pose.mood = Mood::Fierce;
  Pen pen(canvas);
  pen.at({feet.x, feet.y, 0, height / puppet.height}, [&] { puppet.draw(pen, pose); });
}

}  // namespace tulvex::figures
