#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "battle/fight.h"

namespace tulvex::tools {
class FightRig;
}

namespace tulvex::bench {

/// Fetches the addresses with bare libcurl and ten connections, each stored under its number in the folder.
void downloadWithCurl(const std::vector<std::string>& urls, const std::filesystem::path& folder);

/// A busy fight: five heroes of level 60 against five.
battle::FightSetup fiveAgainstFive(const tools::FightRig& rig);

}  // namespace tulvex::bench
