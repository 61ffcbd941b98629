/*
 * Lists the strengthenings of one group and lets the great king buy them. OnOpen takes the group
 * from its parameter, CreatProps gathers that group's effects, and FillProp hands each to a row
 * along with the callback for its button. A click goes from the row's Buy to OnClickBuyBtn, which
 * tests the purchase with CheckBuyCondition and asks for confirmation before the model is told.
 * The count-down is the one shared with the form of the groups.
 */
#include "world/kingcity/KingCityStrengthenListFormController.h"

#include "core/framework/AssetUtility.h"
#include "core/services/localization/Localize.h"
#include "core/services/objects/SpriteUtility.h"
#include "core/widgets/CommonButton.h"
#include "core/widgets/CommonTimer.h"
#include "data/TableConst.h"
#include "data/TableMgr.h"
#include "data/rows/DRKingcityeffect.h"
#include "data/rows/DRKingcityeffectgroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ErrorCodeManager.h"
#include "messages/Common.h"
#include "models/ModelManager.h"
#include "models/player/UserCurrency.h"
#include "models/world/KingCityModel.h"
#include "ui/UIExtension.h"
#include "ui/dialogs/ConfirmFormController.h"
#include "ui/helpers/TimeHelper.h"
#include "ui/ids/ui/DialogsShared.h"
#include "world/kingcity/KingCityStrengthenFormController.h"

