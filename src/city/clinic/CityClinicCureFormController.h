#pragma once

#include <cstdint>
#include <vector>

#include "ui/UIFormController.h"
#include "views/buildings/CityClinicCure.h"

namespace velmora {

class CommonTimer;
class CureArmy;
struct ResourceKind;

// Lists the wounded and prices their cure. While a cure runs it shows that one instead, and nothing can be chosen.
class CityClinicCureFormController : public UGuiFormController {
 public:
  void OnInit(const UserData& userData, UIForm& form) override;
  void OnOpen(const UserData& userData) override;
  void OnClose(const UserData& userData) override;

 private:
  using Self = CityClinicCureFormController;

  // One line of the bill.
  struct Resource {
    const ResourceKind& Kind;
    Handle<Text> Amount;
    Handle<CommonButton> Buy;
    int Need = 0;
  };
  struct Ward {
    int SoldierId = 0;
    int Amount = 0;
    int Selected = 0;
  };

  void AddResource(const ResourceKind& kind, const Handle<Image>& icon, const Handle<Text>& amount,
                   const Handle<CommonButton>& buy);
  void RefleshUI();
  std::vector<Ward> Wards() const;
  void ShowMode(bool anyWounded);
  void ClearRows();
  void OnAddCureArmy(CureArmy& row, int selected);
  void SelectAll(bool all);
  void OnCheckBoxClick();
  void OnCurrencyRefresh();
  void OnSoldierRefresh();

  void SelectArmy();
  // Sets the resources' needs and returns the seconds before any speed-up.
  float AddUpNeeds();
  void ShowBill(int64_t selected);
  void RefreshTime();

  void OnClickCure();
  void OnClickCureImmediately();
  template <class Request>
  Request Selection() const;

  std::vector<Resource> m_NeedResources;
  // The rows that have arrived. The scope also holds those that are still loading.
  std::vector<Handle<CureArmy>> m_Rows;
  Scope m_RowScope;
  Handle<CommonTimer> m_ActualTimer;
  int64_t m_NeedDiamond = 0;
  int m_PopCureArmy = 0;
  bool m_bCheck = false;
  bool m_NeedSelectAll = false;
  CityClinicCureView m_View;  // the elements of its template, bound once
};

}  // namespace velmora
