/*
 * Lists the level rewards of one activity and lets the player claim those reached. OnInit builds
 * one entry per table row, once. Each opening stores the activity's id and calls RefleshUI, which
 * updates the received flags, sorts and shows the list; every activity update while the form is
 * open runs it again. The list then calls FillItem, which hands the entry at that position to its
 * row.
 */
#include "economy/activities/ActivityAdmiralLevelFormController.h"

#include "base/Containers.h"
#include "base/Format.h"
#include "base/Log.h"
#include "core/services/localization/Localize.h"
#include "core/widgets/CommonButton.h"
#include "data/LootUtil.h"
#include "data/TableMgr.h"
#include "data/activity/ActivityRules.h"
#include "data/rows/DRActivitypersonallevel.h"
#include "engine/ui/Text.h"
#include "game/HotfixMain.h"
#include "game/network/HotFixNetworkHelper.h"
#include "models/ModelManager.h"
#include "models/activities/ActivityDataModel.h"
#include "models/player/UserInfo.h"

namespace velmora {
namespace {

constexpr const char* kDatePattern = "yyyy.MM.dd";

int Level() { return ModelManager::Get<UserInfo>().UserLevel; }
// A row without a parameter requires level 0, so it counts as reached from the start.
int Required(const DRActivitypersonallevel& row) { return row.AchievePara.empty() ? 0 : row.AchievePara.front(); }

}  // namespace

ActivityAdmiralLevelFormController::Parameters ActivityAdmiralLevelFormController::Sample() {
  return SampleActivity(Msg::EActivityType::AdmiralLevel);
}

// For an admiral of level 10 with tiers 5 (claimed), 8 and 12 (unclaimed), the order is 8, 12, 5.
// The final comparison by id keeps the order strict, as sorting needs.
bool ActivityAdmiralLevelFormController::SortLevels(const LevelData& x, const LevelData& y, int level) {
  if (x.m_Received != y.m_Received) return !x.m_Received;
  const bool xReached = level >= Required(*x.m_DR);
  const bool yReached = level >= Required(*y.m_DR);
  if (xReached != yReached) return xReached;
  return x.m_DR->Id < y.m_DR->Id;
}

void ActivityAdmiralLevelFormController::LevelItem::SetInfo(const LevelData& data, int level) {
  const DRActivitypersonallevel& row = *data.m_DR;
  m_View.LabLevel->SetText(std::to_string(Required(row)));
  const auto loot = LootUtil::GetLootGoodListStatic(row.RewardType, row.RewardID);
  ShowRewards(loot, m_View.Rewards.Object());
  const bool reached = level >= Required(row);
  // The three states exclude each other: claimable, not reached, or claimed. A tier marked
  // received but not reached still shows as not reached.
  m_View.BtnGet.Object()->SetActive(reached && !data.m_Received);
  m_View.NotReach.Object()->SetActive(!reached);
  m_View.Geted.Object()->SetActive(reached && data.m_Received);
  m_View.bg.Object()->SetActive(reached);
  m_View.bg1.Object()->SetActive(!reached);
  if (reached) m_View.LabState->SetText(Localize(data.m_Received ? "ActivityText12" : "ActivityText1"));
  // The ids are copied for the click, since the entry that `data` refers to may hold another tier
  // after the next sort.
  const int activityId = data.m_ActivityId;
  const int id = row.Id;
  ClaimWith(m_View.BtnGet, Action(&RC(), [activityId, id] { ActivityDataModel::NcGetActivityLevel(activityId, id); }));
}

void ActivityAdmiralLevelFormController::OnInit(const UserData& userData, UIForm& form) {
  UGuiFormController::OnInit(userData, form);
  m_View.Bind(RC());
  m_LeveItems.Bind(m_View.ScrollView.Object(), {this, &Self::FillItem});
  // The entries point to the table's rows and live as long as the form; later refreshes only
  // update and reorder them.
  for (const DRActivitypersonallevel& row : TableMgr::Rows<DRActivitypersonallevel>()) m_List.push_back({.m_DR = &row});
}

void ActivityAdmiralLevelFormController::OnOpen(const UserData& userData) {
  UGuiFormController::OnOpen(userData);
  const auto found = OpenedWith<Parameters>(userData);
  // Without an activity there is nothing to show, so the form closes before it subscribes to
  // anything.
  if (!found) return Close();
  const Msg::PbActivity& activity = *found;
  m_activityId = activity.Id;
  m_View.LabTime->SetText(Format("{0}-{1}", DateTime(activity.StartTime).ToString(kDatePattern),
                                 DateTime(activity.EndTime).ToString(kDatePattern)));
  m_View.LabDes->SetText(Localize(activity.Des));
  // Must be cleared before RefleshUI, or the list would open at the place where it was last left.
  m_Shown = false;
  RefleshUI();
  WhileOpen().Subscribe<ActivityDataModel::EAActivityUpdate>(this, &Self::RefleshUI);
}

void ActivityAdmiralLevelFormController::OnClose(const UserData& userData) {
  m_LeveItems.Clear();
  UGuiFormController::OnClose(userData);
}

void ActivityAdmiralLevelFormController::RefleshUI() {
  if (m_activityId == -1) Log::Error("m_activityId == -1");
  const auto& store = ModelManager::Get<ActivityDataModel>();
  for (LevelData& data : m_List) {
    data.m_Received = ActivityLevel::CheckReward(store, m_activityId, data.m_DR->Id);
    data.m_ActivityId = m_activityId;
  }
  // Read once, so that the whole sort compares against the same level.
  const int level = Level();
  std::ranges::stable_sort(m_List, [level](const LevelData& x, const LevelData& y) { return SortLevels(x, y, level); });
  ShowItems();
}

// A new opening starts at the top of the list, and a redraw keeps its place.
void ActivityAdmiralLevelFormController::ShowItems() {
  m_LeveItems.Show(CountOf(m_List), m_Shown);
  m_Shown = true;
}

void ActivityAdmiralLevelFormController::FillItem(LevelItem& item, int index) {
  item.SetInfo(m_List.at(index), Level());
}

}  // namespace velmora
