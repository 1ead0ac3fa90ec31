/*
 * Hands the line to spdlog at its info level.
 */
#include "platform/log.h"

#include <spdlog/spdlog.h>

namespace tulvex {

void logLine(std::string_view line) { spdlog::info(line); }

}  // namespace tulvex
