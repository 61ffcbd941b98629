/*
 * Plays short scripted scenes in one speech bubble. A triggered request joins ParamQueue, and
 * BubbleDrive checks its table row before handing the scene to PlotManager, which shows a line,
 * sets a timer and moves on when it fires. When the lines run out, the request's action runs and
 * RemoveDrivingByParam starts the next request in the queue. The ids lead from the entity's
 * DungeonPlot to a drive row, from its DungeonConnect to a list of talk ids, and from those to
 * text rows. CBubbleTips draws the lines and hangs the bubble on the speaker or stands it under a
 * boss's card.
 */
#include "pve/screens/battle/BubbleDriving.h"

#include <algorithm>

#include "base/AppStatic.h"
#include "base/Log.h"
#include "core/framework/AssetUtility.h"
#include "core/framework/GameCore.h"
#include "core/framework/TimerComponent.h"
#include "core/services/objects/PlacementUtility.h"
#include "core/services/objects/SpriteUtility.h"
#include "core/widgets/CommonButton.h"
#include "data/LocalizedString.h"
#include "data/TableMgr.h"
#include "data/rows/DRDungeonplotconnect.h"
#include "data/rows/DRDungeonplotdrive.h"
#include "data/rows/DRDungeonplottext.h"
#include "data/rows/DREntity.h"
#include "dungeon/rules/EntityHelper.h"
#include "dungeon/run/Pve.h"
#include "engine/prefab/ReferenceCollector.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "views/pve/PveBattle.h"

namespace velmora {
namespace {

constexpr int kOncePerOpening = 2;
constexpr int kPlayerMayCut = 1;
constexpr int kHeroSpeaks = 1;
constexpr int kCardSpeaks = 2;

// How far a bubble set under what it speaks of stands from it, and from the screen's edges.
constexpr float kGapBelow = 12;
constexpr float kScreenMargin = 16;

// These are local positions under the object the bubble hangs on, so they hold only once the
// parent is set and the scale is back to 1, as Hang does before it calls SetPos.
Vector3 OffsetOf(BubbleType type) {
  switch (type) {
    case BubbleType::Hero: return {-6, -331, 0};
    case BubbleType::Quorvel: return {-258, -500, 0};
    case BubbleType::Boss: return {106, -160, 0};
    case BubbleType::Monster: return {30, -650, 0};
    default: return {};
  }
}

// One line of a scene.
struct Bubble {
  // Points at the table's own row and does not own it, so the row has to stay loaded until the
  // line has been shown.
  const DRDungeonplottext* m_Dungeonplottext = nullptr;
  DrivingRequest m_DrivingParam;
  int playTime = 0;
};

// The playback of one scene, line by line.
class PlotManager : public Trackable {
 public:
  void ActionPlot(int plotId, const DrivingRequest& param);
  void PlayBubble();
  // Hides the line on show and drops the rest; the line's timer still ends the scene.
  void EndPlot();
  // Stops at once, without running anything.
  void Stop();
  bool IsPlaying() const { return static_cast<bool>(m_DrivingParam); }

 private:
  void ActionNextBubble() { PlayBubble(); }

  DrivingRequest m_DrivingParam;
  std::deque<Bubble> BubbleList;
  // Stays set from the first line to the end of the scene. At the end it tells whether a line was
  // shown at all, and so whether there is a bubble to hide.
  std::optional<Bubble> m_CurrentBubble;
};

class BubbleDrivingManager : public Trackable {
 public:
  void BubbleDrive(const DrivingRequest& param);
  bool IsMeetingConditions(const pve::Pve& run, const DRDungeonplotdrive& row, ConditionState state, bool isAdd);
  void CancelPlot();
  bool IsCanCancelPlot() const { return IsCanCancel; }
  void RemoveTimerTask();
  void DelayPlayPlot();

