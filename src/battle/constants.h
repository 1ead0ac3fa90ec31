#pragma once

#include "platform/geometry.h"

// The numbers that several parts of the fight share. Lengths are in points.
namespace tulvex::battle {

inline constexpr int kStepsPerSecond = 60;
inline constexpr double kStepsPerMs = kStepsPerSecond / 1000.0;

inline constexpr double kMotionSizeMaster = 0.8;
inline constexpr double kMotionSizeImgMaster = 0.7;
/// The scale that a script's frame clip starts with.
inline constexpr double kClipScale = kMotionSizeMaster / kMotionSizeImgMaster;
inline constexpr double kCharaHeight = 64;
inline constexpr double kCharaWidth = 120;
/// What some skills add to their caster's reach.
inline constexpr double kSpecialRange = 40;

inline constexpr double kCentreX = kScreenWidth / 2;
inline constexpr double kFieldMinX = 10, kFieldMaxX = 310, kFieldMinY = 180, kFieldMaxY = 320;
inline constexpr double kGroundY = 280;

inline constexpr double kDefMaxEnergy = 1000;
inline constexpr double kAtkIntervalMin = 50, kAtkIntervalMax = 200;

inline constexpr int kDragonId = 13, kFirstHero = 10000, kFirstEnemy = 20000;

}  // namespace tulvex::battle
