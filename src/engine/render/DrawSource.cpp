#include "engine/render/DrawSource.h"

#include <algorithm>

#include "base/AppStatic.h"
#include "base/Exception.h"
#include "engine/scene/Looks.h"
#include "engine/scene/SceneObject.h"

namespace velmora {
namespace {

struct EnabledSources {
  std::vector<DrawSource*> All;
  uint64_t Round = 0;
  // Beside All: the count at each source's last mark.
  std::vector<uint64_t> Marks;
  uint64_t MarkCount = 0;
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

void DrawSource::MarkStale() const {
  EnabledSources& sources = AppStatic<EnabledSources>();
  if (m_Slot.Index < sources.Marks.size()) sources.Marks[m_Slot.Index] = ++sources.MarkCount;
}

void DrawSource::MarkStaleBelow(const SceneObject& object, bool aboveChanged) {
  for (const auto& component : object.ComponentSpan()) {
    auto* source = CastComponent<DrawSource>(component.get());
    if (source && aboveChanged) {
      source->AboveChanged();
    } else if (source) {
      source->MarkStale();
    }
  }
  for (const auto& child : object.ChildSpan()) MarkStaleBelow(*child, aboveChanged);
}

uint64_t DrawSource::MarkCount() { return AppStatic<EnabledSources>().MarkCount; }

const std::vector<uint64_t>& DrawSource::Marks() { return AppStatic<EnabledSources>().Marks; }

// Every list is built afresh after a source is enabled or disabled, so a mark is not needed then.
void DrawSource::OnEnable() {
  EnabledSources& sources = AppStatic<EnabledSources>();
  m_Slot.Index = sources.All.size();
  sources.All.push_back(this);
  sources.Marks.push_back(0);
  Looks::Changed();
}

void DrawSource::OnDisable() {
  EnabledSources& sources = AppStatic<EnabledSources>();
  const auto found = std::ranges::find(sources.All, this);
  if (found != sources.All.end()) {
    const auto index = static_cast<size_t>(found - sources.All.begin());
    sources.All.erase(found);
    sources.Marks.erase(sources.Marks.begin() + static_cast<ptrdiff_t>(index));
    for (size_t i = index; i < sources.All.size(); ++i) sources.All[i]->m_Slot.Index = i;
  }
  m_Slot.Index = SIZE_MAX;
  Looks::Changed();
}

}  // namespace velmora
