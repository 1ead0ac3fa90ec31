#pragma once

#include <string_view>

namespace tulvex {

/// Writes a line to the console. Never give it a device id, token, password or query text.
void logLine(std::string_view line);

}  // namespace tulvex
