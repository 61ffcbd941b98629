/*
 * Runs the strip that shows the first main task with its progress, and a button that changes with
 * the task's state. The first Show subscribes to the task and scene events; from then on ShowText
 * refreshes the words and stores the task in m_NeedGuideTask, which a click reads later. Every
 * change of visibility passes through SetActive, which may refuse to show. OnSLGMainShow and
 * OnSlgMainHide attach and detach the button handlers, apart from the event subscriptions. Destroy
 * ends the timer and the subscriptions.
 */
#include "panels/guide/GuideMgr.h"

#include "base/Log.h"
#include "core/framework/AssetUtility.h"
#include "core/framework/TimerComponent.h"
#include "core/resources/ResourceComponent.h"
#include "core/services/localization/LocalizationComponent.h"
#include "core/services/localization/Localize.h"
#include "core/services/objects/PlacementUtility.h"
#include "core/widgets/CommonButton.h"
#include "core/world/events/SceneEvents.h"
#include "core/world/scene/SceneManager.h"
#include "data/TableConst.h"
#include "data/TableMgr.h"
#include "data/rows/DRLootfix.h"
#include "data/rows/DRMaintask.h"
#include "engine/assets/Sprite.h"
#include "engine/motion/Animator.h"
#include "engine/prefab/ReferenceCollector.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "models/InitModel.h"
#include "models/ModelManager.h"
#include "models/player/UserGuide.h"
#include "panels/HudEvents.h"
#include "panels/effects/ItemGetEffectHelper.h"
#include "panels/helpers/UIHelper.h"
#include "panels/helpers/UIMsgHelper.h"
#include "ui/UIExtension.h"
#include "ui/ids/economy/Activities.h"
#include "views/panels/GuideTipsBar.h"

