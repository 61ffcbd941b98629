#pragma once

#include <vector>

#include "base/Enum.h"
#include "data/rows/Forward.h"
#include "panels/cells/Prop.h"
#include "ui/UIFormController.h"
#include "ui/widgets/ShortList.h"
#include "views/world/KingCityStrengthenList.h"

namespace velmora {

// The strengthenings of one group, each with its buy button for the great king.
class KingCityStrengthenListFormController : public UGuiFormController {
 public:
  using Self = KingCityStrengthenListFormController;
  using Param = KingCityStrengthenListParam;
  using Parameters = Param;
  static Parameters Sample() { return {.GroupId = 1}; }

  VELMORA_NESTED_ENUM(EBuyType, EError_Strengthing, EError_CdCooling, EError_NotEnoughDiamond,
                      ESuccess_NotEnoughRemaining, ESuccess_Perfect);
  // Whether the effect may be bought now, with the diamonds the player has.
  static EBuyType CheckBuyCondition(const DRKingcityeffect& effect, int64_t now, int64_t diamonds);

  void OnInit(const UserData& userData, UIForm& form) override;
  void OnOpen(const UserData& userData) override;
  void OnClose(const UserData& userData) override;

 private:
  // One strengthening, with the button that buys it.
  class PropRow : public ListRow {
   public:
    explicit PropRow(ListCell& cell);
    void Show(const DRKingcityeffect& effect, bool canBuy, Delegate<void(const DRKingcityeffect&)> onBuy);

   private:
    void Buy();

    Ptr<const DRKingcityeffect> m_Effect;
    Delegate<void(const DRKingcityeffect&)> m_OnBuy;
    KingCityStrengthenListView::PropItemView m_Row;
  };

  void RefreshTimer();
  void CreatProps();
  void FillProp(PropRow& row, int index);
  void OnClickBuyBtn(const DRKingcityeffect& effect);

  Ptr<const DRKingcityeffect> m_CurrentEffectDr;
  Ptr<const DRKingcityeffectgroup> m_GroupDr;
  // The group's strengthenings, in table order.
  std::vector<Ptr<const DRKingcityeffect>> m_Effects;
  ShortList<PropRow> m_Props;
  KingCityStrengthenListView m_View;  // the elements of its template, bound once
};

}  // namespace velmora
