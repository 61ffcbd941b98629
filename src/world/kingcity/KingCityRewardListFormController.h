#pragma once

#include "data/rows/Forward.h"
#include "models/world/KingCityModel.h"
#include "ui/UIFormController.h"
#include "ui/widgets/ShortList.h"
#include "views/world/KingCityRewardList.h"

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
  void FillStaff(ListCell& row, int index);
  void FillProp(ListCell& row, int index);
  void OnClickRewardBtn();

  Ptr<const DRKingcitygivereward> m_Dr;
  std::optional<KingCityModel::RewardInfo> m_RewardInfo;
  // The pack's items that have a row, with their counts.
  std::vector<std::pair<Ptr<const DRSlgprop>, int>> m_PropRows;
  ShortList<> m_Staff;
  ShortList<> m_Props;
  KingCityRewardListView m_View;  // the elements of its template, bound once
};

}  // namespace velmora
