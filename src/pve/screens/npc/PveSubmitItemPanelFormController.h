#pragma once

#include "base/Ref.h"
#include "dungeon/behaviours/PanelBehaviors.h"
#include "dungeon/behaviours/WaitingBehaviors.h"
#include "ui/UIFormController.h"
#include "views/pve/PveSubmitItemPanel.h"

namespace velmora {

class Slider;

// Someone on the board who asks for some units of one of the items they accept. The item is chosen in the bag,
// which comes back here with its serial id; then a slider says how many go.
class PveSubmitItemPanelFormController : public UGuiFormController {
 public:
  using Parameters = Ref<pve::SubmitItemBehaviorParam>;
  // The serial id of the item picked in the bag.
  using RefocusesWith = int;
  static Parameters Sample();

  void OnInit(const UserData& userData, UIForm& form) override;
  void OnOpen(const UserData& userData) override;
  void OnRefocus(const UserData& userData) override;
  void OnEscape() override { Back(); }

  void OpenBag();
  void OnSubmitItem();
  void Back();
  Slider& CountSlider() const { return *m_Slider; }

 private:
  using Self = PveSubmitItemPanelFormController;

  Ref<pve::SubmitItemBehaviorParam> m_SubmitItemBehaviorParam;
  Handle<pve::Pve> m_Pve;
  int itemSerialId = 0;
  Handle<Slider> m_Slider;
  // The question of this opening has had its answer.
  bool m_Answered = false;
  PveSubmitItemPanelView m_View;  // the elements of its template, bound once
};

}  // namespace velmora
