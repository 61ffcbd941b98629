/*
 * Tracks texture loads by shader property and hands finished assets back.
 */
#include "core/world/scenery/TextureLoads.h"

#include "core/framework/AssetUtility.h"
#include "core/framework/GameCore.h"
#include "core/resources/ResourceComponent.h"

namespace velmora {

void UnloadAll(std::vector<Ref<Asset>>& assets) {
  for (const auto& asset : std::exchange(assets, {})) {
    if (asset) GameCore::Resource().UnloadAsset(asset);
  }
}

void ShaderTextures::LoadTexture(const std::string& name, NameId shaderPropId) {
  // The null entry keeps IsLoadComplete false until the texture arrives. It has to be in place
  // before Load, so that it cannot overwrite the result.
  m_Textures[shaderPropId] = nullptr;
  const auto onTextureLoadComplete = [this, shaderPropId](const Ref<Texture>& texture) {
    m_Textures[shaderPropId] = texture;
  };
  GameCore::Resource().Load<Texture>(AssetUtility::GetTextureAssetPathWithExt(name), {&m_Loads, onTextureLoadComplete});
}

bool ShaderTextures::IsLoadComplete() const {
  return !m_Textures.empty() && std::ranges::all_of(m_Textures, [](const auto& entry) { return bool(entry.second); });
}

void ShaderTextures::Clear() {
  // Ended first, so that no late callback puts an entry back into the cleared map.
  m_Loads.End();
  m_Textures.clear();
}

}  // namespace velmora
