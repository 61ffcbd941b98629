#pragma once

#include <memory>
#include <vector>

#include "data/rows/DRConferringcomposeitem.h"
#include "data/rows/DRConferringneeditem.h"
#include "data/rows/DRMainhero.h"
#include "data/rows/DRSlgprop.h"
#include "models/heroes/HeroScreenParams.h"
#include "models/heroes/UserHeros.h"
#include "panels/guide/GuideNodeMgr.h"
#include "ui/UIFormController.h"
#include "ui/widgets/ShortList.h"
#include "views/heroes/HeroIntensify.h"

namespace velmora {

class SlgBagPropNew;

// One item that a hero's next title needs, with what stands in the way of wearing it: a row of the title's list,
// whose item cell goes back to the pool when the row is filled again.
class CostTypeItem : public ListRow {
 public:
  enum class CostItemState { CanAdd = 0, CanCompose = 1, NotEnough = 2, Equipped = 3 };

  explicit CostTypeItem(ListCell& cell);

  void SetData(const DRSlgprop& item, CostItemState state);
  void CheckStatus();
  void ClickItem();
  void SetEffectVisible(bool visible, Action finish = {});
  void SetSelect(bool selected) { m_View.Select.Object()->SetActive(selected); }
  const Handle<SceneObject>& Go() const { return m_Go; }

  Ptr<const DRSlgprop> CostProp;
  int Id = 0;
  CostItemState State = CostItemState::NotEnough;
  Delegate<void(const DRSlgprop&)> OnClick;

 private:
  Handle<SceneObject> m_Go;
  HeroIntensifyView::CostView m_View;
};

// An item with how many of it the bag holds against how many are needed: the one in the middle, or a row of the
// list of what makes it.
class IntensifyItem : public Trackable {
 public:
  explicit IntensifyItem(const Handle<SceneObject>& go);
  explicit IntensifyItem(ListCell& cell) : IntensifyItem(cell.transform()) {}

  void SetData(const DRSlgprop& item);
  void SetNum(int64_t owned, int need);
  void ClickItem();
  void Dispose();
  const Handle<SceneObject>& Go() const { return m_Go; }

  Ptr<const DRSlgprop> Item;
  int Id = 0;
  int NeedNum = 1;
  Delegate<void(const DRSlgprop&, int)> OnClick;

 private:
  Handle<SceneObject> m_Go;
  HeroIntensifyView::ItemView m_View;
  Ref<SlgBagPropNew> m_Cell;
};

// Where a hero earns its next title: each item it must wear is put on from the bag, made from its materials, or
// looked up; with all of them on and the level reached, the title is conferred.
class HeroIntensifyFormController : public UGuiFormController, public IGuideBase {
 public:
  // The hero's row of Mainhero.
  using Parameters = int;
  static Parameters Sample();
  using EAPlayCefengEffect = velmora::EAPlayCefengEffect;

  enum class BtnState { None = 0, Upgrade = 1, Equip = 2, Compose = 3, Get = 4 };
  struct ComposePropRecord {
    int Id = 0;
    int Num = 0;
  };

  HeroIntensifyFormController();
  ~HeroIntensifyFormController() override;

  void OnInit(const UserData& userData, UIForm& form) override;
  void OnOpen(const UserData& userData) override;
  void OnClose(const UserData& userData) override;

  Handle<GuideNodeMgr> GetGuideNodeMgr() override { return m_GuideNodeMgr.Get(); }
  void OnGuideTouch(const std::string& evt) override;

  // A recipe whose materials are at hand; with `deep`, a short material counts when its own recipe is at hand.
  static bool CheckComposeEnough(int composeId, bool deep);

 private:
  using Self = HeroIntensifyFormController;

  int ConferringId() const;
  CostTypeItem::CostItemState CheckItemState(const DRSlgprop& item) const;
  bool NeedsItem(int itemId) const;
  void ShowCostTypeItems();
  void CalcEquipedAttr();
  void LoadIntensifyItem(const DRSlgprop& item, int need);
  void LoadComposeItems(int composeId);
  void ShowItems(const DRSlgprop& item);
  void CheckBtnStatus();
  void ShowCefengName();
  void OnEquip();
  void SendEquip();
  void DrillDown(IntensifyItem& cell, const DRSlgprop& item, int need);
  void RecordBack();
  Handle<SceneObject> FlyFrom(const Handle<SceneObject>& from, const Handle<SceneObject>& to, float seconds);

  void OnEvtHeroEquip(const UserHeros::EAHeroEquip& evt);
  void OnEvtItemCompose();
  void OnEAHeroConferring();
  void ComposeEffectFinish();
  void CefengEffectFinish();

  void FillCost(CostTypeItem& row, int index);
  void FillMaterial(IntensifyItem& row, int index);
  void ClearCosts();
  void ClearMaterials();

  Ptr<const DRMainhero> m_Hero;
  Ptr<const DRConferringneeditem> m_Need;
  Ptr<const DRSlgprop> m_CurItem;
  std::unique_ptr<IntensifyItem> m_CenterItem;
  BtnState m_State = BtnState::None;
  // What the title needs, the items that are on last, and the rows that show them in that order.
  struct Cost {
    Ptr<const DRSlgprop> Item;
    CostTypeItem::CostItemState State = CostTypeItem::CostItemState::NotEnough;
  };
  std::vector<Cost> m_Costs;
  ShortList<CostTypeItem> m_CostList;
  std::vector<CostTypeItem*> m_CostItems;
  // The materials of the item in the middle, and their rows.
  std::vector<const DRConferringcomposeitem::ConferringComposeItem*> m_Materials;
  ShortList<IntensifyItem> m_MaterialList;
  std::vector<IntensifyItem*> m_ComposeItems;
  std::vector<ComposePropRecord> m_BackStack;
  Ref<GuideNodeMgr> m_GuideNodeMgr;
  HeroIntensifyView m_View;  // the elements of its template, bound once
};

}  // namespace velmora
