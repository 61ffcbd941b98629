#pragma once

#include <vector>

#include "base/Scope.h"
#include "core/resources/ResourceCallbacks.h"
#include "core/world/scenery/DisplayObject.h"

namespace velmora {

// Just under the water line, so that whatever floats is above it.
inline constexpr float kSeaSurfaceY = -0.01f;

// A grid of large flat tiles over the whole map, each with an alpha map of its own.
class TileView {
 public:
  virtual ~TileView() = default;

  virtual void Update(float dt) { m_ElapsedTime += dt; }
  virtual void Destroy();
  void SetVisible(bool visible);
  bool IsValid() const { return static_cast<bool>(m_Go); }

 protected:
  bool Init(Vector2 worldSize, Vector2Int tileCount, std::string name, std::string shaderName,
            std::string alphaMapName);
  virtual void OnDisplaysCreated() {}

  // Row by row.
  std::vector<Ref<DisplayObject>> m_Displays;
  float m_ElapsedTime = 0;
  Scope m_Loads;

 private:
  void CreateDisplays();
  void DestroyDisplays();
  void LoadRes();
  void OnResLoadComplete(const std::vector<LoadAssetsOutputInfo>& results);
  void FreeRes();

  Vector2 m_WorldSize;
  Vector2Int m_TileCount;
  std::string m_Name;
  std::string m_ShaderName;
  std::string m_AlphaMapName;
  Handle<SceneObject> m_Go;
  std::vector<Ref<Asset>> m_AlphaTextures;
};

}  // namespace velmora
