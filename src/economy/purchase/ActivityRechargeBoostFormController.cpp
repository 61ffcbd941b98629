/*
 * Draws a bar, a box for the grand reward and a sorted list of gears for one activity. OnOpen
 * collects the gears of the activity's group once. RefreshUI then reads the current gear and the
 * claim states from the activity store, at opening and after each activity update, and hands the
 * list to FillItem by index. Claims go out from a row's button or from the closed box, and the
 * answer for the box opens the reward form.
 */
#include "economy/purchase/ActivityRechargeBoostFormController.h"

#include "base/Containers.h"
#include "base/Format.h"
#include "core/services/localization/Localize.h"
#include "core/services/objects/PlacementUtility.h"
#include "core/widgets/CommonButton.h"
#include "data/LootUtil.h"
#include "data/TableMgr.h"
#include "data/activity/ActivityRules.h"
#include "data/rows/DRDailyrecharge.h"
#include "economy/WelfareViews.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/ErrorCodeManager.h"
#include "game/HotfixMain.h"
#include "game/network/HotFixNetworkHelper.h"
#include "messages/Player.h"
#include "models/ModelManager.h"
#include "models/activities/ActivityDataModel.h"
#include "panels/effects/ItemGetEffectHelper.h"
#include "panels/items/SlgBagPropNew.h"
#include "panels/params/RewardShowParameters.h"
#include "panels/reddots/RedDotController.h"
#include "ui/UIExtension.h"
#include "ui/ids/economy/Rewards.h"

