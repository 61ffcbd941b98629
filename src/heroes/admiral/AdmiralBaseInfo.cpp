/*
 * Keeps a panel of player figures in step with the models while its form is open. The constructor
 * wires the buttons once; OnShow subscribes the refresh methods to the events that make their
 * figures stale and then draws everything, and OnClose ends those subscriptions. The table row of
 * the current level, held in m_DRMainlord, is shared state: RefleshLevel loads it, and the
 * experience bar, the action power bar and AddPower take their caps from it, so RefleshLevel has
 * to run before the others.
 */
#include "heroes/admiral/AdmiralBaseInfo.h"

#include "base/Log.h"
#include "core/framework/AssetUtility.h"
#include "core/services/localization/Localize.h"
#include "core/services/objects/SpriteUtility.h"
#include "core/widgets/CommonButton.h"
#include "core/world/events/WorldEvents.h"
#include "data/ErrorCode.h"
#include "data/TableMgr.h"
#include "data/rows/DRLordhead.h"
#include "data/rows/DRMainlord.h"
#include "engine/text/Markup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ErrorCodeManager.h"
#include "messages/Common.h"
#include "messages/Player.h"
#include "models/ModelManager.h"
#include "models/league/League.h"
#include "models/player/UserActionPower.h"
#include "models/player/UserAttr.h"
#include "models/player/UserInfo.h"
#include "panels/params/QuickBuyParameters.h"
#include "panels/reddots/RedDotController.h"
#include "panels/rename/ChangeFleetNameHelper.h"
#include "ui/UIExtension.h"
#include "ui/helpers/NumberFormatUtils.h"
#include "ui/ids/account/Profile.h"
#include "ui/ids/economy/Quickbuy.h"
#include "ui/ids/heroes/Admiral.h"

