#pragma once

#include <string>

namespace pve {
class TraitBase;
}

namespace velmora {

// The texts of the trait classes that say more than their row; empty for the others.
std::string SpecialTraitDesc(const pve::TraitBase& trait);

}  // namespace velmora
