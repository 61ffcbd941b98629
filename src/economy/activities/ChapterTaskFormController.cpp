/*
 * Runs the form of the current chapter: rows for its tasks, an area with the chapter's reward, and
 * a panel that confirms the reward before it is claimed. OnOpen and ShowChapter build this from
 * TaskModel and the data tables; afterwards two task events of the model lead to TaskStateChange,
 * which refreshes the rows in place or rebuilds them when the chapter has changed.
 * m_CurrentChapter is the chapter on display and can lag behind the model until such an event
 * arrives. Reward cells are pooled and tied to scopes, so a scope is ended before its area is
 * filled again.
 */
#include "economy/activities/ChapterTaskFormController.h"

#include "base/Containers.h"
#include "base/Log.h"
#include "core/framework/AssetUtility.h"
#include "core/services/localization/Localize.h"
#include "core/services/objects/PlacementUtility.h"
#include "core/services/objects/SpriteUtility.h"
#include "core/widgets/CommonButton.h"
#include "data/LootUtil.h"
#include "data/TableMgr.h"
#include "data/rows/DRChaptertask.h"
#include "data/rows/DRLootfix.h"
#include "data/rows/DRMaintask.h"
#include "data/rows/DRSlgcurrency.h"
#include "engine/motion/Animator.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ErrorCodeManager.h"
#include "messages/Player.h"
#include "models/ModelManager.h"
#include "panels/effects/ItemGetEffectHelper.h"
#include "panels/guide/GuideNodeMgr.h"
#include "panels/helpers/UIHelper.h"
#include "panels/helpers/UIMsgHelper.h"
#include "panels/items/SlgBagPropNew.h"
#include "panels/params/GuideParameters.h"
#include "ui/UIExtension.h"
#include "ui/ids/economy/Activities.h"

