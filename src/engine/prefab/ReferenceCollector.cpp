#include "engine/prefab/ReferenceCollector.h"

namespace velmora {

void ReferenceCollector::Refresh() {
  m_Index.clear();
  for (size_t i = 0; i < Data.size(); ++i) m_Index.emplace(Data[i].Key, i);
}

void ReferenceCollector::Add(std::string key, Handle<SceneObject> object) {
  Data.push_back({key, object});
  if (!m_Index.empty() && !m_Index.emplace(key, Data.size() - 1).second) {
    throw ClientCoreException("The key '" + key + "' is bound already.");
  }
}

Handle<SceneObject> ReferenceCollector::Get(std::string_view key) {
  const ReferenceCollectorData* binding = Find(key);
  return binding ? binding->BoundObject : nullptr;
}

void ReferenceCollector::Remap(const CloneMap& map) {
  for (ReferenceCollectorData& binding : Data) map(binding.BoundObject);
}

const ReferenceCollectorData* ReferenceCollector::Find(std::string_view key) {
  if (m_Index.empty()) Refresh();
  const auto found = m_Index.find(key);
  return found != m_Index.end() && found->second < Data.size() ? &Data[found->second] : nullptr;
}

VELMORA_DEFINE_COMPONENT(ReferenceCollector);

}  // namespace velmora
