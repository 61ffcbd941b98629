#include "economy/rewards/RewardCells.h"

#include "engine/ui/ScrollView.h"
#include "ui/UIFormController.h"

namespace velmora {

void ShowRewardCellsFromTop(UGuiFormController& form, const std::vector<SlgBagPropNew::Param>& cells) {
  const auto content = form.RC().Get("Content");
  SlgBagPropNew::Fill(form.WhileOpen(), content, cells);
  content->GetComponentInParent<ScrollView>()->SetVerticalNormalizedPosition(1);
}

}  // namespace velmora
