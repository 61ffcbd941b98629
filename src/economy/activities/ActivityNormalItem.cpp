#include "economy/activities/ActivityNormalItem.h"

#include "core/services/localization/Localize.h"
#include "core/widgets/CommonButton.h"
#include "engine/ui/Text.h"
#include "ui/helpers/NumberFormatUtils.h"

namespace velmora {

void ActivityNormalItem::Show(const Param& param) {
  RC().Get<Text>("Collect")->SetText(param.m_Title);
  RC().Get<Text>("Num")->SetText(NumberFormatUtils::FormatNum(static_cast<float>(param.m_Num)));
  RC().Get<Text>("Desc")->SetText(param.m_Info);
  const auto button = RC().Get<CommonButton>("Btn");
  const auto received = RC().Get("Received");
  switch (param.m_State) {
    case EState::ES_Received:
      button->SetEnable(false);
      button->Object().SetActive(false);
      received->SetActive(true);
      break;
    case EState::ES_Unfinish:
      RC().Get<Text>("BtnText")->SetText(Localize("ActivityText2"));
      button->Object().SetActive(true);
      button->SetEnable(false);
      button->ToGray();
      received->SetActive(false);
      break;
    case EState::ES_Finish:
      RC().Get<Text>("BtnText")->SetText(Localize("TaskText3"));
      button->ToNormal();
      button->SetEnable(true);
      button->Object().SetActive(true);
      received->SetActive(false);
      break;
    default: break;
  }
  ShowRewards(param.m_Rewards);
  if (param.m_GetReward) ClaimWith("Btn", param.m_GetReward, Flight::FromEachItem);
}

}  // namespace velmora
