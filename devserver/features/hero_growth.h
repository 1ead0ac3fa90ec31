#pragma once

#include "devserver/registry.h"

namespace tulvex::dev {

/// The pairs of key and amount for the stats in which `after` exceeds `before`.
Json statGains(const Masters& masters, const Hero& before, const Hero& after);

/// The improvement materials that a promotion returns for the hero's equipment.
std::vector<ItemStack> returnedMaterials(const Masters& masters, const Hero& hero);

}  // namespace tulvex::dev
