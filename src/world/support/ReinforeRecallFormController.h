#pragma once

#include <map>
#include <memory>
#include <vector>

#include "game/network/MessageDispatcher.h"
#include "messages/Forward.h"
#include "models/world/ReinforeRecallParameters.h"
#include "panels/army/ReinforeSoldierItem.h"
#include "ui/UIFormController.h"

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

  void RefreshSolders(const Msg::PbReinforeArmy& army);
  void RefreshScrollView(const Handle<SceneObject>& parent, const Counts& counts);
  ReinforeSoldierItem& GetSoldierItem(const Handle<SceneObject>& parent);
  void HideAllItems();
  void OnRecallButtonClick();

  Parameters m_Param;
  std::vector<std::unique_ptr<ReinforeSoldierItem>> m_FreeItems;
  std::vector<std::unique_ptr<ReinforeSoldierItem>> m_UsedItems;
};

}  // namespace velmora
