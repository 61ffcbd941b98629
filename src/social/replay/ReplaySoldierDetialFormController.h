#pragma once

#include <map>
#include <vector>

#include "messages/Army.h"
#include "ui/UIFormController.h"

namespace velmora {

// For the form ReplaySoldierDetial.
struct ReplaySoldierDetialParam {
  // Level to soldiers.
  std::map<int, int> SoldierDic;
  Msg::ESoldierType SoldierType{};
};

// The soldiers of one group of a replay, level by level.
class ReplaySoldierDetialFormController : public UGuiFormController {
 public:
  using Param = ReplaySoldierDetialParam;
  using Parameters = Param;
  static Parameters Sample() {
    return {.SoldierDic = {{1, 40}, {3, 120}}, .SoldierType = Msg::ESoldierType::StSwordsman};
  }

  void OnInit(const UserData& userData, UIForm& form) override;
  void OnOpen(const UserData& userData) override;
  void OnEscape() override { Close(); }

 private:
  using Self = ReplaySoldierDetialFormController;
  std::vector<Handle<SceneObject>> Soldiers;
};

}  // namespace velmora
