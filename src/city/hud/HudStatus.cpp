#include "city/hud/HudStatus.h"

#include <algorithm>

#include "base/Format.h"
#include "base/Log.h"
#include "core/framework/AssetUtility.h"
#include "core/framework/GameCore.h"
#include "core/framework/TimerComponent.h"
#include "core/services/localization/Localize.h"
#include "core/services/objects/SpriteUtility.h"
#include "core/widgets/CaptainText.h"
#include "core/world/events/WorldEvents.h"
#include "core/world/scene/SceneManager.h"
#include "data/TableMgr.h"
#include "data/rows/DRHistoryyears.h"
#include "data/rows/DRLordhead.h"
#include "data/rows/DRSeverlist.h"
#include "engine/motion/Animator.h"
#include "engine/text/Shown.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/network/HotFixNetworkHelper.h"
#include "messages/Activity.h"
#include "messages/Chat.h"
#include "messages/Player.h"
#include "models/ModelManager.h"
#include "models/activities/ActivityCenterModel.h"
#include "models/activities/QuestionnaireModel.h"
#include "models/chat/Chat.h"
#include "models/city/DefenseModels.h"
#include "models/city/UserCity.h"
#include "models/league/League.h"
#include "models/player/RedPoint.h"
#include "models/player/UserActionPower.h"
#include "models/player/UserAttr.h"
#include "models/player/UserInfo.h"
#include "models/shop/Charge.h"
#include "panels/SystemLock.h"
#include "panels/reddots/RedDotController.h"
#include "ui/helpers/NumberFormatUtils.h"
#include "ui/helpers/TimeHelper.h"

