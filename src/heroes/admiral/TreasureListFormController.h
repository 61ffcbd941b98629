#pragma once

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "base/Delegate.h"
#include "engine/text/Markup.h"
#include "ui/UIFormController.h"
#include "ui/widgets/ShortList.h"
#include "views/heroes/TreasureList.h"

namespace velmora {

struct DRTreasure;

// Every treasure of the table for one slot: owned or not, worn or not, and for the chosen one what it does, what it
// needs and the button that puts it into the slot or takes it out.
class TreasureListFormController : public UGuiFormController {
 public:
  // The slot, from 0.
  using Parameters = int;
  static Parameters Sample() { return 0; }

  enum class EquipBtnState { None = 0, Equip = 1, NotGet = 2, HasBeen = 3 };

  // One treasure of the list, over a copy of the entry template.
  class TreasureItem : public ListRow {
   public:
    explicit TreasureItem(ListCell& cell);

    void SetTreasureInfo(const DRTreasure& row);
    void SetLock(bool locked) { m_View.Lock.Object()->SetActive(locked); }
    void SetEquipped(bool equipped) { m_View.Equiped.Object()->SetActive(equipped); }
    Handle<SceneObject> Go() const { return Object(); }
    int TreasureId() const { return m_TreasureId; }

    Action OnClick;

   private:
    TreasureListView::TreasureItemView m_View;
    int m_TreasureId = 0;
  };

  TreasureListFormController();
  ~TreasureListFormController() override;

  void OnInit(const UserData& userData, UIForm& form) override;
  void OnOpen(const UserData& userData) override;
  void OnClose(const UserData& userData) override;

  static std::string GetEffect(const DRTreasure& row);
  EquipBtnState ButtonState() const { return m_EquipBtnState; }

 private:
  using Self = TreasureListFormController;

  void ShowTreasureList();
  void FillTreasure(TreasureItem& item, int index);
  void CacheTreasures();
  void SelectTreasure(TreasureItem& item);
  void ShowTreasureInfo(const DRTreasure& row);
  Markup GetUseCondition(const DRTreasure& row);
  void TreasureState(const DRTreasure& row);
  void BtnExhibitClick();

  int m_CurEquipSlot = -1;
  int m_CurSelectId = 0;
  EquipBtnState m_EquipBtnState = EquipBtnState::None;
  bool m_ConditionEnough = false;
  std::vector<const DRTreasure*> m_TreasureData;
  // The treasure in the slot, or the first of the list, chosen when the list is filled.
  int m_FirstTreasure = 0;
  ShortList<TreasureItem> m_Treasures;
  TreasureListView m_View;  // the elements of its template, bound once
};

}  // namespace velmora
