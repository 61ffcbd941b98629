#pragma once

namespace velmora {

// The forms of economy that belong to no sub-folder: paying for an item with gold.
void RegisterEconomy();

}  // namespace velmora