namespace velmora {
namespace {

constexpr const char* kDatePattern = "yyyy.MM.dd";

const ActivityDataModel& Store() { return ModelManager::Get<ActivityDataModel>(); }

}  // namespace

ActivityRechargeBoostFormController::Parameters ActivityRechargeBoostFormController::Sample() {
  return SampleActivity(Msg::EActivityType::RechargeBoost);
}

// ---- a gear ----

void ActivityRechargeBoostFormController::RechargeBoostItem::SetInfo(const RechargeBoostData& data, int count) {
  SetBaseInfo(*data.cfg, count);
  const Handle<CommonButton> button = m_View.BtnGet;
  button->Object().SetActive(true);
  // Only a finished gear that has not been taken can be clicked. An unfinished one keeps the claim
  // label on a disabled button.
  button->SetEnable(!data.Received && data.Finish);
  m_View.LabState->SetText(Localize(data.Received ? "ActivityText12" : "ActivityText1"));
  // The ids are copied because data refers to an element of m_List, which each refresh sorts
  // again. By the time of the click that element may hold another gear.
  const int activityId = data.ActivityId;
  const int id = data.cfg->Id;
  const auto rewards = m_View.Rewards.Get<RectTransform>();
  auto loot = LootUtil::GetLootGoodListStatic(data.cfg->RewardType, data.cfg->GearReward);
  WhileShown().Listen(button->OnClick, &WhileShown(), [activityId, id, rewards, loot] {
    ActivityDataModel::NcGetActivityRechargeBoost(activityId, id);
    auto effect = ItemGetEffectHelper::CreateEffectParameters();
    // The position is read at the click, since the row may have scrolled since it was filled. All
    // the loot of the gear starts from this one point.
    const Vector2 source = Utility::UI::RectTransform2ScreenP(rewards);
    for (const LootResult& entry : loot) effect.AddLoot(entry, source);
    ItemGetEffectHelper::ShowEffect(std::move(effect));
  });
}

void ActivityRechargeBoostFormController::RechargeBoostItem::SetBaseInfo(const DRDailyrecharge& cfg, int count) {
  // The third gear of seven reads "3/7".
  m_View.LabCount->SetText(Format("{0}/{1}", cfg.GearNum, count));
  std::vector<SlgBagPropNew::Param> cells;
  for (const LootResult& entry : LootUtil::GetLootGoodListStatic(cfg.RewardType, cfg.GearReward)) {
    cells.push_back(SlgBagPropNew::Param::Of(entry));
  }
  SlgBagPropNew::Fill(WhileShown(), m_View.Rewards.Object(), cells);
  Object()->SetActive(true);
}

void ActivityRechargeBoostFormController::RechargeBoostItem::SetLock(bool locked) {
  m_View.BeforeTheTime.Object()->SetActive(locked);
}

// ---- the form ----

ActivityRechargeBoostFormController::Progress ActivityRechargeBoostFormController::Measure(
    const DRDailyrecharge& current, bool finished) {
  // The current gear counts only once it is finished: gear 3 gives 2 while open and 3 when done.
  // The grand reward needs a finished current gear whose own row carries one, so finishing an
  // earlier gear without it does not light the box.
  return {.Done = static_cast<float>(current.GearNum - (finished ? 0 : 1)),
          .BigBoxFinish = current.SupperGearReward > 0 && finished};
}

// With gear 1 taken and gears 2 and 3 not, the order is 2, 3, 1. Gears not reached yet count as
// not taken, so they also stand before the taken ones. Both entries must have their cfg set.
bool ActivityRechargeBoostFormController::SortGears(const RechargeBoostData& a, const RechargeBoostData& b) {
  if (a.Received != b.Received) return !a.Received;
  return a.cfg->Id < b.cfg->Id;
}

void ActivityRechargeBoostFormController::OnInit(const UserData& userData, UIForm& form) {
  UGuiFormController::OnInit(userData, form);
  m_View.Bind(RC());
  m_Markers.Bind(m_View.SliderSplitParent.Object(), m_View.SliderSplit.Object(), {this, &Self::PlaceMarker});
  m_RechargeBoostItems.Bind(m_View.ScrollView.Object(), {this, &Self::FillItem});
  // The box handlers are added once for the life of the form. Adding them in OnOpen would stack
  // one more with each opening.
  m_View.BoxUnOpen->OnClick.Add(this, &Self::BoxUnOpenClick);
  m_View.BoxOpen->OnClick.Add(this, &Self::BoxOpenClick);
}

void ActivityRechargeBoostFormController::OnOpen(const UserData& userData) {
  UGuiFormController::OnOpen(userData);
  // The form object is used for more than one opening, so the gears of the last one are dropped
  // here.
  m_List.clear();
  m_Shown = false;
  const auto activity = OpenedWith<Parameters>(userData);
  if (!activity) return Close();
  m_Activity = *activity;
  m_View.LabTime->SetText(Format("{0}-{1}", DateTime(m_Activity->StartTime).ToString(kDatePattern),
                                 DateTime(m_Activity->EndTime).ToString(kDatePattern)));
  m_View.LabDes->SetText(Localize(m_Activity->Des));
  for (const DRDailyrecharge& row : TableMgr::Rows<DRDailyrecharge>()) {
    // Only the table row is set here. RefreshUI fills in the states and the activity id before the
    // list is shown.
    if (row.Group == m_Activity->GroupId) m_List.push_back({.cfg = &row});
  }
  m_View.LabCountDes->SetText(Localize("Rechargesignin_Msg_02", CountOf(m_List)));
  // The markers depend only on the number of gears, which stays the same during an opening, so
  // RefreshUI leaves them alone.
  PlaceMarkers();
  RefreshUI();
  WhileOpen().Subscribe<ActivityDataModel::EAActivityUpdate>(this, &Self::ActivityUpdate);
  RedDotController::Instance().RedDotClose(Msg::ERedDotId::RedActivityRechargeBoost);
  // The answer for the grand reward is handled only while the form is open.
  HotfixMain::NetHelper().AddHandler(WhileOpen(), this);
}

void ActivityRechargeBoostFormController::OnClose(const UserData& userData) {
  m_Markers.Clear();
  m_RechargeBoostItems.Clear();
  // With no activity, RefreshUI and BoxUnOpenClick do nothing.
  m_Activity.reset();
  UGuiFormController::OnClose(userData);
}

// One between each two steps of the bar.
void ActivityRechargeBoostFormController::PlaceMarkers() { m_Markers.Show(CountOf(m_List) - 1); }

void ActivityRechargeBoostFormController::PlaceMarker(ListCell& marker, int index) {
  const float width = m_View.SliderSplitParent.Object()->GetComponent<RectTransform>()->Width();
  const float steps = static_cast<float>(CountOf(m_List));
  const auto rect = marker.transform()->GetComponent<RectTransform>();
  // With a width of 700 and seven gears, index 0 lands at 100 and index 5 at 600. The height stays
  // as the template set it.
  rect->SetAnchoredPosition({width / steps * static_cast<float>(index + 1), rect->AnchoredPosition().y});
}

void ActivityRechargeBoostFormController::RefreshUI() {
  if (!m_Activity) return;
  const auto& store = Store();
  const int id = m_Activity->Id;
  // Value 0 of the activity's data is the id of the current gear's row. If no row has that id, the
  // method returns before it touches the bar, the box or the list.
  const auto current = TableMgr::FindDataRow<DRDailyrecharge>(store.GetActivityData(id, 0));
  if (!current) return;
  const int n = CountOf(m_List);
  const bool finished = ActivityRechargeBoost::CheckFinish(store, id, current->Id);
  const Progress progress = Measure(*current, finished);
  // Gear 3 of 7 fills two sevenths while open and three sevenths when finished. The check keeps an
  // empty list from dividing by zero.
  m_View.Slider->SetValue(n > 0 ? progress.Done / static_cast<float>(n) : 0);
  m_View.LabCurCount->SetText(Format("{0}", progress.Done));
  // The total and its slash go away once the current gear is the last: with seven gears they show
  // up to gear 6 and are hidden at gear 7.
  m_View.LabMaxCount->SetText(current->GearNum < n ? std::to_string(n) : "");
  m_View.MaxSlash.Object()->SetActive(current->GearNum < n);
  // Kept for BoxUnOpenClick, which decides by the state of the last redraw.
  m_BigBoxFinish = progress.BigBoxFinish;
  m_View.EFF_qiandao_glow.Object()->SetActive(m_BigBoxFinish);
  // Just one of the two boxes is visible, depending on whether the grand reward has been taken.
  const bool taken = ActivityRechargeBoost::CheckSpuerReward(store, id);
  m_View.BoxUnOpen.Object()->SetActive(!taken);
  m_View.BoxOpen.Object()->SetActive(taken);
  for (RechargeBoostData& gear : m_List) {
    gear.Received = ActivityRechargeBoost::CheckReward(store, id, gear.cfg->Id);
    gear.Finish = ActivityRechargeBoost::CheckFinish(store, id, gear.cfg->Id);
    gear.ActivityId = id;
  }
  // The sort needs the Received flags set just above, and must come before ShowItems because
  // FillItem finds its gear by position.
  std::ranges::stable_sort(m_List, &Self::SortGears);
  // FillItem compares each gear with this value, so it is set before the rows are filled.
  m_Current = current->GearNum;
  ShowItems();
}

// A new opening starts at the top of the list, and a redraw keeps its place.
void ActivityRechargeBoostFormController::ShowItems() {
  m_RechargeBoostItems.Show(CountOf(m_List), m_Shown);
  m_Shown = true;
}

void ActivityRechargeBoostFormController::FillItem(RechargeBoostItem& item, int index) {
  const RechargeBoostData& data = m_List.at(index);
  item.SetInfo(data, CountOf(m_List));
  // Only gears after the current one are covered: with gear 3 current, gear 4 is locked, while
  // gear 3 is open even if unfinished.
  item.SetLock(m_Current < data.cfg->GearNum);
}

void ActivityRechargeBoostFormController::BoxUnOpenClick() {
  if (!m_BigBoxFinish) return ErrorCodeManager::ShowLocalizedMessage("Rechargesignin_Msg_05");
  // The store is asked again at the click, so a reward already marked as taken is not requested
  // twice.
  if (!m_Activity || ActivityRechargeBoost::CheckSpuerReward(Store(), m_Activity->Id)) return;
  ActivityDataModel::NcGetActivityRechargeBoostSuper(m_Activity->Id);
}

// This only shows what was received. The boxes and the glow change in RefreshUI, when an activity
// update arrives.
void ActivityRechargeBoostFormController::On(const Msg::NsGetActivityRechargeBoostSuper& message) {
  RewardShowParameters parameters;
  for (const Msg::PbLootResult& result : message.Results) {
    parameters.LootList.push_back({.Id = result.Id, .Type = result.Type, .Num = result.Num, .New = result.New});
  }
  UIExtension::OpenUIForm(UIFormId::RewardShow, parameters);
}

}  // namespace velmora