namespace velmora {
namespace {

using Self = GuideMgr;

// Also the probe by which ShowText tells whether the strings are there.
constexpr std::string_view kClaimText = "TaskText4";
constexpr std::string_view kClaimPicture = "SlgBuildingView_376_Texture";
constexpr std::string_view kGoToPicture = "SlgBuildingView_377_Texture";

// A named function rather than a lambda, so that OnSlgMainHide can hand the same one to Remove.
void OpenChapterTasks() { UIExtension::OpenUIForm(UIFormId::ChapterTask); }

}  // namespace

GuideMgr::GuideMgr(Handle<SceneObject> go) : m_GO(std::move(go)) {
  GuideTipsBarView view;
  view.Bind(*m_GO->GetComponent<ReferenceCollector>());
  m_DesTxt = view.Des_Txt;
  m_GotoBtn = view.Goto_Btn;
  m_TiipsClickBtn = view.TipsBg_Img;
  m_Goto_Txt = view.Goto_Txt;
  m_Goto_Txt_1 = view.Goto_Txt_1;
  m_ChapterBtn = view.ChapterBtn;
  m_GogobgImg = view.Goto_Btn.Get<CommonImage>();
  m_GotoBtnAnim = view.Goto_Btn.Get<Animator>();
  // A strip that starts inactive, or before the game's data is ready, stays unsubscribed until
  // someone calls Show.
  if (IsActive() && ModelManager::Get<InitModel>().IsGameInitFinish()) Show();
}

void GuideMgr::Show() {
  // The exchange returns the old flag, so only the first call subscribes; a second round would run
  // each handler twice per event.
  if (!std::exchange(m_IsSubscribed, true)) Subscribe();
  ShowText();
  // Each showing starts the timer anew, rather than adding one more.
  m_GoToAniTimer.End();
  GameCore::Timer().AddTask(m_GoToAniTimer, GetFloatConst(TableConst::TaskTipPeriod), true, {this, &Self::PlayGoToAni});
  SetActive(true);
}

void GuideMgr::Subscribe() {
  m_WhileAlive.Subscribe<TaskModel::EARefleshTask>(this, &Self::ShowText);
  m_WhileAlive.Subscribe<TaskModel::EATaskComplete>(this, &Self::ShowText);
  m_WhileAlive.Subscribe<TaskModel::EATaskInit>(this, &Self::ShowText);
  // A new chapter brings its tasks to the main line.
  m_WhileAlive.Subscribe<TaskModel::EAChapterComplete>(this, &Self::ShowText);
  // The task events keep the words current even while the strip is hidden, so these handlers need
  // to change only the visibility.
  m_WhileAlive.Subscribe<EAShowTips>(this, &Self::ShowIfAllowed);
  m_WhileAlive.Subscribe<EAHideTips>(this, &Self::Hide);
  m_WhileAlive.Subscribe<EAEnterCity>(this, &Self::ShowIfAllowed);
  m_WhileAlive.Subscribe<EAEnterWorld>(this, &Self::EnterWorld);
}

// The early return keeps EAResetLastEffectiveOperation from firing when nothing was visible.
// EnterWorld goes straight to SetActive and so doesn't fire it.
void GuideMgr::Hide() {
  if (!IsActive()) return;
  EAResetLastEffectiveOperation::Fire();
  SetActive(false);
}

// Passing true is only a request: in the world scene, or while UserGuide is in guide mode, it
// deactivates the object instead. Callers need not check either condition first.
void GuideMgr::SetActive(bool show) {
  m_GO->SetActive(show && SceneManager::SceneType() == GameSceneType::City &&
                  !ModelManager::Get<UserGuide>().IsGuideModel());
}

// The main screen may show again without having been hidden, as at a second login.
void GuideMgr::OnSLGMainShow() {
  // Without this, a second showing would leave two handlers on the button, and one tap would ask
  // for the same reward twice.
  OnSlgMainHide();
  m_GotoBtn->OnClick.Add(this, &Self::OnClickGotoBtn);
  m_TiipsClickBtn->OnClick.Add(this, &Self::OnClickGotoBtn);
  m_ChapterBtn->OnClick.Add(&OpenChapterTasks);
}

void GuideMgr::OnSlgMainHide() {
  m_GotoBtn->OnClick.Clear();
  m_TiipsClickBtn->OnClick.Clear();
  // Takes off only the handler added here, whereas the other two buttons lose all of theirs.
  m_ChapterBtn->OnClick.Remove(&OpenChapterTasks);
}

void GuideMgr::Destroy() {
  m_GoToAniTimer.End();
  m_WhileAlive.End();
  // Reset together with the subscriptions, so that a later Show subscribes again.
  m_IsSubscribed = false;
}

void GuideMgr::ShowText() {
  const auto tasks = ModelManager::Get<TaskModel>().GetAllTasks(ETaskGroup::MainTask);
  if (tasks.empty()) return;
  m_NeedGuideTask = tasks.front();
  // The task is stored before this test, so a click works even while the strings are still
  // missing.
  if (!GameCore::Localization().HasRawString(kClaimText)) return;

  const bool isCompleted = m_NeedGuideTask->State == ETaskState::TsCompleted;
  const Markup caption = Localize(isCompleted ? kClaimText : "UIPrefabButton1");
  m_Goto_Txt->SetText(caption);
  m_Goto_Txt_1->SetText(caption);
  // The old picture stays until the new one is there, so that the button never blinks.
  m_ButtonPicture.End();
  // The load answers later. Ending the scope first keeps an earlier request, say for the go-to
  // picture, from arriving late and covering the claim picture.
  GameCore::Resource().Load<Sprite>(AssetUtility::GetANewUiAsset(isCompleted ? kClaimPicture : kGoToPicture),
                                    {&m_ButtonPicture, [this](const Ref<Sprite>& picture) {
                                       if (m_GogobgImg) m_GogobgImg->SetSprite(picture);
                                     }});
  const DRMaintask& row = *m_NeedGuideTask->drTask;
  m_DesTxt->SetText(row.TaskInfo.Val() + UIHelper::GetProgress(row, *m_NeedGuideTask));
}

void GuideMgr::PlayGoToAni() {
  // Play is asked only when the animator exists; a missing animator and a failed Play end in the
  // same log line.
  if (!m_GotoBtnAnim || !m_GotoBtnAnim->Play("SLGMain_GuideTips_GotoBtn")) {
    Log::Error(" GuideMgr.Show ERROR! The button has lost its clip.");
  }
}

// An unfinished task leads the player to where it is done. A completed one sends the claim and
// starts the effect at the button at once, with amounts taken from the task's table row rather
// than from a reply.
void GuideMgr::OnClickGotoBtn() {
  if (!m_NeedGuideTask) return;
  const DRMaintask& task = *m_NeedGuideTask->drTask;
  if (m_NeedGuideTask->State != ETaskState::TsCompleted) return UIHelper::GuideBehavior(task);
  UIMsgHelper::ReceiveTaskReward(task.Id);
  ShowRewardEffect(task, Utility::UI::RectTransform2ScreenP(m_GotoBtn->GetComponent<RectTransform>()));
}

void GuideMgr::ShowRewardEffect(const DRMaintask& task, Vector2 source) {
  auto effect = ItemGetEffectHelper::CreateEffectParameters();
  // A RewardID of 0 means that the task has no loot row, so the table isn't asked.
  if (const auto loot = task.RewardID != 0 ? TableMgr::GetDataRow<DRLootfix>(task.RewardID) : nullptr) {
    for (const auto& entry : loot->lootfix) {
      // Entries with Id 0 are skipped, and the amount shown is the entry's Min.
      if (entry.Id != 0) effect.AddLoot(static_cast<LootGoodsType>(entry.Type), entry.Id, entry.Min, source);
    }
  }
  for (const auto& resource : task.resources) {
    if (resource.Value <= 0) continue;
    effect.AddMoneyType(static_cast<Msg::EMoneyType>(resource.ResourcesType), source, resource.Value);
  }
  if (task.LeadExp > 0) effect.AddExp(task.LeadExp, source);
  ItemGetEffectHelper::ShowEffect(std::move(effect));
}

}  // namespace velmora
