#pragma once

#include <map>
#include <memory>

#include "base/OrderedMap.h"
#include "models/explore/UserTradeKing.h"
#include "panels/army/MarchSelectQueue.h"
#include "panels/army/SoldierSelectItem.h"
#include "ui/UIFormController.h"
#include "views/world/UITradeKingFight.h"

namespace velmora {

// The fight for a trade king's port: a fleet's heroes and as many of the voyage's supplied soldiers as the player
// sends. The server decides the fight, and its record plays in the replay.
class UITradeKingFightFormController : public UGuiFormController {
 public:
  using Self = UITradeKingFightFormController;
  struct Parameters {
    int CityId = 0;
  };
  static Parameters Sample() { return {1}; }

  void OnInit(const UserData& userData, UIForm& form) override;
  void OnOpen(const UserData& userData) override;
  void OnClose(const UserData& userData) override;

  // False, with a toast, while no soldier is chosen.
  bool CheckTradeFight() const;

 private:
  void OnStaffSelect(int index) { CurSelectStaffIndex = index; }
  void OnSoldierSelectChanged(Msg::ESoldierType type, int level, int value);
  void RefreshSoldiers();
  void OnBtnFightClick();
  void OnTradeKingFight(const UserTradeKing::EATradeKingFight& event);

  int CityId = 0;
  std::unique_ptr<MarchSelectQueue> SelectQueue;
  int CurSelectStaffIndex = 0;
  OrderedMap<int, int> SelectSoldierNum;
  std::map<int, std::unique_ptr<SoldierSelectItem>> SoldierItemsDic;
  UITradeKingFightView m_View;  // the elements of its template, bound once
};

}  // namespace velmora