namespace velmora {
namespace {

constexpr int kNotEnoughDiamonds = 1050;

}  // namespace

// The tests run in a fixed order and the first that fails decides, so a player without diamonds is
// still told of a running effect first. Times are in ticks. With an effect of 3600 seconds and a
// cool-down of 600, a purchase 3599 seconds ago counts as running, one from 3600 to 4199 seconds
// ago as cooling down, and from 4200 on the diamonds are looked at. If the model's last
// strengthening has no row, the two time tests are skipped.
KingCityStrengthenListFormController::EBuyType KingCityStrengthenListFormController::CheckBuyCondition(
    const DRKingcityeffect& effect, int64_t now, int64_t diamonds) {
  const KingCityModel& model = ModelManager::Get<KingCityModel>();
  // The last effect bought counts with its own length.
  if (const auto last = TableMgr::FindDataRow<DRKingcityeffect>(model.m_Strengthen.StrengthenId)) {
    const int64_t since = now - model.m_Strengthen.BeginTime;
    // Widened before multiplying, because the product in ticks can exceed a 32-bit int.
    const int64_t lasts = int64_t{last->EffectTime} * kTicksPerSecond;
    if (since < lasts) return EBuyType::EError_Strengthing;
    if (since < lasts + int64_t{GetIntConst(TableConst::KingCityEffectBuyCD)} * kTicksPerSecond)
      return EBuyType::EError_CdCooling;
  }
  if (diamonds < effect.DiamondsNum) return EBuyType::EError_NotEnoughDiamond;
  const auto city = model.m_KingCitys.find(model.GreatKingCityId);
  // Compares the end of the new effect with the end of the city's own period. With 1000 seconds of
  // that left, an effect of 3600 gives the weaker success; ending at the very same tick is still
  // perfect. A city that the model doesn't hold sets no limit.
  if (city != model.m_KingCitys.end() &&
      now + int64_t{effect.EffectTime} * kTicksPerSecond > city->second.BeginTime + city->second.KeepTime)
    return EBuyType::ESuccess_NotEnoughRemaining;
  return EBuyType::ESuccess_Perfect;
}

void KingCityStrengthenListFormController::OnInit(const UserData& userData, UIForm& form) {
  UGuiFormController::OnInit(userData, form);
  m_View.Bind(RC());
  m_Props.Bind(m_View.Content.Object(), m_View.PropItem.Object(), {this, &Self::FillProp});
  m_View.CloseBtn->OnClick.Add(this, &Self::Close);
  m_View.BG->OnClick.Add(this, &Self::Close);
}

void KingCityStrengthenListFormController::OnOpen(const UserData& userData) {
  UGuiFormController::OnOpen(userData);
  const auto param = OpenedWith<Param>(userData);
  if (!param) return Close();
  m_CurrentEffectDr =
      TableMgr::FindDataRow<DRKingcityeffect>(ModelManager::Get<KingCityModel>().m_Strengthen.StrengthenId);
  RefreshTimer();
  // A group without a row doesn't close the form: CreatProps then shows an empty list.
  m_GroupDr = TableMgr::GetDataRow<DRKingcityeffectgroup>(param->GroupId);
  CreatProps();
}

void KingCityStrengthenListFormController::OnClose(const UserData& userData) {
  UGuiFormController::OnClose(userData);
  m_CurrentEffectDr = nullptr;
  m_GroupDr = nullptr;
  m_Props.Clear();
  m_Effects.clear();
}

void KingCityStrengthenListFormController::RefreshTimer() {
  ShowStrengthenTimer(m_CurrentEffectDr, *m_View.CdTimerArea.Object(), *m_View.CdTimer.Get<CommonTimer>(),
                      {this, &Self::RefreshTimer});
}

KingCityStrengthenListFormController::PropRow::PropRow(ListCell& cell) : ListRow(cell) {
  m_Row.Bind(RC());
  // The button is bound once per row. Show only swaps the effect and the callback that the click
  // uses, so filling a row again adds no second listener.
  m_Row.BuyBtn->OnClick.Add(this, &PropRow::Buy);
}

void KingCityStrengthenListFormController::PropRow::Show(const DRKingcityeffect& effect, bool canBuy,
                                                         Delegate<void(const DRKingcityeffect&)> onBuy) {
  m_Effect = &effect;
  m_OnBuy = std::move(onBuy);
  Utility::SetSprite(m_Row.HeadIcon, AssetUtility::GetSkillIcon(effect.EffectIcon));
  m_Row.Name->SetText(effect.EffectName);
  m_Row.Des->SetText(effect.EffectDesc);
  // Everyone can read the strengthenings, but the button appears only where the caller allows it.
  m_Row.BuyBtn->Object().SetActive(canBuy);
}

void KingCityStrengthenListFormController::PropRow::Buy() {
  if (m_Effect) m_OnBuy(*m_Effect);
}

void KingCityStrengthenListFormController::CreatProps() {
  // Must be complete before Show, as FillProp reads the effects by index.
  m_Effects.clear();
  if (m_GroupDr) {
    for (const DRKingcityeffect& effect : TableMgr::Rows<DRKingcityeffect>()) {
      if (effect.EffectGroupType == m_GroupDr->Id) m_Effects.push_back(&effect);
    }
  }
  m_Props.Show(static_cast<int>(m_Effects.size()));
}

void KingCityStrengthenListFormController::FillProp(PropRow& row, int index) {
  row.Show(*m_Effects.at(index), ModelManager::Get<KingCityModel>().IsGreatKing(), {this, &Self::OnClickBuyBtn});
}

void KingCityStrengthenListFormController::OnClickBuyBtn(const DRKingcityeffect& effect) {
  const int64_t diamonds = ModelManager::Get<UserCurrency>().GetCurrenciesValue(Msg::EMoneyType::MtDiamond);
  // The clock and the diamonds are read at the click, not when the row was filled, so time spent
  // with the form open counts. Each refusal shows its message and ends here; both kinds of success
  // go on to the dialog.
  switch (CheckBuyCondition(effect, TimeHelper::ClientTicks(), diamonds)) {
    case EBuyType::EError_Strengthing: return ErrorCodeManager::ShowMessage(Localize("KingCityUiText56"));
    case EBuyType::EError_CdCooling: return ErrorCodeManager::ShowMessage(Localize("KingCityUiText57"));
    case EBuyType::EError_NotEnoughDiamond: return ErrorCodeManager::ShowMessage(kNotEnoughDiamonds);
    default: break;
  }
  UIExtension::OpenUIForm(UIFormId::Confirm,
                          ConfirmParameters(Localize("KingCityUiText52"), "", Action(this, [id = effect.Id] {
                                              // Only the id is kept for the confirmation, so the
                                              // callback holds no reference to the row or its
                                              // effect.
                                              ModelManager::Get<KingCityModel>().DoStrengthen(id);
                                            })));
}

}  // namespace velmora
