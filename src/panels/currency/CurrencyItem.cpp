#include "panels/currency/CurrencyItem.h"

#include "core/framework/GameCore.h"
#include "core/framework/TimerComponent.h"
#include "core/services/objects/ViewHooks.h"
#include "engine/motion/Animator.h"
#include "engine/ui/Text.h"
#include "models/ModelManager.h"
#include "ui/helpers/NumberFormatUtils.h"

namespace velmora {
namespace {

constexpr float kAddEffectSeconds = 4;

}  // namespace

CurrencyItem::CurrencyItem(Msg::EMoneyType moneyType, const Handle<SceneObject>& go, const Elements& elements)
    : m_Type(moneyType),
      m_Count_Txt(elements.count),
      m_Add_Txt(elements.added),
      m_Add_Eff(elements.addEffect),
      m_Animation(go->GetComponent<Animator>()) {
  RefreshText();
  // The amount is read when the clip ends: by then the player may have spent the gain.
  go->GetComponent<CommonEvents>()->OnPlayFinishCallBack = Action(this, &CurrencyItem::RefreshText);
}

void CurrencyItem::RefreshText() {
  m_Count_Txt->SetText(NumberFormatUtils::FormatCount(ModelManager::Get<UserCurrency>().GetCurrenciesValue(m_Type)));
}

void CurrencyItem::Change(EMoneyChangeType changeType, float changeNum, bool playAddEff) {
  if (changeType == EMoneyChangeType::MctNone) return;
  // No clip plays on a hidden bar.
  if (changeType == EMoneyChangeType::MctIncrease && m_Animation->Object().ActiveInHierarchy()) {
    PlayAddAnimation("+" + NumberFormatUtils::FormatNum(changeNum), playAddEff);
  } else {
    RefreshText();
  }
}

void CurrencyItem::PlayAddAnimation(const std::string& addNum, bool playAddEff) {
  m_Add_Txt->SetText(addNum);
  m_Animation->Play();
  // Hiding the bar cuts the clip short, and its end is then never reported.
  GameCore::Timer().AddTask(m_Animation->DefaultClip()->Length, false, {this, &CurrencyItem::RefreshText});
  if (!playAddEff) return;
  m_Add_Eff->SetActive(true);
  GameCore::Timer().AddTask(kAddEffectSeconds, false, {this, &CurrencyItem::HideAddEffect});
}

void CurrencyItem::HideAddEffect() { m_Add_Eff->SetActive(false); }

}  // namespace velmora
