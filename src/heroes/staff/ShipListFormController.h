#pragma once

#include <deque>
#include <memory>
#include <vector>

#include "ui/UIFormController.h"
#include "ui/widgets/ShortList.h"
#include "views/heroes/ShipList.h"

namespace velmora {

struct DRSubship;

// The ship that one fleet sails: every ship with what it adds, the one to equip, or to buy when it is for sale.
class ShipListFormController : public UGuiFormController {
 public:
  // The fleet, from 0.
  using Parameters = int;
  static Parameters Sample() { return 0; }

  // One ship of the list.
  class ShipStyleItem : public ListRow {
   public:
    explicit ShipStyleItem(ListCell& cell);
    void Init(const DRSubship& ship);
    void SetOwned(bool owned) { m_View.Lock.Object()->SetActive(!owned); }
    void SetEquiped(bool equiped) { m_View.Equiped.Object()->SetActive(equiped); }
    int ShipId() const { return m_ShipId; }
    Handle<SceneObject> Go() const { return Object(); }

    Action OnClick;

   private:
    int m_ShipId = 0;
    ShipListView::ShipStyleItemView m_View;
  };

  ShipListFormController();
  ~ShipListFormController() override;

  void OnInit(const UserData& userData, UIForm& form) override;
  void OnOpen(const UserData& userData) override;

  // Empty for a value of 0.
  static std::string ParseLable(int effectType, int upgradeValue);

 private:
  using Self = ShipListFormController;

  void CacheShips();
  void ShowShipItems();
  void SelectShipStyleItem(ShipStyleItem& item);
  void FillShip(ShipStyleItem& item, int index);
  void ShowShipInfo(const DRSubship& ship);
  void ShowBtnStatus();
  void SetChangeAvatarCanUse(bool usable);
  void ShowStaffInfo();
  void BtnChangeAvatarClick();
  void OnAddShip();
  void StaffChangeShip() { Close(); }

  int m_TeamSerialNum = 0;
  int m_CurShipId = 0;
  bool m_NeedBuy = true;
  bool m_MoneyEnough = true;
  // The ships listed, the one fitted to the fleet and the one chosen when the list was filled.
  std::vector<Ptr<const DRSubship>> m_ListedShips;
  int m_EquippedShip = 0;
  int m_FirstShip = 0;
  ShortList<ShipStyleItem> m_ShipItems;
  ShipListView m_View;  // the elements of its template, bound once
};

}  // namespace velmora
