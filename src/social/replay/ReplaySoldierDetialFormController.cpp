#include "social/replay/ReplaySoldierDetialFormController.h"

#include "base/Format.h"
#include "core/services/localization/Localize.h"
#include "core/widgets/CommonButton.h"
#include "engine/prefab/ReferenceCollector.h"
#include "engine/ui/Text.h"
#include "models/city/SoldierHelper.h"

namespace velmora {

void ReplaySoldierDetialFormController::OnInit(const UserData& userData, UIForm& form) {
  UGuiFormController::OnInit(userData, form);
  RC().Get<CommonButton>("Confirm")->OnClick.Add(this, &Self::Close);
  RC().Get<CommonButton>("Close_Btn")->OnClick.Add(this, &Self::Close);
  RC().Get("RowTemp")->SetActive(false);
}

// Rows are made as they are needed and kept; those beyond this group's levels stay hidden.
void ReplaySoldierDetialFormController::OnOpen(const UserData& userData) {
  UGuiFormController::OnOpen(userData);
  const Param param = userData.GetOr(Param());
  for (const auto& row : Soldiers) row->SetActive(false);
  size_t index = 0;
  for (const auto& [level, count] : param.SoldierDic) {
    if (Soldiers.size() <= index) {
      const auto row = RC().Get("RowTemp")->Clone(RC().Get("ScrollItemRoot"));
      row->GetComponent<ReferenceCollector>()->Get("Bg")->SetActive(Soldiers.size() % 2 == 0);
      Soldiers.push_back(row);
    }
    const auto& row = Soldiers[index++];
    ReferenceCollector& rc = *row->GetComponent<ReferenceCollector>();
    rc.Get<Text>("Level")->SetText(Format("{0}{1}", Localize("Grade"), level));
    rc.Get<Text>("Num")->SetText(std::to_string(count));
    row->SetActive(true);
  }
  RC().Get<Text>("SoldierName")->SetText(SoldierHelper::GetSoldierName(param.SoldierType));
}

}  // namespace velmora
