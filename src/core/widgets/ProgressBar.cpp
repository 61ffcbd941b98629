/*
 * Clamps a fraction to 0..1, applies it to the fill or the width, then moves the pointers to
 * match.
 */
#include "core/widgets/ProgressBar.h"

#include "engine/ui/Image.h"

namespace velmora {

void ProgressBar::SetProgress(float progress) {
  m_Progress = std::isnan(progress) ? 0 : Clamp01(progress);
  if (const auto image = GetComponent<Image>(); image && image->Fill() != Image::FillMethod::None) {
    image->SetFillAmount(m_Progress);
  } else {
    // Captured once, since later widths are already shortened.
    if (!m_FullWidth) m_FullWidth = Transform().Width();
    Transform().SetWidth(*m_FullWidth * m_Progress);
  }

  for (const auto& pointer : ProgressPointers) {
    if (!pointer) continue;
    const float width = m_FullWidth ? *m_FullWidth : Transform().Width();
    const Vector3 position = pointer->LocalPosition();
    // Width 200 at 0.75 gives 150 - 100 = 50, right of the middle.
    pointer->SetLocalPosition({width * m_Progress - width / 2, position.y, position.z});
  }
}

VELMORA_DEFINE_COMPONENT(ProgressBar);

}  // namespace velmora
