#pragma once

#include <filesystem>

#include "places.h"

namespace tulvex::dev {

/// Stories, tutorials and soul slots are remembered by the device, not by the account. This gives the documents
/// folder of a client that has never run those of a veteran; it leaves any other alone.
void prepareVeteranDevice(const std::filesystem::path& documents,
                          const std::filesystem::path& content = places::content());

}  // namespace tulvex::dev
