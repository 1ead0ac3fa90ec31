#pragma once

#include "chara/look.h"
#include "chara/pose.h"

/// The layers of a head from back to front, each drawn about the head's centre. A head is about 84 units wide.
namespace tulvex::figures {

void drawBackHair(Pen& pen, const Look& look);
void drawHead(Pen& pen, const Look& look);
void drawFace(Pen& pen, const Look& look, Mood mood);
void drawBangs(Pen& pen, const Look& look);
void drawSideLock(Pen& pen, const Look& look);
void drawHeadgear(Pen& pen, const Look& look);

/// A pair of plain button eyes and a mouth, for creatures.
void drawCreatureFace(Pen& pen, Rgb eyes, Mood mood);

}  // namespace tulvex::figures
