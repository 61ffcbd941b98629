/*
 * Lists sign-up goals that all depend on one shared count and are claimed one by one. Opening the
 * form asks the server for that count, and the first drawing waits for the reply or for an
 * activity update. Both paths lead to RefreshUI, which reads the claimed flags from the activity
 * store, sorts the list and shows it through FillItem. The table rows are gathered in OnInit,
 * while sorting and row drawing share m_Count.
 */
#include "economy/activities/ActivityRegisterFormController.h"

#include "base/Containers.h"
#include "base/Format.h"
#include "core/services/localization/Localize.h"
#include "core/widgets/CommonButton.h"
#include "data/LootUtil.h"
#include "data/TableMgr.h"
#include "data/activity/ActivityRules.h"
#include "data/rows/DRActivityenrolment.h"
#include "engine/ui/Text.h"
#include "game/HotfixMain.h"
#include "game/network/HotFixNetworkHelper.h"
#include "models/ModelManager.h"
#include "models/activities/ActivityDataModel.h"

namespace velmora {
namespace {

constexpr const char* kDatePattern = "yyyy.MM.dd";

}  // namespace

ActivityRegisterFormController::Parameters ActivityRegisterFormController::Sample() {
  return SampleActivity(Msg::EActivityType::Register);
}

// An entry compared with itself must give false, as the sort requires, and the strict test on the
// id ensures it. With a count of 500, an unclaimed goal of 300 comes before an unclaimed goal of
// 1000, and a claimed goal of 100 comes last.
bool ActivityRegisterFormController::SortRegisters(const RegisterData& x, const RegisterData& y, int count) {
  if (x.Received != y.Received) return !x.Received;
  const bool xReached = count >= x.cfg->AchievePara1;
  const bool yReached = count >= y.cfg->AchievePara1;
  if (xReached != yReached) return xReached;
  return x.cfg->Id < y.cfg->Id;
}

void ActivityRegisterFormController::RegisterItem::SetInfo(const RegisterData& data, int count) {
  const DRActivityenrolment& row = *data.cfg;
  m_View.LabName->SetText(row.ActivityTaskName);
  m_View.LabDes->SetText(row.ActivityTaskDescription);
  const auto loot = LootUtil::GetLootGoodListStatic(row.RewardType, row.RewardID);
  ShowRewards(loot, m_View.Rewards.Object());
  const bool reached = count >= row.AchievePara1;
  const Handle<CommonButton> button = m_View.BtnGet;
  button->Object().SetActive(reached);
  m_View.BtnNotReach.Object()->SetActive(!reached);
  // The tick is worn by a milestone claimed, as on the other activities' rows: beside "Claim" it read as done.
  m_View.Reach.Object()->SetActive(reached && data.Received);
  const int activityId = data.ActivityId;
  const int id = row.Id;
  // Takes the two ids by value, as data refers to an entry of m_List and a later sort may put
  // another goal in that place.
  ClaimWith(m_View.BtnGet, Action(&RC(), [activityId, id] { ActivityDataModel::NcGetRegister(id, activityId); }));
  // The claim button is hidden for a goal not reached, so its enabled state waits for a call that
  // finds the goal reached.
  if (!reached) return;
  button->SetEnable(!data.Received);
  m_View.LabState->SetText(Localize(data.Received ? "ActivityText12" : "ActivityText1"));
}

void ActivityRegisterFormController::OnInit(const UserData& userData, UIForm& form) {
  UGuiFormController::OnInit(userData, form);
  m_View.Bind(RC());
  m_RegisterItems.Bind(m_View.ScrollView.Object(), {this, &Self::FillItem});
  // The entries point into the table; their claimed flag and activity id are filled in by
  // RefreshUI.
  for (const DRActivityenrolment& row : TableMgr::Rows<DRActivityenrolment>()) m_List.push_back({.cfg = &row});
}

void ActivityRegisterFormController::OnOpen(const UserData& userData) {
  UGuiFormController::OnOpen(userData);
  const auto found = OpenedWith<Parameters>(userData);
  if (!found) return Close();
  const Msg::PbActivity& activity = *found;
  m_ActivityId = activity.Id;
  m_View.LabTime->SetText(Format("{0}-{1}", DateTime(activity.StartTime).ToString(kDatePattern),
                                 DateTime(activity.EndTime).ToString(kDatePattern)));
  m_View.LabDes->SetText(Localize(activity.Des));
  m_Shown = false;
  WhileOpen().Subscribe<ActivityDataModel::EAActivityUpdate>(this, &Self::RefreshUI);
  ActivityDataModel::NcInitRegister();
  HotfixMain::NetHelper().AddHandler(WhileOpen(), this);
}

void ActivityRegisterFormController::OnClose(const UserData& userData) {
  m_RegisterItems.Clear();
  UGuiFormController::OnClose(userData);
}

void ActivityRegisterFormController::On(const Msg::NsInitRegister& message) {
  m_View.LabRegisterNum->SetText(Format("{0:d6}", message.Count));
  // Must be set before RefreshUI, which sorts and fills the rows by this count.
  m_Count = message.Count;
  RefreshUI();
}

void ActivityRegisterFormController::RefreshUI() {
  const auto& store = ModelManager::Get<ActivityDataModel>();
  for (RegisterData& data : m_List) {
    // The flags must be fresh before the sort, since they are its first criterion.
    data.Received = ActivityRegister::CheckReward(store, m_ActivityId, data.cfg->Id);
    data.ActivityId = m_ActivityId;
  }
  const int count = m_Count;
  std::ranges::stable_sort(
      m_List, [count](const RegisterData& x, const RegisterData& y) { return SortRegisters(x, y, count); });
  ShowItems();
}

// A new opening starts at the top of the list, and a redraw keeps its place.
void ActivityRegisterFormController::ShowItems() {
  m_RegisterItems.Show(CountOf(m_List), m_Shown);
  m_Shown = true;
}

// The index is a place in the sorted m_List, not a row id.
void ActivityRegisterFormController::FillItem(RegisterItem& item, int index) {
  item.SetInfo(m_List.at(index), m_Count);
}

}  // namespace velmora
