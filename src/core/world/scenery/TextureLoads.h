// What the scenery views share for getting their textures.
#pragma once

#include <map>
#include <vector>

#include "base/Scope.h"
#include "engine/assets/Texture.h"
#include "engine/scene/NameId.h"

namespace velmora {

// Hands loaded assets back to the resource component and empties the list.
void UnloadAll(std::vector<Ref<Asset>>& assets);

// Textures that are loaded one by one, each for a shader property.
class ShaderTextures {
 public:
  // The name is that of a file in the texture folder.
  void LoadTexture(const std::string& name, NameId shaderPropId);
  // False while nothing has been asked for.
  bool IsLoadComplete() const;
  const std::map<NameId, Ref<Texture>>& All() const { return m_Textures; }
  void Clear();

 private:
  std::map<NameId, Ref<Texture>> m_Textures;
  Scope m_Loads;
};

}  // namespace velmora
