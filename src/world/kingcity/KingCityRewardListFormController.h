#pragma once

#include "data/rows/Forward.h"
#include "models/world/KingCityModel.h"
#include "ui/UIFormController.h"

namespace velmora {

// One pack of the great king: who has received it and what it holds. The king hands it on from the alliance's members.
class KingCityRewardListFormController : public UGuiFormController {
 public:
  using Self = KingCityRewardListFormController;
  struct Parameter {
    int RewardBagId = 0;
  };
  using Parameters = Parameter;
  static Parameters Sample() { return {.RewardBagId = 1}; }

  void OnInit(const UserData& userData, UIForm& form) override;
  void OnOpen(const UserData& userData) override;
  void OnClose(const UserData& userData) override;

 private:
  void SetRewardAwarded();
  void SetStaffList();
  void SetPropList();
  void OnClickRewardBtn();

  Ptr<const DRKingcitygivereward> m_Dr;
  std::optional<KingCityModel::RewardInfo> m_RewardInfo;
  std::vector<Handle<SceneObject>> m_Rows;
};

}  // namespace velmora
