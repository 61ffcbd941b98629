#include "core/widgets/ProgressBar.h"

#include "base/Numeric.h"
#include "engine/ui/Image.h"

namespace velmora {

void ProgressBar::SetProgress(float progress) {
  m_Progress = std::isnan(progress) ? 0 : Clamp01(progress);
  const auto image = GetComponent<Image>();
  if (image && image->Fill != Image::FillMethod::None) {
    image->SetFillAmount(m_Progress);
  } else {
    if (!m_FullWidth) m_FullWidth = Transform().Width();
    Transform().SetWidth(*m_FullWidth * m_Progress);
  }

  for (const Handle<SceneObject>& pointer : ProgressPointers) {
    if (!pointer) continue;
    const float width = m_FullWidth ? *m_FullWidth : Transform().Width();
    Vector3 position = pointer->LocalPosition();
    position.x = width * m_Progress - width / 2;
    pointer->SetLocalPosition(position);
  }
}

}  // namespace velmora
