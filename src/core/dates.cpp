/*
 * Turns Unix seconds into local calendar fields, or all zeros if localtime_r cannot convert them.
 */
#include "core/dates.h"

#include <ctime>

namespace tulvex {

LocalDate localDate(int64_t unixSeconds) {
  const std::time_t moment = unixSeconds;
  std::tm local{};
  if (!localtime_r(&moment, &local)) return {};
  return {1900 + local.tm_year, 1 + local.tm_mon, local.tm_mday, local.tm_hour, local.tm_min};
}

}  // namespace tulvex
