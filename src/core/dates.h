#pragma once

#include <cstdint>
#include <string>

namespace tulvex {

/// A moment on the device's own calendar.
struct LocalDate {
  int year = 0, month = 0, day = 0, hour = 0, minute = 0;

  bool sameDay(const LocalDate& other) const { return year == other.year && month == other.month && day == other.day; }
  /// Such as "3/9".
  std::string monthAndDay() const { return std::to_string(month) + "/" + std::to_string(day); }
};

LocalDate localDate(int64_t unixSeconds);

}  // namespace tulvex