namespace velmora {
namespace {

const UserInfo& User() { return ModelManager::Get<UserInfo>(); }
int ActionPower() { return ModelManager::Get<UserActionPower>().ActionPowerValue; }

// A cap of 0 reads as full.
float Share(int64_t value, int64_t cap) {
  // 250 of 1000 gives 0.25 and 1500 of 1000 is clamped to 1. The test on the cap also avoids a
  // division by zero.
  return cap > 0 ? std::clamp(static_cast<float>(value) / static_cast<float>(cap), 0.0f, 1.0f) : 1.0f;
}

std::string Count(int64_t value) { return NumberFormatUtils::FormatNum(static_cast<float>(value)); }

}  // namespace

AdmiralBaseInfo::AdmiralBaseInfo(const AdmiralBaseInfoView& view) : m_View(view) {
  m_View.ChangeName->OnClick.Add(this, [] { ChangeFleetNameHelper::OpenChangeName(false); });
  m_View.ChangeIconBtn->OnClick.Add(this, [] { UIExtension::OpenUIForm(UIFormId::ChangeHeadIcon); });
  m_View.BtnMore->OnClick.Add(this, [] { UIExtension::OpenUIForm(UIFormId::AdmiralLevel); });
  m_View.AddExpBtn->OnClick.Add(
      this, [] { UIExtension::OpenUIForm(UIFormId::QuickBuy, QuickBuyParameters(1, ConditionType::Exp)); });
  // Goes through a method, unlike the experience button, because the purchase is refused when the
  // power is already at its cap.
  m_View.AddPowerBtn->OnClick.Add(this, &AdmiralBaseInfo::AddPower);
}

void AdmiralBaseInfo::OnShow() {
  // Ending the scope first means that a second OnShow without an OnClose between them does not
  // leave each handler subscribed twice.
  m_WhileShown.End();
  m_WhileShown.Subscribe<UserInfo::EALevelUp>(this, &AdmiralBaseInfo::RefleshLevel);
  m_WhileShown.Subscribe<UserInfo::EARefleshExp>(this, &AdmiralBaseInfo::RefleshExp);
  m_WhileShown.Subscribe<UserInfo::EAChangeName>(this, &AdmiralBaseInfo::RefleshPlayerName);
  m_WhileShown.Subscribe<UserActionPower::EAUserActionPowerChange>(this, &AdmiralBaseInfo::RefleshActionPower);
  m_WhileShown.Subscribe<UserInfo::EAChangeIcon>(this, &AdmiralBaseInfo::RefleshIcon);
  // Battle power is read from UserAttr, so both of that model's events redraw it.
  m_WhileShown.Subscribe<UserAttr::EAUpdate>(this, &AdmiralBaseInfo::RefleshBattlePower);
  m_WhileShown.Subscribe<UserAttr::EAInit>(this, &AdmiralBaseInfo::RefleshBattlePower);
  m_WhileShown.Subscribe<WorldEvents::EALeagueNameChange>(this, &AdmiralBaseInfo::RefleshLeagueName);
  // The red dot is bound to the same scope as the subscriptions, so it is released with them.
  RedDotController::Instance().BindUI(m_WhileShown, Msg::ERedDotId::AdmiralHeadIcon, m_View.HeadIconRedPoint.Object());
  // Comes first because it loads the level's row. It also calls RefleshExp, which is why that has
  // no call of its own here.
  RefleshLevel();
  RefleshActionPower();
  RefleshPlayerName();
  RefleshIcon();
  RefleshBattlePower();
  RefleshLeagueName();
}

// The button handlers stay, since they were added in the constructor and not through this scope.
void AdmiralBaseInfo::OnClose() { m_WhileShown.End(); }

// A new level brings new caps, so both bars are redrawn along with the level text.
void AdmiralBaseInfo::RefleshLevel() {
  m_DRMainlord = TableMgr::GetDataRow<DRMainlord>(User().UserLevel);
  m_View.LabLevel->SetText(Localize("SlgBuildingNameGrade", User().UserLevel));
  RefleshExp();
  RefleshActionPower();
}

void AdmiralBaseInfo::RefleshExp() {
  // Without a level row there is no cap to show, so the text and bar are left as they are.
  if (!m_DRMainlord) return;
  m_View.ExpText->SetText(Format("{0}/{1}", Count(User().UserExp), Count(m_DRMainlord->Exp)));
  m_View.ExpProce->SetFillAmount(Share(User().UserExp, m_DRMainlord->Exp));
}

void AdmiralBaseInfo::RefleshActionPower() {
  if (!m_DRMainlord) return;
  const int power = ActionPower();
  const int cap = m_DRMainlord->Activ;
  m_View.ActionPowerText->SetText(Format("{0}/{1}", Count(power), Count(cap)));
  // Both bars get the same fill and one of them is then shown. Power may exceed the cap: 120 of
  // 100 reads 120/100 with a full red bar, while exactly 100 of 100 is still blue.
  for (const Handle<CommonImage>& bar : {m_View.ActionProceBlue, m_View.ActionProceRed})
    bar->SetFillAmount(Share(power, cap));
  m_View.ActionProceBlue.Object()->SetActive(power <= cap);
  m_View.ActionProceRed.Object()->SetActive(power > cap);
}

void AdmiralBaseInfo::RefleshPlayerName() { m_View.AdmirName->SetText(User().UserName); }

void AdmiralBaseInfo::RefleshIcon() {
  const auto head = TableMgr::FindDataRow<DRLordhead>(User().UserIcon);
  // An icon id with no row is logged and the picture already on the panel stays.
  if (!head) {
    Log::Error("dRLordhead == null userInfo.UserIcon = {0}", User().UserIcon);
    return;
  }
  Utility::SetSprite(m_View.HeadIcon, AssetUtility::GetSlgLordHeadAsset(head->Picture));
}

void AdmiralBaseInfo::RefleshBattlePower() {
  m_View.BattlePower->SetText(Count(ModelManager::Get<UserAttr>().GetAttr(EStatisticsattr::PA_TotalCombatPower)));
}

// The alliance's name and tag are its members' own text.
void AdmiralBaseInfo::RefleshLeagueName() { m_View.LeagueNameText->SetText(ModelManager::Get<League>().GetFullName()); }

void AdmiralBaseInfo::AddPower() {
  // At 100 of 100 or above, the message is shown and the shop stays shut. With no level row the
  // cap is unknown, so the shop opens.
  if (m_DRMainlord && ActionPower() >= m_DRMainlord->Activ)
    return ErrorCodeManager::ShowMessage(ErrorCode::ErrActionPowerFull);
  UIExtension::OpenUIForm(UIFormId::QuickBuy, QuickBuyParameters(1, ConditionType::ActionPower));
}

}  // namespace velmora
