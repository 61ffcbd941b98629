#pragma once

#include <array>
#include <map>
#include <memory>
#include <vector>

#include "base/Ref.h"
#include "pve/screens/PveScreenParams.h"
#include "pve/screens/flow/PveComposeWidgets.h"
#include "pve/screens/flow/PveItemBagTabs.h"
#include "pve/screens/flow/PveItemInfoPop.h"
#include "ui/UIFormController.h"
#include "views/pve/PveItemBag.h"

namespace velmora {

namespace pve {
struct ComposeItemBehaviorParam;
}

class PveItemBagFormController;

// The cell of one place of the bag or of the equipment, made once with the form: an item of the bag or a worn piece.
class EntityInItemBag : public Trackable {
 public:
  static constexpr int m_ItemTotalStar = 6;
  static constexpr int m_SmallCircleCount = 6;

  explicit EntityInItemBag(Handle<SceneObject> target);

  void Init(const pve::ItemBase& item, bool isEquipmented, bool isMask, pve::PveItemBagFormOpenType openType);
  void SetCount() { SetCountTmp(itemCount); }
  void SetCountTmp(int count);
  void SetMask(bool value);
  bool IsMasked() const { return m_IsMasked; }

  void Show();
  void Hide();

  Handle<SceneObject> Target;
  int serialId = 0;
  int tableId = 0;
  // 0 for a worn piece.
  int itemCount = 0;
  int startCount = 0;
  bool isEquiped = false;

 private:
  void SetStar();
  void SetSmallCircle(int circleCount);

  PveItemBagView::PveBagItemTemplateView m_View;
  bool m_IsMasked = false;
};

// The hero's bag beside his twelve places of equipment, his card, his attributes and his professions. What it is
// opened for decides which items can be picked, and what a pick does: browsing, a hand-in, a compose, a sacrifice,
// an inlay, or a rune for a socket. It only shows and picks; the run changes through what the pop-up, the compose
// buttons and the closing send.
class PveItemBagFormController : public UGuiFormController {
 public:
  using Parameters = PveItemBagFormOpenParam;
  // The outcome of a composition.
  using RefocusesWith = Ref<pve::ComposeItemBehaviorParam>;
  // The sample run's hero, browsing.
  static Parameters Sample();

  static constexpr int m_PerPageCount = 20;
  static constexpr int kEquipmentPlaces = 12;

  PveItemBagFormController();
  ~PveItemBagFormController() override;

  void OnInit(const UserData& userData, UIForm& form) override;
  void OnOpen(const UserData& userData) override;
  void OnRefocus(const UserData& userData) override;
  void OnClose(const UserData& userData) override;
  void OnEscape() override { CloseUI(); }

  void RefreshBag();

  // For tests.
  int CurrentPage() const { return m_CurrentPage; }
  int TotalPageCount() const { return m_TotalPageCount; }
  const std::map<int, int>& ComposeSlots() const { return m_ComposeSlots; }
  const EntityInItemBag* Cell(int serialId) const;
  int ShownCells() const { return static_cast<int>(m_ItemEntityDict.size()); }
  PveItemInfoPop& InfoPop() { return *m_PveItemInfoPop; }
  PveHeroProfession& HeroProfession() { return *m_PveHeroProfession; }
  PveItemBagAttribute& Attributes() { return *m_PveItemBagAttribute; }
  PveItemBagProfession& Professions() { return *m_PveItemBagProfession; }
  PveComposeItemFormula& Formula() { return *m_PveComposeItemFormula; }

 private:
  using Self = PveItemBagFormController;

  void OpenUI(const PveItemBagFormOpenParam& param);
  void FillPanel();
  void FillOnePageItems();
  void FillEquipment();
  void ClearItemGrids();
  void AddEntity(const Handle<SceneObject>& place, pve::ItemBase& item, bool isEquiped);
  bool JudgeMaskState(bool isEquiped, const pve::ItemBase& item) const;
  void AddEntityEvent(EntityInItemBag& cell);
  void OnClickCell(int serialId, bool isEquiped);
  void SwitchLeftItemPanel();
  void SwitchRightPanel();

  void SelectForCompose(EntityInItemBag& cell);
  void Deselected(int index);
  // Each shown cell's count and mask follow from the items in the compose places.
  void ShowComposeCounts();
  void ComposeOkBtn();
  void ComposeCancelBtn();
  void ComposeFormulaBtn();
  void CloseComposeSuccessUI();
  void ConfirmComposeSuccess() { m_IsComposeSuccess = false; }
  void ShowComposeResult(const pve::ComposeItemBehaviorParam& result);
  void LeaveCompose();

  void OnClickItemBtn();
  void OnClickProfessionBtn();
  void OnClickAttBtn();
  void OnClickTips(bool isItemBag, bool isProfession, bool isAttribute);

  void EquipItem(const EAPveBattleEquipItem&) { RefreshBag(); }
  void UnequipItem(const EAPveBattleUnequipItem&) { RefreshBag(); }
  void UseItem(const EAPveBattleUseItem&) { RefreshBag(); }
  void OnBagRefresh(const EAPveItemBagRefresh&) { RefreshBag(); }
  void ProfessionChange(const EAPveBattleProfessionChange&) { FillPanel(); }

  void CloseUI();

  Handle<pve::HeroEntity> m_HeroEntity;
  Handle<pve::Pve> m_Pve;
  PveItemBagFormOpenParam m_PveItemBagFormOpenParam;
  pve::PveItemBagFormOpenType m_OpenItemBagType = pve::PveItemBagFormOpenType::None;
  int m_RuneSlotIndex = 0;
  int m_CurrentItemId = 0;
  int m_CurrentPage = 1;
  int m_TotalPageCount = 0;
  std::vector<Ref<pve::ItemBase>> m_ItemsArr;
  // The cells shown, by the serial id of their item.
  std::map<int, EntityInItemBag*> m_ItemEntityDict;
  // A cell in each place, made at the first opening.
  std::map<const SceneObject*, std::unique_ptr<EntityInItemBag>> m_PlaceCells;
  // The compose places, 0 to 3, and the serial id of the item in each. The panel, the masks and the counts all follow
  // from this one map, and it is what the run is sent.
  std::map<int, int> m_ComposeSlots;
  bool m_IsComposeSuccess = false;
  bool m_IsItemBag = false;
  bool m_IsProfession = false;
  bool m_IsAttribute = false;

  std::vector<Handle<SceneObject>> m_Grids;
  std::array<Handle<SceneObject>, kEquipmentPlaces> m_Equipments;

  std::unique_ptr<PveHeroCardInfo> m_PveHeroCardInfo;
  std::unique_ptr<PveItemInfoPop> m_PveItemInfoPop;
  std::unique_ptr<PveHeroProfession> m_PveHeroProfession;
  std::unique_ptr<PveItemBagAttribute> m_PveItemBagAttribute;
  std::unique_ptr<PveItemBagProfession> m_PveItemBagProfession;
  std::unique_ptr<PveComposeItem> m_PveComposeItem;
  std::unique_ptr<PveComposeItemFormula> m_PveComposeItemFormula;
  std::unique_ptr<PveComposeObtainItem> m_PveComposeObtainItem;
  PveItemBagView m_View;  // the elements of its template, bound once
};

}  // namespace velmora
