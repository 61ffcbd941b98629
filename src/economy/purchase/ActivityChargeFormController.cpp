/*
 * Shows the recharge tiers of one activity with a header, a progress bar and a time text; a daily
 * variant also closes its red dot. OnOpen stores the activity and RefleshUI does the rest, running
 * again whenever an update names this activity. It reads the amount, builds a param for each tier
 * that applies, and lets Measure pick the stretch the bar covers before SortTiers orders the rows.
 * m_Activity is reset on closing, after which updates and refreshes do nothing. m_tasks holds the
 * row cells, and Release ends it before each refill.
 */
#include "economy/purchase/ActivityChargeFormController.h"

#include <algorithm>

#include "base/Containers.h"
#include "base/Format.h"
#include "base/Log.h"
#include "core/framework/AssetUtility.h"
#include "core/services/localization/Localize.h"
#include "core/services/objects/SpriteUtility.h"
#include "core/widgets/CommonButton.h"
#include "core/widgets/CommonTimer.h"
#include "data/LootResult.h"
#include "data/TableMgr.h"
#include "data/activity/ActivityRules.h"
#include "data/rows/DRAvatarcards.h"
#include "data/rows/DRCumulativerecharge.h"
#include "data/rows/DRMainhero.h"
#include "data/rows/DRSlgskill.h"
#include "data/rows/DRStartemplate.h"
#include "economy/WelfareViews.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "messages/Player.h"
#include "models/ModelManager.h"
#include "models/player/UserInfo.h"
#include "panels/heroes/HeroURFrame.h"
#include "panels/reddots/RedDotController.h"
#include "ui/helpers/NumberFormatUtils.h"
#include "ui/helpers/TimeHelper.h"

