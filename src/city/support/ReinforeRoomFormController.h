#pragma once

#include <map>

#include "ui/UIFormController.h"
#include "ui/widgets/LoopList.h"
#include "views/city/ReinforeRoom.h"

namespace velmora {

class BuildingLevelUpButton;

// The player's own reinforcement room: the soldiers that allies keep in the city, the free room, sending them all home,
// the room's upgrade, and the way to reinforce an ally.
class ReinforeRoomFormController : public UGuiFormController {
 public:
  using Self = ReinforeRoomFormController;

  // Fit soldiers of the allied fleets that stand in the city, by soldier kind.
  static std::map<int, int> GenSoliderNumDic();

  void OnInit(const UserData& userData, UIForm& form) override;
  void OnOpen(const UserData& userData) override;

 private:
  void RefreshUi();
  void FillRow(ListCell& row, int index);
  void OnReinforeButtonClick();
  void OnLayoffButtonClick();

  Ref<BuildingLevelUpButton> m_LevelUp;
  LoopList<> m_List;
  std::vector<std::pair<int, int>> m_Rows;
  ReinforeRoomView m_View;  // the elements of its template, bound once
};

}  // namespace velmora
