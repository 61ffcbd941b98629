#include "engine/prefab/ReferenceCollector.h"

#include <algorithm>

namespace velmora {

ReferenceCollector::ReferenceCollector(const ReferenceCollector& other)
    : Component(other), Data(other.Data), m_Index(other.CurrentIndex()) {}

void ReferenceCollector::Refresh() { m_Index = MakeIndex(); }

std::shared_ptr<const ReferenceCollector::Index> ReferenceCollector::MakeIndex() const {
  auto index = std::make_shared<Index>();
  index->Count = Data.size();
  index->Places.resize(Data.size());
  for (size_t i = 0; i < Data.size(); ++i) index->Places[i] = i;
  // Stable, so that of equal keys the first comes first and stays.
  const auto keyAt = [this](size_t place) -> const std::string& { return Data[place].Key; };
  std::ranges::stable_sort(index->Places, std::less<>(), keyAt);
  const auto sameKey = [&](size_t a, size_t b) { return keyAt(a) == keyAt(b); };
  index->Places.erase(std::unique(index->Places.begin(), index->Places.end(), sameKey), index->Places.end());
  return index;
}

void ReferenceCollector::Add(std::string key, Handle<SceneObject> object) {
  Data.push_back({key, object});
  // An index that is missing, empty or stale is made afresh at the next lookup, with this binding in it.
  if (!m_Index || m_Index->Places.empty() || m_Index->Count != Data.size() - 1) return;
  const auto place = PlaceOf(*m_Index, key);
  if (place != m_Index->Places.end() && Data[*place].Key == key) {
    throw ClientCoreException("The key '" + key + "' is bound already.");
  }
  // The copies keep the index they share.
  auto index = std::make_shared<Index>(*m_Index);
  index->Places.insert(index->Places.begin() + (place - m_Index->Places.begin()), Data.size() - 1);
  index->Count = Data.size();
  m_Index = std::move(index);
}

Handle<SceneObject> ReferenceCollector::Get(std::string_view key) {
  const ReferenceCollectorData* binding = Find(key);
  return binding ? binding->BoundObject : nullptr;
}

void ReferenceCollector::Remap(const CloneMap& map) {
  for (ReferenceCollectorData& binding : Data) map(binding.BoundObject);
}

const std::shared_ptr<const ReferenceCollector::Index>& ReferenceCollector::CurrentIndex() const {
  if (!m_Index || m_Index->Count != Data.size()) m_Index = MakeIndex();
  return m_Index;
}

std::vector<size_t>::const_iterator ReferenceCollector::PlaceOf(const Index& index, std::string_view key) const {
  return std::ranges::lower_bound(index.Places, key, std::less<>(),
                                  [this](size_t place) -> std::string_view { return Data[place].Key; });
}

const ReferenceCollectorData* ReferenceCollector::Find(std::string_view key) {
  const Index& index = *CurrentIndex();
  const auto place = PlaceOf(index, key);
  return place != index.Places.end() && *place < Data.size() && Data[*place].Key == key ? &Data[*place] : nullptr;
}

VELMORA_DEFINE_COMPONENT(ReferenceCollector);

}  // namespace velmora
