#include "ui/widgets/LayoutElementBaseOnMaxSize.h"

namespace velmora {

// The container's height is known only after a layout, so this works between layouts and before the frame is drawn.
void LayoutElementBaseOnMaxSize::LateUpdate() {
  if (!sizeRoot) return;
  if (std::exchange(resetPreferedHeight, false)) SetPreferredHeight(kNoPreference);
  const float excess = sizeRoot->Height() - maxRootSize;
  if (excess > 0) SetPreferredHeight(std::max(minSelfSize, Transform().Height() - excess));
}

VELMORA_DEFINE_COMPONENT(LayoutElementBaseOnMaxSize);

}  // namespace velmora
