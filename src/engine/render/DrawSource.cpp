#include "engine/render/DrawSource.h"

#include <algorithm>

#include "base/AppStatic.h"
#include "base/Exception.h"
#include "engine/scene/Looks.h"

namespace velmora {
namespace {

struct EnabledSources {
  std::vector<DrawSource*> All;
  uint64_t Round = 0;
};

}  // namespace

const std::vector<std::string_view>& SortingLayers::Names() {
  static const std::vector<std::string_view> kNames{"Default", "CommonPop", "Tips"};
  return kNames;
}

bool SortingLayers::IsDefined(std::string_view name) { return std::ranges::find(Names(), name) != Names().end(); }

int SortingLayers::Value(std::string_view name) {
  const auto found = std::ranges::find(Names(), name);
  if (found == Names().end()) throw ClientCoreException("there is no sorting layer '" + std::string(name) + "'");
  return static_cast<int>(found - Names().begin());
}

const std::vector<DrawSource*>& DrawSource::All() { return AppStatic<EnabledSources>().All; }

uint64_t DrawSource::Round() { return AppStatic<EnabledSources>().Round; }

void DrawSource::BeginRound() { ++AppStatic<EnabledSources>().Round; }

void DrawSource::OnEnable() {
  AppStatic<EnabledSources>().All.push_back(this);
  Looks::Changed();
}

void DrawSource::OnDisable() {
  std::erase(AppStatic<EnabledSources>().All, this);
  Looks::Changed();
}

}  // namespace velmora
