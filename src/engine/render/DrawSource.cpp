#include "engine/render/DrawSource.h"

#include <algorithm>

#include "base/AppStatic.h"
#include "base/Exception.h"
#include "engine/scene/Looks.h"
#include "engine/scene/SceneObject.h"

namespace velmora {
namespace {

// A disabled source leaves a hole, and the holes are swept out together when the list is next read, so that
// disabling a source costs the same whatever the count: leaving a crowded sea disables tens of thousands at once.
// The sweep is at most once for as many disablings as the list holds sources.
struct EnabledSources {
  std::vector<DrawSource*> All;
  size_t Holes = 0;
  uint64_t Round = 0;
  // Beside All: the count at each source's last mark.
  std::vector<uint64_t> Marks;
  uint64_t MarkCount = 0;
  // Grows with ForgetReaches.
  uint64_t ReachEpoch = 1;
};

Vector4 Row(const Matrix4& m, int index) { return {m[0][index], m[1][index], m[2][index], m[3][index]}; }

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

void DrawSource::SweepHoles() {
  EnabledSources& sources = AppStatic<EnabledSources>();
  if (sources.Holes == 0) return;
  size_t kept = 0;
  for (size_t i = 0; i < sources.All.size(); ++i) {
    DrawSource* source = sources.All[i];
    if (!source) continue;
    source->m_Slot.Index = kept;
    sources.Marks[kept] = sources.Marks[i];
    sources.All[kept++] = source;
  }
  sources.All.resize(kept);
  sources.Marks.resize(kept);
  sources.Holes = 0;
}

const std::vector<DrawSource*>& DrawSource::All() {
  SweepHoles();
  return AppStatic<EnabledSources>().All;
}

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

void DrawSource::ForgetReaches() { ++AppStatic<EnabledSources>().ReachEpoch; }

uint64_t DrawSource::ReachEpoch() { return AppStatic<EnabledSources>().ReachEpoch; }

bool IsBesideView(const Matrix4& viewProjection, const Vector3& centre, float radius) {
  return ViewSides(viewProjection).IsBeside(centre, radius);
}

ViewSides::ViewSides(const Matrix4& viewProjection) {
  const Vector4 w = Row(viewProjection, 3);
  for (int axis = 0; axis < 2; ++axis) {
    m_Planes[2 * axis] = w + Row(viewProjection, axis);
    m_Planes[2 * axis + 1] = w - Row(viewProjection, axis);
  }
  for (size_t side = 0; side < m_Planes.size(); ++side) m_Lengths[side] = glm::length(Vector3(m_Planes[side]));
}

bool ViewSides::IsBeside(const Vector3& centre, float radius) const {
  for (size_t side = 0; side < m_Planes.size(); ++side) {
    if (glm::dot(m_Planes[side], Vector4(centre, 1)) < -radius * m_Lengths[side]) return true;
  }
  return false;
}

uint64_t DrawSource::MarkCount() { return AppStatic<EnabledSources>().MarkCount; }

const std::vector<uint64_t>& DrawSource::Marks() {
  SweepHoles();
  return AppStatic<EnabledSources>().Marks;
}

// Every list is built afresh after a source is enabled or disabled, so a mark is not needed then.
void DrawSource::OnEnable() {
  EnabledSources& sources = AppStatic<EnabledSources>();
  m_Slot.Index = sources.All.size();
  sources.All.push_back(this);
  sources.Marks.push_back(0);
  // Only an enabled source is marked, so the marks reach the world from the first one on.
  Looks::MarkWorldWith([](const SceneObject& object) { MarkStaleBelow(object); });
  Looks::Changed();
}

void DrawSource::OnDisable() {
  EnabledSources& sources = AppStatic<EnabledSources>();
  if (m_Slot.Index < sources.All.size() && sources.All[m_Slot.Index] == this) {
    sources.All[m_Slot.Index] = nullptr;
    // Where nothing reads the list, a client without a display, the holes are swept once they are half of it.
    if (++sources.Holes > sources.All.size() / 2) SweepHoles();
  }
  m_Slot.Index = SIZE_MAX;
  Looks::Changed();
}

}  // namespace velmora
