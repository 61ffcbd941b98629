#pragma once

#include <memory>
#include <vector>

#include "base/Trackable.h"
#include "core/world/scenery/WorldViewData.h"

namespace velmora {

class Asset;
class Material;
class SceneObject;

// One decoration on the map.
class DecoInstance {
 public:
  DecoInstance(int prefabId, Handle<SceneObject> go);

  void SetRenderQueueOffset(int offset);

  int PrefabId;
  Handle<SceneObject> Go;

 private:
  std::vector<Ref<Material>> m_Mats;
};

// The template of one kind of decoration, and the instances of it that are out of use.
class DecoPrefabPool : public Trackable {
 public:
  DecoPrefabPool(int prototypeId, DecoPrototype prototype);

  bool IsLoadComplete() const { return static_cast<bool>(m_Asset); }
  float Scale() const { return m_Prototype.Scale; }
  // The one freed last, or else a new one under `root`. Null when the asset was not a template.
  std::unique_ptr<DecoInstance> NewInstance(const Handle<SceneObject>& root);
  void FreeInstance(std::unique_ptr<DecoInstance> instance);
  void Destroy();

 private:
  void OnPrefabLoadComplete(const Ref<Asset>& asset) { m_Asset = asset; }

  int m_PrefabId;
  DecoPrototype m_Prototype;
  Ref<Asset> m_Asset;
  std::vector<std::unique_ptr<DecoInstance>> m_FreeInstances;
};

}  // namespace velmora
