/*
 * Keeps freed decorations in a stack, so that a block coming into view can take them over instead
 * of instantiating the template again. The template starts loading in the constructor and arrives
 * later through a callback.
 */
#include "core/world/scenery/DecoPrefabPool.h"

#include "core/framework/AssetUtility.h"
#include "core/framework/GameCore.h"
#include "core/resources/ResourceComponent.h"
#include "engine/prefab/Prefab.h"
#include "engine/render/Renderer.h"

namespace velmora {

DecoInstance::DecoInstance(int prefabId, Handle<SceneObject> go) : PrefabId(prefabId), Go(std::move(go)) {
  for (const auto& renderer : Go->GetComponentsInChildren<Renderer>()) m_Mats.push_back(renderer->OwnMaterial());
}

void DecoInstance::SetRenderQueueOffset(int offset) {
  // Counts from the shader's own queue, not the material's current one, so offsets don't add up
  // when an instance is reused: 30 and later 5 leaves 5.
  for (const auto& material : m_Mats) material->SetRenderQueue(material->GetShader().RenderQueue + offset);
}

DecoPrefabPool::DecoPrefabPool(int prototypeId, DecoPrototype prototype)
    : m_PrefabId(prototypeId), m_Prototype(std::move(prototype)) {
  GameCore::Resource().Load<Asset>(AssetUtility::GetDecoPrefabPath(m_Prototype.PrefabName),
                                   {this, &DecoPrefabPool::OnPrefabLoadComplete});
}

std::unique_ptr<DecoInstance> DecoPrefabPool::NewInstance(const Handle<SceneObject>& root) {
  // A reused instance still has the zero X scale from FreeInstance, so the caller must set its
  // scale again. It also keeps its old parent; `root` matters only for new ones.
  if (!m_FreeInstances.empty()) {
    auto instance = std::move(m_FreeInstances.back());
    m_FreeInstances.pop_back();
    return instance;
  }
  const auto prefab = m_Asset.As<Prefab>();
  return prefab ? std::make_unique<DecoInstance>(m_PrefabId, prefab->Instantiate(root)) : nullptr;
}

// Flattening hides it for less than switching it off would cost, and a block frees hundreds at once.
void DecoPrefabPool::FreeInstance(std::unique_ptr<DecoInstance> instance) {
  if (instance->Go) instance->Go->SetLocalScale(instance->Go->LocalScale() * Vector3(0, 1, 1));
  m_FreeInstances.push_back(std::move(instance));
}

void DecoPrefabPool::Destroy() {
  for (const auto& instance : std::exchange(m_FreeInstances, {})) {
    if (instance->Go) instance->Go->Destroy();
  }
  m_Asset = nullptr;
}

}  // namespace velmora
