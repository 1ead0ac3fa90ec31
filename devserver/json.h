#pragma once

#include <nlohmann/json_fwd.hpp>

namespace tulvex::dev {

/// Declared only: a source file that builds or reads values includes <nlohmann/json.hpp>.
using Json = nlohmann::json;

}  // namespace tulvex::dev
