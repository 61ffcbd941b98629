#pragma once

#include <vector>

#include "economy/items/ItemTabs.h"
#include "engine/scene/Math.h"
#include "models/player/UserBagModel.h"
#include "ui/UIFormController.h"
#include "ui/widgets/ShortList.h"
#include "views/economy/SLGBag.h"

namespace velmora {

class CommonTab;
class CommonTabGroup;
class SlgBagPropNew;
class TabBase;
struct DRSlgprop;
struct PointerEventData;

// The items the player owns, a tab for each page of the table, four to a row and new ones first. The tip under the list
// uses the chosen item.
class SLGBagFormController : public UGuiFormController {
 public:
  // As the table's Page column numbers them.
  using EItemTypeTab = velmora::EItemTypeTab;

  // What the chosen item is and the buttons that use it.
  class ItemTip : public Trackable {
   public:
    using Panel = decltype(SLGBagView::MiddleContainer);

    // The form's view of the panel under the list, which the form binds once and keeps for as long as the tip.
    explicit ItemTip(const Panel& panel);

    void Setup(SlgBagPropNew& cell, const Handle<SceneObject>& parent);
    void Setup(Ptr<const DRSlgprop> row);
    // Under the middle of the chosen cell.
    void PointAt(SceneObject& cell);
    // The chosen item's count, read from the bag again.
    void RefreshCount();
    void SetItemCount(int64_t num);
    void Clear();

   private:
    void OnCellReady(SlgBagPropNew& cell);
    void OfferBatch(const DRSlgprop& row, int64_t owned);
    void OnClickUseItem(const DRSlgprop& row, int times);

    const Panel& m_Panel;
    Vector3 m_ArrowGo_Pos{};
    int m_TableId = 0;
    Ref<SlgBagPropNew> m_SlgBagProp;
    Scope m_WhileAlive;
  };

  SLGBagFormController() = default;
  ~SLGBagFormController() override;

  void OnInit(const UserData& userData, UIForm& form) override;
  void OnOpen(const UserData& userData) override;
  void OnClose(const UserData& userData) override;

  void RefleshUI();

  // New before old, a missing row after a present one, higher grade first, then the higher id.
  static bool SortItems(const UserBagModel::Item& x, const UserBagModel::Item& y);

 private:
  using Self = SLGBagFormController;

  void AddEvents();
  void onSwitchItemTab(CommonTab& target, const PointerEventData& eventData);
  void OnItemRefresh(const UserBagModel::EAUserItemRefresh& e);
  void OnClickItem(SlgBagPropNew& cell);
  void OnCellReady(SlgBagPropNew& cell);
  void ClearBagItem();
  void RefleshBagItem();
  void Rebuild();
  // The row that the cell of this place in the listing goes into.
  Handle<SceneObject> RowFor(int cell);

  EItemTypeTab m_eSelectItemTab = EItemTypeTab::Num;
  ItemTabs m_Tabs;
  std::vector<Ref<SlgBagPropNew>> m_BagItems;
  // The rows of cells, and their objects by place, as the list last filled them.
  ShortList<> m_Rows;
  std::vector<Handle<SceneObject>> m_RowObjects;
  std::unique_ptr<ItemTip> m_Tip;
  // Not set by this form.
  TabBase* m_AdmiralStoreTab = nullptr;
  int m_UpdateVersion = 0;
  bool m_SelectedFirst = false;
  // The cells asked for by the current listing.
  Scope m_Listing;
  SLGBagView m_View;  // the elements of its template, bound once
};

}  // namespace velmora
