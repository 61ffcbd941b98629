#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/prefab/TemplateNode.h"
#include "engine/prefab/Theme.h"

namespace velmora {

// A template in which only containers, components, <Add> and <Asset> are left.
struct ExpandedTemplate {
  TemplateNode Root;
  // The theme's colours, and those of the files that went into it.
  Theme Colors;
  // The files that went into it, in the order they were read. A file that is included several times is read once.
  std::vector<std::string> Files;
  // The asset names of the templates it includes, each once.
  std::vector<std::string> Included;
};

// Works out styles, macros, includes, repeats and conditions. Throws TemplateError.
ExpandedTemplate ExpandTemplate(const std::string& fileName, std::string_view xml);

}  // namespace velmora
