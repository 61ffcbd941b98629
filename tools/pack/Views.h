#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "pack/Build.h"

namespace velmora::pack {

// A template, or a prefab, for which a view is written.
struct ViewSource {
  std::string Origin;        // content/templates/ui/InputMessage.prefab
  std::string Below;         // ui/InputMessage.prefab, below content/templates
  std::string Rest;          // InputMessage.prefab, below the feature
  std::string HeaderFolder;  // views, or views/prefabs
  std::string Xml;
};

// Writes, below `folder`/views, a header for each template with its view: a typed member for each key of its collector
// (docs/templates.md says which). A header is written only when its text changes, so that a template's edit rebuilds
// only what includes its view; the headers there of templates that have gone are removed. The theme and the templates
// that they include must be in the asset library.
void WriteViews(const std::vector<ViewSource>& sources, const std::filesystem::path& folder, Build& build);

// What a key is called in a view.
std::string MemberName(std::string_view key);

}  // namespace velmora::pack