namespace velmora {
namespace {

// Only these many of a task's currencies fit on its row; the claim still pays them all.
constexpr int kCurrenciesOnRow = 2;
// #48EA48 and white.
constexpr Color kDoneColor{0x48 / 255.0f, 0xEA / 255.0f, 0x48 / 255.0f, 1};
constexpr Color kOpenColor = Color::White();

TaskModel& Tasks() { return ModelManager::Get<TaskModel>(); }

}  // namespace

// ----- The reward panel -----

ChapterTaskFormController::ChapterGetAwarded::ChapterGetAwarded(Handle<SceneObject> panel, Action onConfirm)
    : GO(std::move(panel)), m_GetAwardedAction(std::move(onConfirm)) {
  m_View.Bind(*GO->GetComponent<ReferenceCollector>());
  m_View.ConfirmButton->OnClick.Add(this, &ChapterGetAwarded::OnCofirmBtnClick);
}

void ChapterTaskFormController::ChapterGetAwarded::Show(int chapterId) {
  // A second Show without a Hide in between would otherwise add its cells to those already in the
  // panel.
  m_WhileShown.End();
  GO->SetActive(true);
  const auto chapter = TableMgr::GetDataRow<DRChaptertask>(chapterId);
  if (!chapter) return;
  for (const LootResult& loot : LootUtil::GetLootGoodListStatic(chapter->RewardType, chapter->RewardID)) {
    // With its count, as the chapter's own reward area shows it: the panel is where the player learns what he got.
    UIEntityBase::Pop<SlgBagPropNew>(
        m_WhileShown, SlgBagPropNew::Param::Of(loot),
        {this, [this](SlgBagPropNew& cell) { cell.SetParent(m_View.AwardedsContent.Object()); }});
  }
}

void ChapterTaskFormController::ChapterGetAwarded::Hide() {
  // The cells go back to their pool rather than being destroyed with the area.
  m_WhileShown.End();
  GO->SetActive(false);
}

// The action runs first, while m_CurrentChapter still names the finished chapter: OnChapterAwarded
// derives the next opening from it and closes the form. The claim goes out last.
void ChapterTaskFormController::ChapterGetAwarded::OnCofirmBtnClick() {
  if (m_GetAwardedAction) m_GetAwardedAction();
  Hide();
  UIMsgHelper::ReceiveChapterTaskReward();
}

// ----- A task's row -----

ChapterTaskFormController::ChapterTaskItem::ChapterTaskItem(ListCell& cell) : ListRow(cell) {
  m_View.Bind(RC());
  m_View.TaskButton->OnClick.Add(this, &ChapterTaskItem::OnClickTaskBtn);
  // The callback reads m_CurrencyShown by index, so that vector has to be complete before
  // m_Currencies.Show is called.
  m_Currencies.Bind(m_View.AwardedContent.Object(), m_View.RewordItem.Object(),
                    {this, [this](ListCell& entry, int index) {
                       const auto& [icon, num] = m_CurrencyShown.at(index);
                       ChapterTaskView::TaskItemView::RewordItemView entryView;  // the keys of its copy
                       entryView.Bind(entry.RC());
                       Utility::SetSprite(entryView.RewordIcon_Img, icon);
                       entryView.RewordNum_Txt->SetText(std::to_string(num));
                     }});
}

// Starts the row afresh, also when it showed another task before. The emptied m_EProgress marks
// the first pass, in which ChangeBtnState may choose the row's place.
void ChapterTaskFormController::ChapterTaskItem::Show(const Ref<TaskModel::Task>& task) {
  m_Task = task;
  m_EProgress.reset();
  // The pooled item cells go back with the row's showing.
  WhileShown().Defer([this] { m_WhileRewardsShown.End(); });
  // Going to the end first keeps rows in the order they are filled, until Update moves one. With A
  // and B completed and C ongoing, filled in that order, A and then B go to the front, which gives
  // B, A, C.
  Object()->SetAsLastSibling();
  OnCreatReward();
  Update(task);
}

void ChapterTaskFormController::ChapterTaskItem::OnCreatReward() {
  // The item cells follow the currencies, so they go back to their pool first.
  m_WhileRewardsShown.End();
  m_CurrencyShown.clear();
  const DRMaintask& row = *m_Task->drTask;
  // The limit counts entries of the table row, not icons shown: with amounts 0, 50 and 30 the
  // first is skipped, 50 is shown and 30 is not looked at.
  for (int i = 0; i < kCurrenciesOnRow && i < CountOf(row.resources); ++i) {
    const auto& resource = row.resources[i];
    if (resource.Value <= 0) continue;
    const auto currency = TableMgr::GetDataRow<DRSlgcurrency>(resource.ResourcesType);
    if (!currency) {
      Log::Error("drCurrency == null {0}", resource.ResourcesType);
      continue;
    }
    m_CurrencyShown.emplace_back(AssetUtility::GetCardIconAsset(currency->Icon), resource.Value);
  }
  m_Currencies.Show(static_cast<int>(m_CurrencyShown.size()));
}

void ChapterTaskFormController::ChapterTaskItem::Update(const Ref<TaskModel::Task>& task) {
  // Replaced before anything else, because the three steps at the end read m_Task. The currencies
  // are left alone: they come from the table row and are built in Show.
  m_Task = task;
  const DRMaintask& row = *task->drTask;
  m_View.TaskDetail->SetText(row.TaskInfo);
  m_View.Progress->SetText(UIHelper::GetProgress(row, *task));
  ChangeProgressState();
  ChangeBtnState();
  ShowItemReward();
}

void ChapterTaskFormController::ChapterTaskItem::ChangeProgressState() {
  const bool isDone = m_Task->State == ETaskState::TsCompleted || m_Task->State == ETaskState::TsAwarded;
  m_View.Progress->SetColor(isDone ? kDoneColor : kOpenColor);
}

void ChapterTaskFormController::ChapterTaskItem::ChangeBtnState() {
  const ETaskState state = m_Task->State;
  // An empty m_EProgress equals no state, so the first pass goes through; later calls with an
  // unchanged state stop here.
  if (m_EProgress == state) return;
  // The button beckons until its reward has been taken.
  const auto animation = m_View.TaskButton.Get<Animator>();
  if (animation) animation->SetEnabled(state != ETaskState::TsAwarded);
  // An ongoing task whose GotoType is 0 shows none of the three buttons.
  m_View.Btn_GoTo.Object()->SetActive(state == ETaskState::TsOnGoing && m_Task->drTask->GotoType != 0);
  m_View.Btn_Receive.Object()->SetActive(state == ETaskState::TsCompleted);
  m_View.Btn_Awarded.Object()->SetActive(state == ETaskState::TsAwarded);
  // A row takes its place by its state when it is first shown, and keeps it while the list is open: one that moved
  // when it was claimed would put another task's button under the finger that tapped it.
  if (!m_EProgress && state == ETaskState::TsAwarded) Object()->SetAsLastSibling();
  if (!m_EProgress && state == ETaskState::TsCompleted) Object()->SetAsFirstSibling();
  m_EProgress = state;
}

void ChapterTaskFormController::ChapterTaskItem::ShowItemReward() {
  m_WhileRewardsShown.End();
  const DRMaintask& row = *m_Task->drTask;
  const auto loot = row.RewardID != 0 ? TableMgr::GetDataRow<DRLootfix>(row.RewardID) : nullptr;
  if (!loot) return;
  for (const auto& entry : loot->lootfix) {
    if (entry.Id == 0) continue;
    // The amount shown is the entry's Min, the same that CreatAwarded gives to its effect.
    const LootResult reward{.Id = entry.Id, .Type = entry.Type, .Num = entry.Min};
    UIEntityBase::Pop<SlgBagPropNew>(
        m_WhileRewardsShown, SlgBagPropNew::Param::Of(reward),
        {this, [this](SlgBagPropNew& cell) { cell.SetParent(m_View.AwardedContent.Object()); }});
  }
}

void ChapterTaskFormController::ChapterTaskItem::OnClickTaskBtn() {
  const DRMaintask& row = *m_Task->drTask;
  if (m_Task->State == ETaskState::TsOnGoing && row.GotoType != 0) {
    // Closing the forms takes this row with them.
    UIHelper::CloseAllUiFormWithOutMain();
    UIHelper::GuideBehavior(row);
    // The form has been closed by now, so the row's buttons are no longer touched.
    return;
  }
  if (m_Task->State == ETaskState::TsCompleted) {
    // The effect starts right after the request, without looking at its outcome. The state is not
    // set here, so ChangeBtnState below acts only if it has changed by then.
    UIMsgHelper::ReceiveTaskReward(row.Id);
    CreatAwarded();
  }
  ChangeBtnState();
}

void ChapterTaskFormController::ChapterTaskItem::CreatAwarded() {
  const DRMaintask& row = *m_Task->drTask;
  // The effects start from where Btn_GoTo lies. That button is inactive for a completed task; only
  // its place is used.
  const Vector2 source = Utility::UI::RectTransform2ScreenP(m_View.Btn_GoTo.Get<RectTransform>());
  auto effect = ItemGetEffectHelper::CreateEffectParameters();
  if (const auto loot = row.RewardID != 0 ? TableMgr::GetDataRow<DRLootfix>(row.RewardID) : nullptr) {
    for (const auto& entry : loot->lootfix) {
      if (entry.Id != 0) effect.AddLoot(static_cast<LootGoodsType>(entry.Type), entry.Id, entry.Min, source);
    }
  }
  // Unlike the row, this goes through all the task's currencies: with amounts 50, 20 and 30 the
  // row shows two and the effect gets three.
  for (const auto& resource : row.resources) {
    if (resource.Value > 0)
      effect.AddMoneyType(static_cast<Msg::EMoneyType>(resource.ResourcesType), source, resource.Value);
  }
  ItemGetEffectHelper::ShowEffect(std::move(effect));
}

// ----- The form -----

void ChapterTaskFormController::OnInit(const UserData& userData, UIForm& form) {
  UGuiFormController::OnInit(userData, form);
  m_View.Bind(RC());
  m_TaskRows.Bind(m_View.TaskContent.Object(), m_View.TaskItem.Object(), {this, &Self::FillTask});
  m_GuideNodeMgr = MakeRef<GuideNodeMgr>(m_View.GuideNodeMgrView.Object());
  m_ChapterGetAwarded =
      std::make_unique<ChapterGetAwarded>(m_View.GetAwarded.Object(), Action(this, &Self::OnChapterAwarded));
  m_ChapterGetAwarded->Hide();
  m_View.CloseBtn->OnClick.Add(this, &Self::Close);
  m_View.Bg->OnClick.Add(this, &Self::Close);
  m_View.ReceiveChapterAwarded->OnClick.Add(this, &Self::OnClickReceiveChapterAwarded);
}

void ChapterTaskFormController::OnOpen(const UserData& userData) {
  UGuiFormController::OnOpen(userData);
  // Subscribed before the chapter is checked: with a chapter out of range no rows are built, but a
  // later event that brings a valid one still reaches TaskStateChange, which then shows it.
  WhileOpen().Subscribe<TaskModel::EARefleshTask>(this, &Self::TaskStateChange);
  WhileOpen().Subscribe<TaskModel::EATaskComplete>(this, &Self::TaskStateChange);
  m_CurrentChapter = Tasks().GetCurrentChapterId();
  if (m_CurrentChapter < 1 || m_CurrentChapter > Tasks().MaxChapterId) return;
  ShowChapter();
}

void ChapterTaskFormController::OnClose(const UserData& userData) {
  ClearTaskList();
  ClearChapterAwarded();
  // A panel still open when the form closes would otherwise be there at the next opening.
  m_ChapterGetAwarded->Hide();
  UGuiFormController::OnClose(userData);
}

Handle<GuideNodeMgr> ChapterTaskFormController::GetGuideNodeMgr() { return m_GuideNodeMgr.Get(); }

// Clears each area before building it. CreatChapterAwarded does not end m_WhileAwardShown itself,
// so without the clearing its cells would pile up beside the old ones.
void ChapterTaskFormController::ShowChapter() {
  ShowTitle();
  ClearTaskList();
  CreatTaskList();
  ClearChapterAwarded();
  CreatChapterAwarded();
  ChangeReceiveChapterAwarded();
}

void ChapterTaskFormController::ShowTitle() {
  const auto chapter = TableMgr::GetDataRow<DRChaptertask>(m_CurrentChapter);
  m_View.ChapterTirtleText->SetText(chapter ? chapter->TaskTitle.GetString() : "");
  m_View.ChapterLevelText->SetText(Localize("ChapterTaskTip1", m_CurrentChapter));
}

void ChapterTaskFormController::CreatTaskList() {
  std::vector<Ref<TaskModel::Task>> ordered;
  const auto tasks = Tasks().GetChapterTasks(m_CurrentChapter);
  // One pass for each state puts the claimable tasks first and keeps the model's order within a
  // state. Tasks 1 ongoing, 2 awarded and 3 completed come out as 3, 1, 2.
  for (const ETaskState state : {ETaskState::TsCompleted, ETaskState::TsOnGoing, ETaskState::TsAwarded}) {
    for (const auto& task : tasks) {
      if (task->State == state) ordered.push_back(task);
    }
  }
  // Showing the rows leads to FillTask, which reads m_Tasks by index and enters the rows in
  // m_TaskDic, so both are made ready first.
  m_Tasks = std::move(ordered);
  m_TaskDic.clear();
  m_TaskRows.Show(static_cast<int>(m_Tasks.size()));
}

// Notes which row shows which task, so that TaskStateChange can find it by id. The map does not
// own the rows and must be emptied whenever m_TaskRows is cleared.
void ChapterTaskFormController::FillTask(ChapterTaskItem& row, int index) {
  const auto& task = m_Tasks.at(index);
  m_TaskDic[task->drTask->Id] = &row;
  row.Show(task);
}

void ChapterTaskFormController::ClearTaskList() {
  m_TaskRows.Clear();
  m_TaskDic.clear();
  m_Tasks.clear();
}

void ChapterTaskFormController::CreatChapterAwarded() {
  const auto chapter = TableMgr::GetDataRow<DRChaptertask>(m_CurrentChapter);
  if (!chapter) return;
  for (const LootResult& loot : LootUtil::GetLootGoodListStatic(chapter->RewardType, chapter->RewardID)) {
    UIEntityBase::Pop<SlgBagPropNew>(
        m_WhileAwardShown, SlgBagPropNew::Param::Of(loot),
        {this, [this](SlgBagPropNew& cell) { cell.SetParent(m_View.AwardedContent.Object()); }});
  }
}

void ChapterTaskFormController::ClearChapterAwarded() {
  // Its cells are pooled, so they are handed back rather than destroyed with the area.
  m_WhileAwardShown.End();
}

void ChapterTaskFormController::ChangeReceiveChapterAwarded() {
  // Kept for OnClickReceiveChapterAwarded. The yellow button shows for completed and awarded
  // alike, and the click tells them apart.
  m_ChapterAwardedState = Tasks().GetChapterState(0);
  const bool canClaim = m_ChapterAwardedState != ETaskState::TsOnGoing;
  m_View.RCAMask.Object()->SetActive(!canClaim);
  m_View.ReceiveBtn_Blue.Object()->SetActive(!canClaim);
  m_View.ReceiveBtn_Yellow.Object()->SetActive(canClaim);
}

// Serves both task events. While the chapter stays the same, rows are updated where they stand and
// nothing is sorted again.
void ChapterTaskFormController::TaskStateChange() {
  ChangeReceiveChapterAwarded();
  if (Tasks().GetCurrentChapterId() != m_CurrentChapter) {
    m_CurrentChapter = Tasks().GetCurrentChapterId();
    // With a MaxChapterId of 10 and a current chapter of 11, the lists are emptied and no further
    // chapter is shown.
    if (m_CurrentChapter < 1 || m_CurrentChapter > Tasks().MaxChapterId) {
      ClearTaskList();
      ClearChapterAwarded();
      return;
    }
    ShowChapter();
  }
  for (const auto& task : Tasks().GetChapterTasks(m_CurrentChapter)) {
    if (const auto row = m_TaskDic.find(task->drTask->Id); row != m_TaskDic.end()) row->second->Update(task);
  }
}

// Acts on the state stored by the last refresh, not on a fresh query. Only the awarded state opens
// the panel; the others answer with a message.
void ChapterTaskFormController::OnClickReceiveChapterAwarded() {
  switch (m_ChapterAwardedState) {
    // The title stays the finished chapter's: "Chapter Complete" is said of it, and the next one's opening names its
    // own title once the reward is taken.
    case ETaskState::TsAwarded: return m_ChapterGetAwarded->Show(Tasks().GetCurrentChapterId());
    case ETaskState::TsCompleted: return ErrorCodeManager::ShowMessage(Localize("ChapterTaskError2"));
    default: return ErrorCodeManager::ShowMessage(Localize("ChapterTaskError1"));
  }
}

void ChapterTaskFormController::OnChapterAwarded() {
  // With a MaxChapterId of 10, chapter 9 opens the animation for 10, while chapter 10 has no
  // successor and just closes the form.
  if (m_CurrentChapter < Tasks().MaxChapterId) {
    UIExtension::OpenUIForm(UIFormId::ChapterAni, ChapterAniParam{.ChapterId = m_CurrentChapter + 1});
  }
  Close();
}

}  // namespace velmora
