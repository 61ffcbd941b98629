// Taps on cards, the run button and the board's small notices.
#include "core/framework/AssetUtility.h"
#include "core/widgets/CommonButton.h"
#include "data/TableConst.h"
#include "engine/ui/Text.h"
#include "panels/effects/PvePopTips.h"
#include "pve/core/PveDefine.h"
#include "pve/core/entities/HeroEntity.h"
#include "pve/core/rules/EntityHelper.h"
#include "pve/screens/battle/PveBattleFormController.h"
#include "ui/UIExtension.h"

namespace velmora {
namespace {

using namespace pve;
using Reason = AttributeChangeReasonType;

}  // namespace

void PveBattleFormController::AddEntityEvent(EntityInPve& card) {
  const auto button = card.gameObject->GetOrAddComponent<CommonButton>();
  const int serialId = card.serialId;
  button->OnClick.Set(this, [this, serialId] { OnTap(serialId); });
  button->onLongPress.Set(this, [this, serialId] { OnLongPress(serialId); });
}

void PveBattleFormController::OnTap(int serialId) {
  if (!m_Tutorial->TakesTaps() || !HasRun()) return;
  const auto entity = pveData().GetEntity(serialId);
  if (!entity) return;
  // A boss in the last row in sight waits face down until the run wakes it. Its click would let it strike the captain
  // while his blows fall on nothing, so it waits for its turn with the card.
  if (entity->GetEntityType() == EntityType::Monster && entity->GetEntityState() == EntityState::Prepare) return;
  if (m_Skills->IsTargetSelecting()) {
    pve->SendUseSkillEventToPve(true, serialId);
    m_Skills->CloseTargetSelect(false);
  } else if (entity->GetEntityType() == EntityType::Hero) {
    m_Panels->OpenPveItemBag();
  } else if (m_Tutorial->SendsClicks()) {
    pve->SendClickItemEventToPve(serialId, false);
  }
  m_Tutorial->AfterTap(*entity);
}

void PveBattleFormController::OnLongPress(int serialId) {
  if (!HasRun()) return;
  const auto entity = pve->GetEntity(serialId);
  if (!entity) return;
  const EntityType type = entity->GetEntityType();
  if (type != EntityType::Hero && type != EntityType::Monster && type != EntityType::Attendant) return;
  UIExtension::OpenUIForm(UIFormId::PveEntityDetail,
                          OpenEntityDetailParam(entity.Get(), OpenEntityDetailParam::OpenType::Pve));
}

void PveBattleFormController::MoveToNextRow() {
  BubbleDrivingHelper::CancelPlot();
  if (!HasRun() || !m_Tutorial->MayMoveOn() || m_Rows->IsScrolling()) return;
  m_Tutorial->OnMoveOn();
  pve->SendNextRowToPve();
}

void PveBattleFormController::PropertyChange(const AttributeChangeClientEventParam& param) {
  const auto card = GetEntityInPve(param.entitySerialId);
  // The purse stands in the top bar: its figure follows the run even before the hero's card is on the board, which
  // is when the run pays its starting coins.
  if (param.attributeDefine == AttributeDefine::AncientCoins) {
    m_TopShellInfo->SetText(std::to_string(param.finalValue));
    const Reason why = param.attributeChangeReason.attributeChangeReasonType;
    if (card && why != Reason::Profession && why != Reason::ProfessionCollege) {
      UpdateAncientCoins(param.finalValue, param.deltaValue);
    }
    return;
  }
  if (!card) return;
  const auto caster = GetEntityInPve(param.attributeChangeReason.casterSerialId);
  card->UpdateAttribute(caster.Get(), param.attributeDefine, param.finalValue, param.deltaValue,
                        param.attributeChangeReason);
}

void PveBattleFormController::UpdateAncientCoins(int finalValue, int deltaValue) {
  m_TopShellInfo->SetText(std::to_string(finalValue));
  if (deltaValue >= 1) {
    PopTips(LocalizedString("UIPvePopupTips14").GetString(deltaValue),
            AssetUtility::GetANewUiAsset("PveView_01_Texture_28"));
  }
}

void PveBattleFormController::PopTips(const std::string& tips, const std::string& iconPath) {
  if (m_PvePopTips) m_PvePopTips->ShowTips(tips, iconPath);
}

void PveBattleFormController::PopHeroTips(const std::string& tips) {
  if (m_HeroPopTips) m_HeroPopTips->ShowTips(tips);
}

void PveBattleFormController::OnAdditiveAttribute(const EAAdditiveAttributeEvent& e) {
  m_AdditiveAttribute->SetActive(e.IsAdditive);
}

bool PveBattleFormController::IsOpenWarningUI() const { return m_DeathWarning->ActiveSelf(); }

void PveBattleFormController::OnDeathWarning(bool isWarning) {
  m_DeathWarning->SetActive(isWarning);
  m_Tutorial->OnDeathWarning(isWarning);
}

}  // namespace velmora
