#pragma once

#include <map>
#include <string>

namespace velmora {

// Makes these files, by asset name, all that the resource component of a CoreFixture can load. Step once afterwards.
void ProvideAssets(const std::map<std::string, std::string>& files);

}  // namespace velmora
