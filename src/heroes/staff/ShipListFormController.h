#pragma once

#include <deque>
#include <memory>
#include <vector>

#include "ui/UIFormController.h"

namespace velmora {

struct DRSubship;

// The ship that one fleet sails: every ship with what it adds, the one to equip, or to buy when it is for sale.
class ShipListFormController : public UGuiFormController {
 public:
  // The fleet, from 0.
  using Parameters = int;
  static Parameters Sample() { return 0; }

  // One ship of the list.
  class ShipStyleItem : public Trackable {
   public:
    explicit ShipStyleItem(const Handle<SceneObject>& go);
    void Init(const DRSubship& ship);
    void SetOwned(bool owned) { m_Rc->Get("Lock")->SetActive(!owned); }
    void SetEquiped(bool equiped) { m_Rc->Get("Equiped")->SetActive(equiped); }
    int ShipId() const { return m_ShipId; }
    const Handle<SceneObject>& Go() const { return m_Go; }

    Action OnClick;

   private:
    Handle<SceneObject> m_Go;
    Handle<ReferenceCollector> m_Rc;
    int m_ShipId = 0;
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
  std::deque<std::unique_ptr<ShipStyleItem>> m_ShipStylePool;
  std::vector<std::unique_ptr<ShipStyleItem>> m_ActiveStyleItems;
};

}  // namespace velmora
