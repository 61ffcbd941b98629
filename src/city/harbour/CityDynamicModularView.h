#pragma once

#include <span>
#include <string_view>

#include "base/Trackable.h"

namespace velmora {

class ReferenceCollector;
class SceneObject;

// The flagship: three parts of the hull and up to four sails, which a row of Researchgroup names.
class CityDynamicModularView {
 public:
  explicit CityDynamicModularView(const Handle<SceneObject>& group);

  void Update(int level) const;

 private:
  void FillSprites(std::span<const std::string_view> parts, std::string_view names) const;

  Handle<ReferenceCollector> RC;
};

}  // namespace velmora
