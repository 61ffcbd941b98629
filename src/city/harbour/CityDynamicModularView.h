#pragma once

#include <array>
#include <span>
#include <string_view>

#include "base/Trackable.h"

namespace velmora {

class SceneObject;
class SpriteRenderer;

// The flagship: three parts of the hull and up to four sails, which a row of Researchgroup names.
class CityDynamicModularView {
 public:
  // One of the city's two flagships, whose collectors hold the same keys.
  explicit CityDynamicModularView(const Handle<SceneObject>& group);

  void Update(int level) const;

 private:
  static void FillSprites(std::span<const Handle<SpriteRenderer>> parts, std::string_view names);

  // In the order that a row names them.
  std::array<Handle<SpriteRenderer>, 4> m_Sails;
  std::array<Handle<SpriteRenderer>, 3> m_Hull;
};

}  // namespace velmora
