#pragma once

#include <array>
#include <string>

#include "base/Delegate.h"
#include "engine/prefab/ReferenceCollector.h"

namespace velmora {

class Image;
class SkeletonEntity;
class Text;
struct DRMainhero;

// The hero that a reveal shows, in the reveal form's own template: the name, the stars, the grade badge and the
// figure, which stands just over the form.
class HeroRevealCard : public Trackable {
 public:
  // `view` is the bound view of the form's template; both reveal forms name these elements alike. `order` is the
  // sorting order of the form, asked whenever the figure needs it.
  template <class FormView>
  HeroRevealCard(const FormView& view, Delegate<int()> order)
      : m_Name(view.HeroName), m_Badge(view.HeroUR), m_FigurePlace(view.Hero_Img.Object()), m_Order(std::move(order)) {
    for (size_t i = 0; i < m_Stars.size(); ++i) m_Stars[i] = view.Star.at(i).Object();
  }
  ~HeroRevealCard() override;

  // Nothing without a card row.
  void Show(const DRMainhero& hero);
  void SetStar(int star);
  // After the form has moved among the others.
  void Reorder();
  void RecycleFigure();

 private:
  void LoadFigure(const std::string& assetName);

  Handle<Text> m_Name;
  Handle<Image> m_Badge;
  Handle<SceneObject> m_FigurePlace;
  Delegate<int()> m_Order;
  std::array<Handle<SceneObject>, 5> m_Stars;
  Ref<SkeletonEntity> m_Figure;
};

}  // namespace velmora
