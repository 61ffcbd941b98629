#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/scene/SceneObject.h"

namespace velmora {

// A key, and the object or else the asset that it stands for.
struct ReferenceCollectorData {
  std::string Key;
  Handle<SceneObject> BoundObject = {};
  Ref<Asset> BoundAsset = {};
};

// Finds the elements of a template by their keys. Of two bindings of one key the first wins.
class ReferenceCollector final : public Component {
 public:
  VELMORA_COMPONENT(ReferenceCollector)

  // In the template's order.
  std::vector<ReferenceCollectorData> Data;

  // Indexes Data afresh. The first lookup does it by itself.
  void Refresh();
  // Throws, once the index exists, for a key that is taken.
  void Add(std::string key, Handle<SceneObject> object);

  // All are empty for a missing key, or one that is bound to something else.
  Handle<SceneObject> Get(std::string_view key);
  template <std::derived_from<Component> T>
  Handle<T> Get(std::string_view key) {
    const auto object = Get(key);
    return object ? object->GetComponent<T>() : nullptr;
  }
  template <std::derived_from<Asset> T>
  Ref<T> Get(std::string_view key) {
    return GetObject<T>(key);
  }
  template <std::derived_from<Asset> T>
  Ref<T> GetObject(std::string_view key) {
    const ReferenceCollectorData* binding = Find(key);
    return binding ? binding->BoundAsset.As<T>() : nullptr;
  }

 protected:
  void Remap(const CloneMap& map) override;

 private:
  const ReferenceCollectorData* Find(std::string_view key);

  NotCloned<std::map<std::string, size_t, std::less<>>> m_Index;
};

}  // namespace velmora