  PlotManager plotManager;
  // Ids of the drive rows already used up among those that may play once. They outlast EndAll and
  // go only with ClearNoRepeatShowIds.
  std::vector<int> NoRepeatShowIds;
  // The request last given to BubbleDrive. A delayed start reads it when its timer fires, together
  // with m_DelayedPlot.
  DrivingRequest m_DrivingParam;
  int m_DelayedPlot = 0;
  bool IsCanCancel = false;
};

struct BubbleState {
  BubbleDrivingManager m_BDManager;
  std::vector<DrivingRequest> WaitDrivingList;
  // The front request is the one being handled, and it stays in the queue until its scene is over.
  // A non-empty queue therefore means that a newcomer has to wait.
  std::deque<DrivingRequest> ParamQueue;
};

BubbleState& State() { return AppStatic<BubbleState>(); }

// The first element of DungeonPlot is the scene for Appear and the second the one for Disappear.
// The result is 0, meaning no scene, when the entity has no row or its list is too short: a list
// of one id gives that id for Appear and 0 for Disappear.
int PlotOf(int entityTableId, ConditionState state) {
  const auto entity = TableMgr::GetDataRow<DREntity>(entityTableId);
  const size_t index = state == ConditionState::Appear ? 0 : 1;
  return entity && index < entity->DungeonPlot.size() ? entity->DungeonPlot[index] : 0;
}

// Ids below 1 and ids without a text row are skipped. If nothing is left, or the plot itself is
// missing, PlayBubble finds an empty list and finishes the request at once, so its action still
// runs and the queue moves on.
void PlotManager::ActionPlot(int plotId, const DrivingRequest& param) {
  m_DrivingParam = param;
  BubbleList.clear();
  if (const auto plot = TableMgr::GetDataRow<DRDungeonplotconnect>(plotId)) {
    for (const int id : plot->DungeonTalk) {
      if (id < 1) continue;
      const auto line = TableMgr::GetDataRow<DRDungeonplottext>(id);
      if (line) BubbleList.push_back({line.Get(), param, line->DungeonTalkShowtime});
    }
  }
  PlayBubble();
}

void PlotManager::PlayBubble() {
  if (!BubbleList.empty()) {
    m_CurrentBubble = BubbleList.front();
    BubbleList.pop_front();
    if (m_DrivingParam && m_DrivingParam->bubbleTip) {
      m_DrivingParam->bubbleTip->SetInfo(*m_CurrentBubble->m_Dungeonplottext, m_DrivingParam);
    }
    GameCore::Timer().AddTask(static_cast<float>(m_CurrentBubble->playTime), false,
                              {this, &PlotManager::ActionNextBubble});
    return;
  }
  // The request is taken out before its action runs, so IsPlaying is already false when
  // RemoveDrivingByParam looks for the next scene. The request is still in the queue during the
  // action, so one triggered from there lines up behind it instead of starting inside it.
  const DrivingRequest finished = std::exchange(m_DrivingParam, nullptr);
  if (std::exchange(m_CurrentBubble, std::nullopt) && finished && finished->bubbleTip) finished->bubbleTip->HideUI();
  if (!finished) return;
  if (finished->action) finished->action();
  BubbleDrivingHelper::RemoveDrivingByParam(finished);
}

// m_DrivingParam and the running timer are left alone on purpose: when the timer fires, PlayBubble
// meets the empty list, runs the action and releases the queue. Clearing the request here would
// lose both.
void PlotManager::EndPlot() {
  if (m_DrivingParam && m_DrivingParam->bubbleTip) m_DrivingParam->bubbleTip->HideUI();
  BubbleList.clear();
}

void PlotManager::Stop() {
  // The timer has to go first, or it would call PlayBubble after the scene was dropped. The task
  // is found by the same object and method it was added with.
  GameCore::Timer().RemoveTask({this, &PlotManager::ActionNextBubble});
  BubbleList.clear();
  m_CurrentBubble.reset();
  m_DrivingParam = nullptr;
}

void BubbleDrivingManager::BubbleDrive(const DrivingRequest& param) {
  m_DrivingParam = param;
  const auto row = TableMgr::GetDataRow<DRDungeonplotdrive>(param->drivTableId);
  // A refused request counts as finished: its action runs and it leaves the queue, so whoever
  // waits for the scene is not left hanging. The param itself must not be null.
  if (!row || !param->pve || !IsMeetingConditions(*param->pve, *row, param->conditionState, true)) {
    if (param->action) param->action();
    return BubbleDrivingHelper::RemoveDrivingByParam(param);
  }
  IsCanCancel = row->ControlHit == kPlayerMayCut;
  if (row->DelayShow > 0) {
    m_DelayedPlot = row->DungeonConnect;
    GameCore::Timer().AddTask(row->DelayShow, false, {this, &BubbleDrivingManager::DelayPlayPlot});
  } else {
    plotManager.ActionPlot(row->DungeonConnect, param);
  }
}

// With isAdd true, a row that may play once is noted and refused the next time. With isAdd false
// the list is neither read nor changed, so a caller can ask about a scene without using it up.
bool BubbleDrivingManager::IsMeetingConditions(const pve::Pve& run, const DRDungeonplotdrive& row, ConditionState state,
                                               bool isAdd) {
  if (row.RepeatShow == kOncePerOpening && isAdd) {
    if (std::ranges::find(NoRepeatShowIds, row.Id) != NoRepeatShowIds.end()) return false;
    NoRepeatShowIds.push_back(row.Id);
  }
  return run.pveData && run.pveData->instanceZoneId == row.DungeonId && static_cast<int>(state) == row.ConditionState;
}

void BubbleDrivingManager::CancelPlot() {
  if (!IsCanCancel) return;
  plotManager.EndPlot();
  // One cut per scene: further calls do nothing until BubbleDrive accepts a row that allows it
  // again.
  IsCanCancel = false;
}

void BubbleDrivingManager::RemoveTimerTask() {
  GameCore::Timer().RemoveTask({this, &BubbleDrivingManager::DelayPlayPlot});
}

void BubbleDrivingManager::DelayPlayPlot() {
  if (m_DrivingParam) plotManager.ActionPlot(m_DelayedPlot, m_DrivingParam);
}

}  // namespace

void BubbleDrivingHelper::TriggerDrivingEntity(const DrivingRequest& param) {
  if (!param || PlotOf(param->entityTableId, param->conditionState) <= 0) return;
  auto& queue = State().ParamQueue;
  // Has to be read before the push, since afterwards the queue is never empty. Of three requests
  // triggered in a row, the first starts here and the other two wait for RemoveDrivingByParam.
  const bool idle = queue.empty();
  queue.push_back(param);
  if (idle) HandleDrivingEntity(param);
}

void BubbleDrivingHelper::HandleDrivingEntity(const DrivingRequest& param) {
  param->drivTableId = PlotOf(param->entityTableId, param->conditionState);
  State().m_BDManager.BubbleDrive(param);
}

void BubbleDrivingHelper::HandleDrivingUI(const DrivingRequest& param) { State().m_BDManager.BubbleDrive(param); }

void BubbleDrivingHelper::AddWaitDriving(const DrivingRequest& param) { State().WaitDrivingList.push_back(param); }

void BubbleDrivingHelper::HandleWaitDriving() {
  // The list is swapped for an empty one before the loop, so a request held back while these are
  // triggered lands in the new list and does not disturb the iteration.
  for (const auto& param : std::exchange(State().WaitDrivingList, {})) TriggerDrivingEntity(param);
}

void BubbleDrivingHelper::RemoveDrivingByParam(const DrivingRequest& param) {
  auto& queue = State().ParamQueue;
  std::erase(queue, param);
  // A request from HandleDrivingUI was never queued, yet ends here too. If it is refused while a
  // scene plays, the IsPlaying test keeps the front request from being started over it.
  if (!queue.empty() && !State().m_BDManager.plotManager.IsPlaying()) HandleDrivingEntity(queue.front());
}

bool BubbleDrivingHelper::IsHaveDrivingEntity(const pve::Pve& run, int entityId, ConditionState state) {
  if (state != ConditionState::Disappear) return false;
  const int plot = PlotOf(entityId, ConditionState::Disappear);
  const auto row = plot >= 1 ? TableMgr::GetDataRow<DRDungeonplotdrive>(plot) : nullptr;
  return row && State().m_BDManager.IsMeetingConditions(run, *row, ConditionState::Disappear, false);
}

void BubbleDrivingHelper::CancelPlot() { State().m_BDManager.CancelPlot(); }

bool BubbleDrivingHelper::IsCanCancelPlot() { return State().m_BDManager.IsCanCancelPlot(); }

void BubbleDrivingHelper::ClearNoRepeatShowIds() { State().m_BDManager.NoRepeatShowIds.clear(); }

// The scene on show keeps its line timer and finishes normally, then finds no successor in the
// queue. The dropped requests do not run their actions.
void BubbleDrivingHelper::ClearTimerTask() {
  State().m_BDManager.RemoveTimerTask();
  State().ParamQueue.clear();
}

void BubbleDrivingHelper::EndAll() {
  ClearTimerTask();
  State().WaitDrivingList.clear();
  State().m_BDManager.plotManager.Stop();
  State().m_BDManager.m_DrivingParam = nullptr;
  State().m_BDManager.IsCanCancel = false;
}

size_t BubbleDrivingHelper::QueueLength() { return State().ParamQueue.size(); }

bool BubbleDrivingHelper::IsPlaying() { return State().m_BDManager.plotManager.IsPlaying(); }

void CBubbleTips::Init(const Handle<SceneObject>& view, const Handle<CommonButton>& bgHandle) {
  m_Obj = view;
  // The parent at this moment becomes the place HideUI returns the bubble to, so Init has to run
  // before the bubble is hung on a card.
  m_Home = view ? view->Parent() : nullptr;
  m_BgHandle = bgHandle;
  if (!m_Obj) return;
  m_Obj->SetActive(false);
  if (const auto rc = m_Obj->GetComponent<ReferenceCollector>()) {
    PveBattleView::BubbleTipsView view;
    view.Bind(*rc);
    m_DialogText = view.DialogText;
    m_DialogTime = view.DialogTime;
    m_Dialog = view.Dialog;
  }
  m_Canvas = m_Obj->GetOrAddComponent<Canvas>();
  if (m_BgHandle) m_BgHandle->OnClick.Set(this, &CBubbleTips::OnClickHideUI);
}

void CBubbleTips::SetInfo(const DRDungeonplottext& line, const DrivingRequest& request) {
  if (!m_Obj) return;
  m_Obj->SetActive(true);
  if (m_BgHandle) m_BgHandle->Object().SetActive(true);
  m_DrivingParam = request;
  m_Canvas->SetOverrideSorting(true);
  m_Canvas->SetSortingOrder(kSortingOrder);
  if (m_DialogText) m_DialogText->SetText(LocalizedString(line.DungeonTalkText).Val());
  SetPosByEntityType(request, line.DungeonTalkType);
  // A line without a frame name keeps the picture set by an earlier line.
  if (m_Dialog && !line.DungeonTalkFrame.empty()) {
    Utility::SetSprite(m_Dialog, AssetUtility::GetANewUiAsset(line.DungeonTalkFrame));
  }
}

void CBubbleTips::SetInfo(const std::string& text) {
  if (!m_Obj) return;
  m_Obj->SetActive(true);
  if (m_DialogText) m_DialogText->SetText(text);
}

void CBubbleTips::StandBelow(const Handle<SceneObject>& target) {
  if (!m_Obj || !m_Home || !target) return;
  // The bubble may still hang on a card from an earlier line, so parent, scale and rotation are
  // reset before anything is measured.
  m_Obj->SetParent(m_Home, false);
  m_Obj->SetLocalScale(1);
  m_Obj->SetLocalRotation(Quaternion(1, 0, 0, 0));
  const auto bubble = m_Obj->GetComponent<RectTransform>();
  const auto under = target->GetComponent<RectTransform>();
  const auto home = m_Home->GetComponent<RectTransform>();
  if (!bubble || !under || !home) return;
  // The target's corners, in the frame of the bubble's own position, whichever way the screen counts.
  const Rect seen = under->ScreenRect();
  const Vector2 shift = bubble->LocalRect().Center();
  const Vector2 one = Utility::UI::ScreenP2AnchoredPosition(bubble, seen.Min()) + shift;
  const Vector2 other = Utility::UI::ScreenP2AnchoredPosition(bubble, seen.Max()) + shift;
  const Rect box = bubble->LocalRect();
  // The lower of the two corners is the target's bottom edge, and box.Max().y is how far the
  // bubble reaches above its own position. With the edge at 100 and a reach of 40, y becomes 100 -
  // 12 - 40 = 48, which puts the bubble's top at 88.
  Vector2 centre((one.x + other.x) * 0.5f, std::min(one.y, other.y) - kGapBelow - box.Max().y);
  // Then back inside the screen, the bottom first: a short screen lets it overlap the target rather than leave.
  const Rect screen = home->LocalRect();
  // The limits below are in the home's local frame while centre is an anchored position. The local
  // position the bubble would get is worked out here, and the corrections are then added to centre
  // as differences.
  const Vector2 at = Vector2(m_Obj->LocalPosition()) + centre - bubble->AnchoredPosition();
  // For a screen from -375 to 375 and a bubble reaching 200 to either side, x may run from -159 to
  // 159. A bubble too wide for the margins makes left greater than right, and it is then centred
  // between them.
  const float right = screen.Max().x - kScreenMargin - box.Max().x, left = screen.Min().x + kScreenMargin - box.Min().x;
  centre.x += (left <= right ? Clamp(at.x, left, right) : (left + right) * 0.5f) - at.x;
  centre.y += std::max(at.y, screen.Min().y + kScreenMargin - box.Min().y) - at.y;
  bubble->SetAnchoredPosition(centre);
}

void CBubbleTips::SetPos(BubbleType type) {
  if (!m_Obj || type == BubbleType::None) return;
  m_Obj->SetLocalPosition(OffsetOf(type));
  m_Obj->SetLocalRotation(Quaternion(1, 0, 0, 0));
}

void CBubbleTips::Hang(const Handle<SceneObject>& parent, BubbleType type) {
  m_Obj->SetParent(parent, false);
  m_Obj->SetLocalScale(1);
  SetPos(type);
}

// When the speaker is missing or inactive, neither branch applies and the bubble stays where it
// is, under its present parent.
void CBubbleTips::SetPosByEntityType(const DrivingRequest& request, int entityType) {
  if (!request || !m_Obj) return;
  if (entityType == kCardSpeaks && request->obj && request->obj->ActiveInHierarchy()) {
    const bool boss = pve::EntityHelper::GetMonsterType(request->entityTableId) == pve::MonsterType::Boss;
    // Hung at its offset, a boss's bubble lies over the figures at the foot of its card, which the fight is about.
    if (boss && request->card && request->card->ActiveInHierarchy()) return StandBelow(request->card);
    Hang(request->obj, boss ? BubbleType::Boss : BubbleType::Monster);
  } else if (entityType == kHeroSpeaks && request->heroObj && request->heroObj->ActiveInHierarchy()) {
    Hang(request->heroObj, BubbleType::Hero);
  }
}

void CBubbleTips::HideUI() {
  try {
    if (m_BgHandle) m_BgHandle->Object().SetActive(false);
    if (!m_Obj) return;
    m_Obj->SetActive(false);
    // Back where it belongs, so that it neither dies with a card nor hangs under nothing.
    if (m_Home) m_Obj->SetParent(m_Home, false);
  } catch (const std::exception& error) {
    Log::Error("BubbleDriving HideUI is Error --- {0}", error.what());
  }
}

// Takes the present line off the screen without touching the scene: the timer runs on, and a
// following line shows the bubble again.
void CBubbleTips::OnClickHideUI() {
  if (BubbleDrivingHelper::IsCanCancelPlot()) HideUI();
}

}  // namespace velmora
