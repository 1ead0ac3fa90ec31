#pragma once

namespace tulvex::dev {

struct Call;

/// The diamonds that the daily diamond pass sends by mail on each of its days.
inline constexpr int kPassDailyGems = 60;

/// The days, today among them, on which the daily diamond pass that the player bought still sends its diamonds; 0
/// while none runs.
int passDaysLeft(Call& call);

}  // namespace tulvex::dev
