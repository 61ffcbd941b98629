#include "economy/activities/ActivityNormalItem.h"

#include "core/services/localization/Localize.h"
#include "core/widgets/CommonButton.h"
#include "engine/ui/Text.h"
#include "panels/items/SlgBagPropNew.h"
#include "ui/helpers/NumberFormatUtils.h"

namespace velmora {

void ActivityNormalItem::Init() { RC().Get<CommonButton>("Btn")->OnClick.Add(this, &ActivityNormalItem::OnClickBtn); }

void ActivityNormalItem::Setup(const UserData& userData) {
  UIEntityBase::Setup(userData);
  if (const auto param = userData.As<Param>()) {
    Show(*param);
  } else {
    m_Param.reset();
  }
}

void ActivityNormalItem::Show(const Param& param) {
  m_Param = param;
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
  const auto rewards = RC().Get("Rewards");
  for (const LootResult& loot : param.m_Rewards) {
    SlgBagPropNew::Param cell = SlgBagPropNew::Param::Of(loot);
    m_tasks.push_back(UIEntityBase::Pop<SlgBagPropNew>(m_WhileShown, cell, {this, [rewards](SlgBagPropNew& added) {
                                                                              added.SetParent(rewards);
                                                                              added.Object()->SetAsFirstSibling();
                                                                            }}));
  }
}

void ActivityNormalItem::OnClickBtn() {
  if (!m_Param || !m_Param->m_GetReward) return;
  m_Param->m_GetReward();
  for (const auto& cell : m_tasks) {
    if (cell->Object()) cell->ShowGetEffect();
  }
}

void ActivityNormalItem::Recycle() {
  m_WhileShown.End();
  m_tasks.clear();
  m_Param.reset();
  UIEntityBase::Recycle();
}

}  // namespace velmora