namespace velmora {
namespace {

// Rows of this Type supply the hero shown in the header.
constexpr int kFeaturedHero = 2;
constexpr int kLimitedByAccountAge = 3;
constexpr const char* kDatePattern = "yyyy.MM.dd";

std::string Short(int amount) { return NumberFormatUtils::FormatNum(static_cast<float>(amount)); }

}  // namespace

ActivityChargeFormController::Parameters ActivityChargeFormController::Sample() {
  return SampleActivity(Msg::EActivityType::CumulativeRecharge);
}

// The bar covers the stretch from the highest finished tier to the lowest unfinished one. With
// tiers 100, 500 and 1000 and an amount of 300 it runs from 100 to 500 and stands at 200 / 400 =
// 0.5. The order of the tiers does not matter.
ActivityChargeFormController::Gauge ActivityChargeFormController::Measure(
    std::span<const ActivityChargeItem::Param> tiers, int amount, int top) {
  Gauge gauge;
  for (const ActivityChargeItem::Param& tier : tiers) {
    const int diamonds = tier.m_DR->GearDiamond;
    // The top tier never becomes Begin: once all are finished End falls back to top, and the two
    // would be equal and divide by zero. With the tiers above and an amount of 1000 the bar runs
    // from 500 to 1000 and is full.
    if (tier.m_Finish && diamonds != top) gauge.Begin = std::max(gauge.Begin, diamonds);
    if (!tier.m_Finish && (gauge.End == 0 || diamonds < gauge.End)) gauge.End = diamonds;
  }
  if (gauge.End == 0) gauge.End = top;
  const float progress = static_cast<float>(amount - gauge.Begin) / static_cast<float>(gauge.End - gauge.Begin);
  // Without any diamonds bought the amount reads -1, which would draw the bar backwards.
  gauge.Progress = std::clamp(progress, 0.0f, 1.0f);
  return gauge;
}

bool ActivityChargeFormController::SortTiers(const ActivityChargeItem::Param& a, const ActivityChargeItem::Param& b) {
  // Finished tiers with m_GetReward unset come first, unfinished ones next, finished ones with it
  // set last.
  const auto rank = [](const ActivityChargeItem::Param& tier) {
    if (!tier.m_Finish) return 1;
    return tier.m_GetReward ? 2 : 0;
  };
  if (rank(a) != rank(b)) return rank(a) < rank(b);
  // This can differ only among unfinished tiers, since the other two ranks each fix the flag.
  if (a.m_GetReward != b.m_GetReward) return !a.m_GetReward;
  return a.m_DR->Id < b.m_DR->Id;
}

void ActivityChargeFormController::OnInit(const UserData& userData, UIForm& form) {
  UGuiFormController::OnInit(userData, form);
  m_View.Bind(RC());
  m_View.ReturnBtn->OnClick.Add(this, &Self::Close);
  // Taken once, before the bar is first resized: each refresh scales this full width, not the
  // width left by the last one.
  m_ProcessWidth = Body().Process.Get<RectTransform>()->Width();
}

void ActivityChargeFormController::OnOpen(const UserData& userData) {
  UGuiFormController::OnOpen(userData);
  const auto activity = OpenedWith<Parameters>(userData);
  if (!activity) return Close();
  m_Activity = *activity;
  WhileOpen().Subscribe<ActivityDataModel::EAActivityUpdate>(this, &Self::OnDataUpdate);
  RefleshUI();
}

void ActivityChargeFormController::OnClose(const UserData& userData) {
  Body().TimeText.Get<CommonTimer>()->StopTimer();
  m_Activity.reset();
  Release();
  Body().Content.Object()->SetLocalPosition({0, 0, 0});
  UGuiFormController::OnClose(userData);
}

void ActivityChargeFormController::OnDataUpdate(const ActivityDataModel::EAActivityUpdate& update) {
  if (m_Activity && Contains(update.Activities, m_Activity->Id)) RefleshUI();
}

void ActivityChargeFormController::Release() { m_tasks.End(); }

void ActivityChargeFormController::RefleshUI() {
  Release();
  if (!m_Activity) return;
  const auto& store = ModelManager::Get<ActivityDataModel>();
  const int id = m_Activity->Id;
  const int amount = ActivityCumulativeRecharge::CumulativeRechargeCount(store, id);
  const int top = ShowHeader();
  // Only a daily form filters by day; for the others the 0 is not looked at.
  const int day = m_Daily ? ActivityCumulativeRecharge::GetDay(store, id) : 0;

  std::vector<ActivityChargeItem::Param> tiers;
  for (const DRCumulativerecharge& row : TableMgr::Rows<DRCumulativerecharge>()) {
    if (row.Group != m_Activity->GroupId || (m_Daily && row.Daily != day)) continue;
    // The param points to the table's own row, so the loop has to bind by reference; a pointer to
    // a copy would dangle after the pass.
    tiers.push_back({.m_DR = &row,
                     .m_ActivityId = id,
                     .m_Finish = amount >= row.GearDiamond,
                     .m_GetReward = ActivityCumulativeRecharge::CheckReward(store, id, row.Id)});
  }
  const Gauge gauge = Measure(tiers, amount, top);
  Body().BeginNum->SetText(Short(gauge.Begin));
  Body().EndNum->SetText(Short(gauge.End));
  Body().Process.Get<RectTransform>()->SetWidth(gauge.Progress * m_ProcessWidth);
  Body().DiamondIcon.Object()->SetActive(gauge.Progress < 1);

  std::ranges::stable_sort(tiers, &Self::SortTiers);
  for (int i = 0; i < CountOf(tiers); ++i) {
    // Each callback captures the sorted index, so a row lands in its place whichever cell is ready
    // first.
    UIEntityBase::Pop<ActivityChargeItem>(m_tasks, tiers[i], {&m_tasks, [this, i](ActivityChargeItem& row) {
                                                                row.InsertInto(Body().Content.Object(), i);
                                                              }});
  }
  Body().CurNum->SetText(Short(amount));
  Body().ActivityDesc->SetText(Localize(m_Activity->Des));
  ShowTime();
}

// One pass does two jobs: it finds the largest GearDiamond, which it returns, and fills the hero
// header on the way. With an empty table the result is 0.
int ActivityChargeFormController::ShowHeader() {
  Ptr<const DRCumulativerecharge> top;
  for (const DRCumulativerecharge& row : TableMgr::Rows<DRCumulativerecharge>()) {
    if (!top || row.GearDiamond > top->GearDiamond) top = &row;
    if (row.Type != kFeaturedHero) continue;
    for (const auto& reward : row.item) {
      if (static_cast<LootGoodsType>(reward.RewardType) != LootGoodsType::Slghero) continue;
      const auto hero = TableMgr::FindDataRow<DRMainhero>(reward.GearReward);
      if (!hero) {
        Log::Error("drHero == null drHero.Id = {0}.", reward.GearReward);
        continue;
      }
      const auto card = TableMgr::FindDataRow<DRAvatarcards>(hero->Avatarid);
      if (!card) {
        Log::Error("avatarData == null drHero.Avatarid = {0} drHero.Id = {1}.", hero->Avatarid, hero->Id);
        continue;
      }
      Utility::SetSprite(Body().HeroQuility, AssetUtility::GetANewUiAsset(Ur2ImageName(card->UR)), true, false);
      Body().HeroName->SetText(card->Name);
      const auto star = TableMgr::FindDataRow<DRStartemplate>(hero->Starid);
      if (!star) {
        Log::Error("drStartemplate == null drHero.Avatarid = {0} drHero.Id = {1} drHero.Starid = {2}.", hero->Avatarid,
                   hero->Id, hero->Starid);
        continue;
      }
      if (const auto skill = TableMgr::FindDataRow<DRSlgskill>(star->BuffSkill)) {
        Body().HeroAttr->SetText(skill->Skilldis);
        // Leaves only the rewards of this row; the outer loop must go on, because the largest tier
        // may come later.
        break;
      }
      Log::Error(
          "skill == null drHero.Avatarid = {0} drHero.Id = {1} drHero.Starid = {2} drStartemplate.BuffSkill = {3}.",
          hero->Avatarid, hero->Id, hero->Starid, star->BuffSkill);
    }
  }
  return top ? top->GearDiamond : 0;
}

void ActivityChargeFormController::ShowTime() {
  const auto timer = Body().TimeText.Get<CommonTimer>();
  // A countdown left by an earlier refresh must not run on when the text turns static.
  timer->StopTimer();
  if (m_Activity->LimitType == kLimitedByAccountAge) {
    // The end is counted in ticks from CreateTick: a LimitParam of 86400 puts it one day later.
    // What is left is turned into seconds and held at 0 when the end has passed.
    const int64_t end = ModelManager::Get<UserInfo>().CreateTick + m_Activity->LimitParam * kTicksPerSecond;
    const int64_t left = std::max<int64_t>(0, (end - TimeHelper::ClientTicks()) / kTicksPerSecond);
    timer->ShowStaticText(false, "");
    timer->StartTimer(static_cast<float>(left), 1);
    return;
  }
  timer->ShowStaticText(true, Format("{0} {1}-{2}"_markup, Localize("CumulativeRecharge_4"),
                                     DateTime(m_Activity->StartTime).ToString(kDatePattern),
                                     DateTime(m_Activity->EndTime).ToString(kDatePattern)));
}

// ---- the daily activity ----

ActivityDailyChargeFormController::Parameters ActivityDailyChargeFormController::Sample() {
  return SampleActivity(Msg::EActivityType::DailyRecharge);
}

void ActivityDailyChargeFormController::OnOpen(const UserData& userData) {
  ActivityChargeFormController::OnOpen(userData);
  // The red dot is closed as soon as the form opens, whether or not a reward is collected.
  RedDotController::Instance().RedDotClose(Msg::ERedDotId::RedActivityDailyCharge);
}

}  // namespace velmora
