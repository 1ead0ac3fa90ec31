#pragma once

namespace tulvex::dev {

inline constexpr int kTopVip = 15;

/// How often a day a player of that VIP level may do it.
constexpr int goldExchangesAt(int vip) { return vip >= kTopVip ? 300 : 2 + 2 * vip; }
constexpr int staminaRecoveriesAt(int vip) { return 1 + vip; }
constexpr int playBuyBacksAt(int vip) { return (1 + vip) / 2; }

inline constexpr int kVipForManySkips = 4;

}  // namespace tulvex::dev