namespace velmora {
namespace {

using Msg::ERedDotId;

constexpr auto kHeroFlag = RedPoint::RedPointType::Main_Hero;
// The limit type of an activity that begins some time after the account was created.
constexpr int kBeginsAfterCreation = 2;

std::string Suffixed(int64_t count) { return NumberFormatUtils::FormatCount(count); }

}  // namespace

void HudStatus::Open(Scope& whileOpen) {
  WatchAdmiral(whileOpen);
  WatchWealth(whileOpen);
  WatchTroops(whileOpen);
  WatchChat(whileOpen);
  WatchBadges(whileOpen);
  WatchOffers(whileOpen);
  RefreshYear();
}

void HudStatus::WatchAdmiral(Scope& scope) {
  using PowerChange = UserActionPower::EAUserActionPowerChange;
  RefreshHeadIcon();
  RefreshLevel();
  RefreshActionPower();
  RefreshCombatPower();
  scope.Subscribe<UserInfo::EAChangeIcon>(this, &Self::RefreshHeadIcon);
  scope.Subscribe<UserInfo::EAInit>(this, &Self::RefreshLevel);
  scope.Subscribe<UserInfo::EALevelUp>(this, &Self::RefreshLevel);
  scope.Subscribe<UserActionPower::EAUserActionPowerInit>(this, &Self::RefreshActionPower);
  scope.Subscribe<PowerChange>(
      this, [this](const PowerChange& change) { m_View.Sailboat_Txt->SetText(Suffixed(change.CurrentCount)); });
  scope.Subscribe<UserAttr::EAInit>(this, &Self::RefreshCombatPower);
  scope.Subscribe<UserAttr::EAUpdate>(this, &Self::RefreshCombatPower);
}

void HudStatus::WatchWealth(Scope& scope) {
  using Change = UserCurrency::EAUserCurrencyChange;
  for (const auto type : {Msg::EMoneyType::MtGold, Msg::EMoneyType::MtDiamond}) {
    ShowCurrency(type, ModelManager::Get<UserCurrency>().GetCurrenciesValue(type));
  }
  scope.Subscribe<Change>(this, [this](const Change& change) { ShowCurrency(change.MoneyType, change.CurrentCount); });
  scope.Subscribe<UserCity::EABuildingInQueue>(this, &Self::RefreshBuildingQueues);
  scope.Subscribe<UserDefenseReimburse::EAUserDefenseReimburseChange>(this, &Self::RefreshReimburse);
}

void HudStatus::WatchTroops(Scope& scope) {
  RefreshSoldiers();
  scope.Subscribe<UserSoldier::EAUserArmyInit>(this, &Self::RefreshSoldiers);
  scope.Subscribe<UserSoldier::EAUserArmyUpdate>(this, &Self::RefreshSoldiers);
  scope.Subscribe<UserSoldier::EAGetSoldierSucc>(this, &Self::PlaySoldierGain);
}

void HudStatus::WatchChat(Scope& scope) {
  RefreshChat();
  scope.Subscribe<Chat::EAChatContentChanged>(this, [this](const Chat::EAChatContentChanged& event) {
    if (event.m_Channel == ModelManager::Get<Chat>().CurChannel) RefreshChat();
  });
  Chat::NcOmMsgBindAccount(ModelManager::Get<League>().LeagueId);
}

void HudStatus::WatchBadges(Scope& scope) {
  const std::pair<ERedDotId, Handle<SceneObject>> badges[] = {
      {ERedDotId::MainAdmiral, m_View.AdmiralRedPoint.Object()},
      {ERedDotId::MainLeague, m_View.UnionRedPoint.Object()},
      {ERedDotId::MainMail, m_View.MailRedPoint.Object()},
      {ERedDotId::MainChat, m_View.ChatRedPoint.Object()},
      {ERedDotId::RedActivity, m_View.ActivityRedpoint.Object()},
      {ERedDotId::LuckDraw, m_View.LuckdrawRedpoint.Object()},
      {ERedDotId::WeekCardMain, m_View.WeekcardRedDot.Object()},
      {ERedDotId::FirstRechargeMain, m_View.FristChargeRedpoint.Object()},
      {ERedDotId::DailyNode, m_View.DailyNode.Object()},
  };
  for (const auto& [id, mount] : badges) RedDotController::Instance().BindUI(scope, id, mount);
  RefreshHeroBadge();
  scope.Subscribe<WorldEvents::EABuildingLevelUp>(this, &Self::RefreshHeroBadge);
  scope.Subscribe<RedPoint::EARedPointChange>(this, [this](const RedPoint::EARedPointChange& event) {
    // The heroes' entrance stays locked for a new captain while their flag comes and goes.
    if (event.type == kHeroFlag) RefreshHeroBadge();
  });
  ShowElement(m_View.LeagueEffect.Object(), false);
  scope.Subscribe<WorldEvents::EALeagueCreate>(this, [this] {
    // Showing it anew restarts it.
    ShowElement(m_View.LeagueEffect.Object(), false);
    ShowElement(m_View.LeagueEffect.Object(), true);
  });
}

void HudStatus::WatchOffers(Scope& scope) {
  ShowElement(m_View.FirstRecharge.Object(), !ModelManager::Get<Charge>().ReceiveAward);
  scope.Subscribe<Charge::EAReceiveFirstReward>(this, [this] { ShowElement(m_View.FirstRecharge.Object(), false); });

  ShowElement(m_View.duobao.Object(), false);
  scope.Subscribe<QuestionnaireModel::EAQuestionnaireStateChange>(
      this, [this] { ShowElement(m_View.duobao.Object(), false); });
  m_AwaitsActivities = true;
  scope.Subscribe<ActivityCenterModel::EAInitActivityCenter>(this, [this, &scope] {
    if (std::exchange(m_AwaitsActivities, false)) ScheduleQuestionnaire(scope);
  });
  ActivityCenterModel::NcInitActivityCenter();
}

void HudStatus::ScheduleQuestionnaire(Scope& scope) {
  const auto& activities = ModelManager::Get<ActivityCenterModel>().Activities;
  const auto survey =
      std::ranges::find(activities, static_cast<int>(Msg::EActivityType::Qustionnaire), &Msg::PbActivity::Type);
  if (survey == activities.end() || survey->LimitType != kBeginsAfterCreation) return;

  const int64_t begins = ModelManager::Get<UserInfo>().CreateTick + TimeHelper::ToTicks(survey->LimitParam);
  const int64_t wait = TimeHelper::ToLongSeconds(begins - TimeHelper::ClientTicks());
  if (wait <= 0) return OfferQuestionnaire();
  GameCore::Timer().AddTask(scope, static_cast<float>(wait), false, {this, &Self::OfferQuestionnaire});
}

void HudStatus::OfferQuestionnaire() {
  ShowElement(m_View.duobao.Object(), !ModelManager::Get<QuestionnaireModel>().HaveTheAnswer);
}

void HudStatus::RefreshHeadIcon() {
  const int icon = ModelManager::Get<UserInfo>().UserIcon;
  const auto head = TableMgr::GetDataRow<DRLordhead>(icon);
  if (!head) return Log::Error("dRLordhead == null userInfo.UserIcon = {0}", icon);
  Utility::SetSprite(m_View.HeadIcon_Img, AssetUtility::GetSlgLordHeadAsset(head->Picture));
}

// Any level up to 9999 reads in full, and one past that short like the HUD's other figures, so that it fits its badge.
void HudStatus::RefreshLevel() { m_View.Level_Txt->SetText(Suffixed(ModelManager::Get<UserInfo>().UserLevel)); }

void HudStatus::RefreshActionPower() {
  m_View.Sailboat_Txt->SetText(Suffixed(ModelManager::Get<UserActionPower>().ActionPowerValue));
}

void HudStatus::RefreshCombatPower() {
  // Written in full, which the readout has room for up to the largest power the server can send; none is below 0.
  const int power = ModelManager::Get<UserAttr>().GetAttr(EStatisticsattr::PA_TotalCombatPower);
  m_View.Arms_Txt->SetText(std::to_string(std::max(power, 0)));
}

void HudStatus::ShowCurrency(Msg::EMoneyType type, int64_t count) {
  if (type == Msg::EMoneyType::MtGold) m_View.Gold_Txt->SetText(Suffixed(count));
  if (type == Msg::EMoneyType::MtDiamond) m_View.Diamond_Txt->SetText(Suffixed(count));
}

void HudStatus::RefreshSoldiers() {
  int64_t total = 0;
  for (const auto& [id, soldiers] : ModelManager::Get<UserSoldier>().SoldierDic) total += soldiers.Count();
  m_View.SoldierTxt->SetText(Suffixed(total));
}

void HudStatus::PlaySoldierGain(const UserSoldier::EAGetSoldierSucc& event) {
  m_View.AddSoldier_Txt->SetText(Format("+{0}", event.Num));
  m_View.Soldier.Get<Animator>()->Play();
  RefreshSoldiers();
}

void HudStatus::RefreshBuildingQueues() {
  // A rented queue stays on the server's list after its rent has run out, but takes no upgrade until it is rented
  // again, and its cell in the queue panel hides: it is not one of the idle queues.
  const auto idle = std::ranges::count_if(ModelManager::Get<UserCity>().Queues(), [](const auto& queue) {
    return !queue.IsUpgrading() && (queue.IsFreeQueue() || queue.GetRentRemainingTimeSeconds() > 0);
  });
  m_View.BuildingQueueNum_Txt->SetText(std::to_string(idle));
}

void HudStatus::RefreshChat() {
  const auto& chat = ModelManager::Get<Chat>();
  const auto newest = chat.GetNewestMessage(chat.CurChannel);
  const auto& label = m_View.ChatLabel;
  if (!newest || newest->IsNotice) return label->SetWithoutName(newest ? newest->NoticeText : Markup());
  label->SetNameIn("SlgChatLineBy", Chat::SenderOf(*newest), Isolated(ShownLine(newest->Text)));
}

// The chat model puts the game's notices into words from the game's own texts, with the members' names already
// escaped, so their markup stays; every other line comes from another player's client, whatever its body claims, and
// names him: on the main screen nothing else tells a captain's words from the game's.
Markup HudStatus::ChatLine(const ChatContent& content) {
  if (content.IsNotice) return content.NoticeText;
  // The name and the line are runs of their own: a Hebrew name keeps the line's figures after it.
  return Localize("SlgChatLineBy", Shown(Chat::SenderOf(content)), Isolated(ShownLine(content.Text)));
}

// Each day of the server's life is a year of history.
void HudStatus::RefreshYear() {
  const auto server = TableMgr::GetDataRow<DRSeverlist>(ModelManager::Get<UserInfo>().ServerId);
  if (!server) return;
  const DateTime opened = DateTime::TryParse(server->OpenServiceTime).value_or(DateTime(0));
  const int day = static_cast<int>((Clock::Now() - opened).TotalDays()) + 1;
  if (const auto history = TableMgr::GetDataRow<DRHistoryyears>(day))
    m_View.LabYear->SetText(std::to_string(history->Year));
}

void HudStatus::RefreshHeroBadge() {
  ShowElement(m_View.HeroRedPoint.Object(),
              RedPoint::Instance().IsShown(kHeroFlag) && SystemLock::IsMatch(ESystemLockType::Hero, false));
}

void HudStatus::RefreshReimburse() {
  const bool isOwed = !ModelManager::Get<UserDefenseReimburse>().ReimburseList().empty();
  ShowElement(m_View.ReimburseButton.Object(), isOwed && SceneManager::SceneType() == GameSceneType::City);
}

void HudStatus::ShowElement(const Handle<SceneObject>& element, bool visible) { element->SetActive(visible); }

}  // namespace velmora
