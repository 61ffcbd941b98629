#include "engine/render/DrawSource.h"

#include "base/AppStatic.h"

namespace velmora {
namespace {

struct LayerNames {
  std::vector<std::string> AboveDefault;
};

struct EnabledSources {
  std::vector<DrawSource*> All;
};

}  // namespace

void SortingLayers::Define(std::vector<std::string> names) { AppStatic<LayerNames>().AboveDefault = std::move(names); }

int SortingLayers::Value(std::string_view name) {
  const auto& names = AppStatic<LayerNames>().AboveDefault;
  const auto found = std::ranges::find(names, name);
  return found == names.end() ? 0 : static_cast<int>(found - names.begin()) + 1;
}

const std::vector<DrawSource*>& DrawSource::All() { return AppStatic<EnabledSources>().All; }

void DrawSource::OnEnable() { AppStatic<EnabledSources>().All.push_back(this); }

void DrawSource::OnDisable() { std::erase(AppStatic<EnabledSources>().All, this); }

}  // namespace velmora
