#pragma once

#include <optional>
#include <vector>

#include "engine/ui/UIBehaviour.h"

namespace velmora {

// Shows a fraction with the image of its object: by its fill if it has one, or else by its width.
class ProgressBar : public UIBehaviour {
 public:
  VELMORA_COMPONENT(ProgressBar)

  float Progress() const { return m_Progress; }
  // Clamps to the range from 0 to 1.
  void SetProgress(float progress);

  // Markers that travel along the bar.
  std::vector<Handle<SceneObject>> ProgressPointers;

 protected:
  void Remap(const CloneMap& map) override { map(ProgressPointers); }

 private:
  float m_Progress = 0;
  std::optional<float> m_FullWidth;  // Of a bar that shrinks, from before it first did.
};

}  // namespace velmora
