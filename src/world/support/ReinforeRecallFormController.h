#pragma once

#include <map>
#include <utility>
#include <vector>

#include "game/network/MessageDispatcher.h"
#include "messages/Forward.h"
#include "models/world/ReinforeRecallParameters.h"
#include "panels/army/ReinforeSoldierItem.h"
#include "ui/UIFormController.h"
#include "ui/widgets/ListRows.h"
#include "ui/widgets/ShortList.h"
#include "views/world/ReinforeRecall.h"

namespace velmora {

class Text;

// The player's fleet that stays in an ally's city: its fit and its injured soldiers, and the way home.
class ReinforeRecallFormController : public UGuiFormController {
 public:
  using Self = ReinforeRecallFormController;
  using Parameters = ReinforeRecallParameters;
  static Parameters Sample() { return {.m_Pos = {472, 319}}; }

  using Handles = Messages<Msg::NsReinforeArmyInfo>;
  void On(const Msg::NsReinforeArmyInfo& message);

  void OnInit(const UserData& userData, UIForm& form) override;
  void OnOpen(const UserData& userData) override;

 private:
  // Counts by row of Soldier.
  using Counts = std::map<int, int>;
  // Soldier kinds and their counts, in the order the lines show them.
  using Lines = std::vector<std::pair<int, int>>;

  struct SoldierRow {
    explicit SoldierRow(ListCell& cell) : Item(cell.transform()) {}
    ReinforeSoldierItem Item;
  };

  void RefreshSolders(const Msg::PbReinforeArmy& army);
  static Lines Sorted(const Counts& counts);
  void OnRecallButtonClick();

  Parameters m_Param;
  Lines m_Healthy;
  Lines m_Injured;
  ShortList<SoldierRow> m_HealthyList;
  ShortList<SoldierRow> m_InjuredList;
  ReinforeRecallView m_View;  // the elements of its template, bound once
};

}  // namespace velmora
