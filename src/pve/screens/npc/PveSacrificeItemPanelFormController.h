#pragma once

#include <array>

#include "base/Ref.h"
#include "dungeon/behaviours/PanelBehaviors.h"
#include "dungeon/behaviours/WaitingBehaviors.h"
#include "ui/UIFormController.h"
#include "views/pve/PveSacrificeItemPanel.h"

namespace velmora {

class Image;
class Text;

// An altar that takes one item from the bag and gives something back, or changes the staff. The item is chosen in
// the bag, which comes back here with its serial id; the run's answer comes back with the outcome.
class PveSacrificeItemPanelFormController : public UGuiFormController {
 public:
  using Parameters = Ref<pve::SacrificeItemBehaviorParam>;
  // The serial id of the item picked in the bag.
  using RefocusesWith = int;
  static Parameters Sample();

  static constexpr int kShownResults = 4;

  // One thing that the altar gave, or the staff that it changed.
  class ItemInfoInSacrifice {
   public:
    void Init(const Handle<SceneObject>& object);
    void RefreshData(int itemTableId, int level);

   private:
    Handle<SceneObject> m_Obj;
    PveSacrificeItemPanelView::Item00View m_View;  // a copy of the pattern, of its keys
  };

  void OnInit(const UserData& userData, UIForm& form) override;
  void OnOpen(const UserData& userData) override;
  void OnRefocus(const UserData& userData) override;
  void OnEscape() override { Back(); }

  void OpenBag();
  void SacrificeItem();
  void Back();
  int Chosen() const { return m_ItemSerialId; }

 private:
  using Self = PveSacrificeItemPanelFormController;

  void ShowItem(int serialId);
  void ShowResult(const pve::SacrificeItemBehaviorParam& result);

  Handle<pve::Pve> m_Pve;
  int m_ItemSerialId = 0;
  std::array<ItemInfoInSacrifice, kShownResults> m_ItemInfosInSacrifice;
  PveSacrificeItemPanelView m_View;  // the elements of its template, bound once
};

}  // namespace velmora
