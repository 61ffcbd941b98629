#pragma once

#include <array>
#include <string>

#include "base/Delegate.h"
#include "engine/prefab/ReferenceCollector.h"

namespace velmora {

class SkeletonEntity;
struct DRMainhero;

// The hero that a reveal shows, in the reveal form's own template: the name, the stars, the grade badge and the
// figure, which stands just over the form.
class HeroRevealCard : public Trackable {
 public:
  // `order` is the sorting order of the form, asked whenever the figure needs it.
  HeroRevealCard(const Handle<ReferenceCollector>& rc, Delegate<int()> order);
  ~HeroRevealCard() override;

  // Nothing without a card row.
  void Show(const DRMainhero& hero);
  void SetStar(int star);
  // After the form has moved among the others.
  void Reorder();
  void RecycleFigure();

 private:
  void LoadFigure(const std::string& assetName);

  Handle<ReferenceCollector> m_Rc;
  Delegate<int()> m_Order;
  std::array<Handle<SceneObject>, 5> m_Stars;
  Ref<SkeletonEntity> m_Figure;
};

}  // namespace velmora
