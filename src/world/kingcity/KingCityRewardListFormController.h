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
  // A row of the list, with its pattern's elements.
  struct PropRow : ListRow {
    explicit PropRow(ListCell& cell) : ListRow(cell) { View.Bind(RC()); }
    KingCityRewardListView::PropItemView View;
  };

  // A row of the list, with its pattern's elements.
  struct StaffRow : ListRow {
    explicit StaffRow(ListCell& cell) : ListRow(cell) { View.Bind(RC()); }
    KingCityRewardListView::StaffItemView View;
  };

  void SetRewardAwarded();
  void SetStaffList();
  void SetPropList();
  void FillStaff(StaffRow& row, int index);
  void FillProp(PropRow& row, int index);
  void OnClickRewardBtn();

  Ptr<const DRKingcitygivereward> m_Dr;
  std::optional<KingCityModel::RewardInfo> m_RewardInfo;
  // The pack's items that have a row, with their counts.
  std::vector<std::pair<Ptr<const DRSlgprop>, int>> m_PropRows;
  ShortList<StaffRow> m_Staff;
  ShortList<PropRow> m_Props;
  KingCityRewardListView m_View;  // the elements of its template, bound once
};

}  // namespace velmora
