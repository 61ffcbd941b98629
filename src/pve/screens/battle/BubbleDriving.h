#pragma once

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "base/Delegate.h"
#include "base/Enum.h"
#include "engine/scene/SceneObject.h"

namespace velmora {

class Canvas;
class CommonButton;
class Image;
class Text;
struct DRDungeonplotdrive;
struct DRDungeonplottext;

namespace pve {
class Pve;
}

// The short scenes that play when a card comes onto the board or leaves it: a speech bubble over the speaker, one
// line after another. Which card speaks, when and how often is data; one scene plays at a time.

VELMORA_ENUM(ConditionState, None, Appear, Disappear);
VELMORA_ENUM(BubbleType, None, Hero, Quorvel, Boss, Monster);

class CBubbleTips;

// One request to play a scene.
struct DrivingParam {
  Handle<pve::Pve> pve;
  int entityTableId = 0;
  // Filled when the scene is chosen.
  int drivTableId = 0;
  ConditionState conditionState = ConditionState::None;
  // Where the bubble hangs when the card speaks, and when the hero does.
  Handle<SceneObject> obj;
  Handle<SceneObject> heroObj;
  // The speaking card as a whole, whose figures a boss's bubble keeps clear of.
  Handle<SceneObject> card;
  CBubbleTips* bubbleTip = nullptr;
  // Runs when the scene is over, or dropped.
  Action action;
};

using DrivingRequest = std::shared_ptr<DrivingParam>;

// The battle screen's one speech bubble.
class CBubbleTips : public Trackable {
 public:
  static constexpr int kSortingOrder = 5280;

  void Init(const Handle<SceneObject>& view, const Handle<CommonButton>& bgHandle);
  // A line of a scene.
  void SetInfo(const DRDungeonplottext& line, const DrivingRequest& request);
  // A fixed text, where the bubble is.
  void SetInfo(const std::string& text);
  // Stands the bubble under the object, inside the screen, so that it covers neither the object nor what is above it.
  void StandBelow(const Handle<SceneObject>& target);
  void SetPos(BubbleType type);
  void SetPosByEntityType(const DrivingRequest& request, int entityType);
  void SetHangingPoint(const DrivingRequest& request, int entityType) { SetPosByEntityType(request, entityType); }
  // Hides the bubble in its place on the screen.
  void HideUI();
  void OnClickHideUI();
  bool IsShown() const { return m_Obj && m_Obj->ActiveSelf(); }
  const Handle<SceneObject>& Object() const { return m_Obj; }

 private:
  void Hang(const Handle<SceneObject>& parent, BubbleType type);

  Handle<Text> m_DialogText;
  Handle<Text> m_DialogTime;
  Handle<Image> m_Dialog;
  Handle<SceneObject> m_Obj;
  // Where the bubble lives when no card holds it.
  Handle<SceneObject> m_Home;
  Handle<CommonButton> m_BgHandle;
  Handle<Canvas> m_Canvas;
  DrivingRequest m_DrivingParam;
};

class BubbleDrivingHelper {
 public:
  static void TriggerDrivingEntity(const DrivingRequest& param);
  static void HandleDrivingEntity(const DrivingRequest& param);
  // For a request whose scene is chosen already; it does not wait for its turn.
  static void HandleDrivingUI(const DrivingRequest& param);
  // Requests held back while the hero's debut shows.
  static void AddWaitDriving(const DrivingRequest& param);
  static void HandleWaitDriving();
  static void RemoveDrivingByParam(const DrivingRequest& param);
  static bool IsHaveDrivingEntity(const pve::Pve& run, int entityId, ConditionState state);
  static void CancelPlot();
  static bool IsCanCancelPlot();
  static void ClearNoRepeatShowIds();
  // Drops a delayed start and every request in line.
  static void ClearTimerTask();
  // Ends the scene on show as well, with its line timers and the held-back requests.
  static void EndAll();

  // For tests: the requests in line, the first on show.
  static size_t QueueLength();
  static bool IsPlaying();
};

}  // namespace velmora
