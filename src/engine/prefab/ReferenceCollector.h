#pragma once

#include <map>
#include <memory>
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

  ReferenceCollector() = default;
  // A copy's keys are the source's, in the same places, so the two share one index.
  ReferenceCollector(const ReferenceCollector& other);

  // In the template's order.
  std::vector<ReferenceCollectorData> Data;

  // Indexes Data afresh. The first lookup or copy does it by itself.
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
  // The places in Data of the first binding of each key, sorted by key, and how many bindings Data held then.
  struct Index {
    std::vector<size_t> Places;
    size_t Count = 0;
  };

  const ReferenceCollectorData* Find(std::string_view key);
  std::shared_ptr<const Index> MakeIndex() const;
  // The index, made afresh when Data has grown or shrunk since.
  const std::shared_ptr<const Index>& CurrentIndex() const;
  // Where the key is or would go among the index's places.
  std::vector<size_t>::const_iterator PlaceOf(const Index& index, std::string_view key) const;

  // Shared with the copies, which are made by the thousand from one template.
  mutable std::shared_ptr<const Index> m_Index;
};

}  // namespace velmora
