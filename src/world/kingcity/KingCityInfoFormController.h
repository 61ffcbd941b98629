#pragma once

#include "data/rows/Forward.h"
#include "ui/UIFormController.h"
#include "ui/widgets/ShortList.h"
#include "views/world/KingCityInfo.h"

namespace velmora {

class CommonTimer;

// A king city: who holds it, whether it is at peace or war and for how long, and its blessings. The great king city
// also leads to its king's decrees.
class KingCityInfoFormController : public UGuiFormController {
 public:
  using Self = KingCityInfoFormController;
  using Parameters = Ptr<const DRKingcity>;
  static Parameters Sample();

  void OnInit(const UserData& userData, UIForm& form) override;
  void OnOpen(const UserData& userData) override;
  void OnClose(const UserData& userData) override;

 private:
  // A row of the list, with its pattern's elements.
  struct BuffRow : ListRow {
    explicit BuffRow(ListCell& cell) : ListRow(cell) { View.Bind(RC()); }
    KingCityInfoView::BuffItemView View;
  };

  void RefreshInfo();
  void CreatBuffItems();
  void FillBuff(BuffRow& row, int index);
  void SetCutDownTiemr(int64_t beginTime, int64_t keepTime);

  Ptr<const DRKingcity> m_DRKingCity;
  // The city's bonuses that have an attribute row, with their values.
  std::vector<std::pair<Ptr<const DRPartsattributelibrary>, int>> m_Buffs;
  ShortList<BuffRow> m_KingCityBuffs;
  Handle<CommonTimer> m_CdTimer;
  KingCityInfoView m_View;  // the elements of its template, bound once
};

}  // namespace velmora
