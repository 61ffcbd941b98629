#pragma once

#include "base/Scope.h"
#include "core/resources/ResourceCallbacks.h"
#include "core/world/scenery/DisplayObject.h"

namespace velmora {

class McManor;

// One owner's territory: a square for each cell, outlined along the territory's edges. It is pooled.
class ManorView : public IReference {
 public:
  // The vertex colours that tell the shader where the outline runs.
  static constexpr Color OutlineColor{1, 1, 1, 1};
  static constexpr Color InnerColor{1, 1, 1, 0};

  bool Init(int64_t ownerId, Handle<McManor> model);
  // Loads the colours of that owner, and then rebuilds the mesh.
  void Refresh(int64_t ownerId, int64_t leagueId);
  // Only rebuilds the mesh.
  void Refresh();
  void SetVisible(bool visible);
  void Destroy() { Clear(); }
  void Clear() override;

  int64_t Id() const { return m_Id; }

 private:
  void OnResLoadComplete(const std::vector<LoadAssetsOutputInfo>& results);

  int64_t m_Id = 0;
  Handle<McManor> m_Model;
  Ref<DisplayObject> m_DisplayObject;
  std::vector<Ref<Asset>> m_Textures;
  Scope m_Loads;
};

}  // namespace velmora
