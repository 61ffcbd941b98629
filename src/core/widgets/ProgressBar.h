#pragma once

#include <vector>

#include "engine/ui/UIBehaviour.h"

namespace velmora {

// Shows a fraction with the image of its object: by the fill amount of a filled image, else by its width.
class ProgressBar : public UIBehaviour {
 public:
  VELMORA_COMPONENT(ProgressBar)

  // Markers that travel with the end of the bar, about the middle of their parent.
  std::vector<Handle<SceneObject>> ProgressPointers;

  float Progress() const { return m_Progress; }
  void SetProgress(float progress);

 protected:
  void Remap(const CloneMap& map) override { map(ProgressPointers); }

 private:
  float m_Progress = 0;
  // The full width, kept from before the bar was first shortened.
  std::optional<float> m_FullWidth;
};

}  // namespace velmora
