/*
 * Fills a goal's row from a Param: texts first, then the button and received mark by state, then
 * the rewards and the claim. The row is reused, so each handled state sets the button and the mark
 * in full.
 */
#include "economy/activities/ActivityNormalItem.h"

#include "core/services/localization/Localize.h"
#include "core/widgets/CommonButton.h"
#include "engine/ui/Text.h"
#include "ui/helpers/NumberFormatUtils.h"

namespace velmora {

void ActivityNormalItem::Show(const Param& param) {
  m_Keys.Collect->SetText(param.m_Title);
  m_Keys.Num->SetText(NumberFormatUtils::FormatNum(static_cast<float>(param.m_Num)));
  m_Keys.Desc->SetText(param.m_Info);
  const auto& button = m_Keys.Btn;
  const auto received = m_Keys.Received.Object();
  switch (param.m_State) {
    case EState::ES_Received:
      button->SetEnable(false);
      button->Object().SetActive(false);
      received->SetActive(true);
      break;
    case EState::ES_Unfinish:
      m_Keys.BtnText->SetText(Localize("ActivityText2"));
      button->Object().SetActive(true);
      button->SetEnable(false);
      button->ToGray();
      received->SetActive(false);
      break;
    case EState::ES_Finish:
      m_Keys.BtnText->SetText(Localize("TaskText3"));
      button->ToNormal();
      button->SetEnable(true);
      button->Object().SetActive(true);
      received->SetActive(false);
      break;
    default: break;
  }
  ShowRewards(param.m_Rewards, m_Keys.Rewards.Object());
  // This comes after ShowRewards, whose cells the claim flies one by one. Without an action no
  // listener is added, so a click claims nothing.
  if (param.m_GetReward) ClaimWith(m_Keys.Btn, param.m_GetReward, Flight::FromEachItem);
}

}  // namespace velmora
