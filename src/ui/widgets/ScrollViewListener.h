#pragma once

#include <vector>

#include "base/Signal.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/UIBehaviour.h"

namespace velmora {

class ScrollView;

// Makes the sideways scroll view of its object come to rest on a page. The pages are the children of the content,
// each as wide as the view.
class ScrollViewListener : public UIBehaviour, public IDragHandler {
 public:
  VELMORA_COMPONENT(ScrollViewListener)

  // How fast it eases to the page.
  float smooting = 1;
  // How much further than the finger a drag counts when the page is chosen.
  float sensitivity = 0;
  int Count = 2;
  // One for each page; only that of the current page is shown.
  std::vector<Handle<SceneObject>> DotObjList;
  Signal<int> OnPageChanged;

  // Jumps there. An index without a page is ignored.
  void pageTo(int index);

  bool WantsDrag(const PointerEventData&) const override { return false; }
  void OnBeginDrag(const PointerEventData& event) override;
  void OnEndDrag(const PointerEventData& event) override;

 protected:
  void Remap(const CloneMap& map) override { map(DotObjList); }
  void OnEnable() override;
  void Update() override;

 private:
  ScrollView& View() const;
  void FitPages();
  float PositionOf(int page) const;
  void SetPage(int page);
  void ShowDot(int page);

  int m_CurrentPageIndex = -1;
  float m_TargetHorizontal = 0;
  float m_StartDragHorizontal = 0;
  float m_EaseTime = 0;
  bool m_IsEasing = false;
};

}  // namespace velmora
