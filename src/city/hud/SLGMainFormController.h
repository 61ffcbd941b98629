#pragma once

#include <memory>

#include "core/world/events/SceneEvents.h"
#include "engine/motion/Tween.h"
#include "models/player/UserInfo.h"
#include "panels/HudEvents.h"
#include "panels/SystemLock.h"
#include "ui/Guide.h"
#include "ui/UIFormController.h"
#include "views/city/SLGMain.h"

namespace velmora {

class AutoPopupUIMgr;
class CanvasGroup;
class CastleBuoy;
class ChestView;
class CurrencyComponent;
class GiftManager;
class GuideMgr;
class HudStatus;
class HudTutorial;
class QueueMgr;
class SLGChapterTaskManager;
class SLGInvestigationManager;
class Text;

// The main screen. It stays open over the harbour, the sea and foreign ports, switches between them, and hands them the
// touches that none of its controls takes. Its parts are described in docs/city.md.
class SLGMainFormController : public UGuiFormController, public IGuideBase, public IShieldSimpleBlur {
 public:
  using EAShowSlgMain = velmora::EAShowSlgMain;
  using EAHideSlgMain = velmora::EAHideSlgMain;
  using EAOutCity = velmora::EAOutCity;
  using EAResetLastEffectiveOperation = velmora::EAResetLastEffectiveOperation;

  static bool IsMatch(ESystemLockType entrance, bool show) { return SystemLock::IsMatch(entrance, show); }
  // Opens the dungeon of the next tutorial group.
  static void EngtryGuidePve();

  void OnInit(const UserData& userData, UIForm& form) override;
  void OnRelease() override;
  void OnOpen(const UserData& userData) override;
  void OnClose(const UserData& userData) override;
  void OnBack(const UserData& userData) override;
  void OnUpdate(float elapseSeconds, float realElapseSeconds) override;
  // The back key never closes the main screen.
  void OnEscape() override {}

  Handle<GuideNodeMgr> GetGuideNodeMgr() override;
  void OnGuideEnter(const std::string& evt) override;
  void OnGuideTouch(const std::string& evt) override;

  void OnSwitchScene();
  void OnEnterCity(GameSceneType sceneType);
  // Fades the controls that are in the way while the camera flies over the sea.
  void SetQuicklyMoveUI(bool show);
  void SetTopInteractable(bool interactable);
  void SetLeftColumnVisibility(bool visible) { Show(m_View.Left.Object(), visible); }
  void SetRightColumnVisibility(bool visible) { Show(m_View.Right.Object(), visible); }
  void SetTaskBarVisibility(bool visible);

  // The admiral's new levels wait for their turn among the pop-ups.
  bool IsNeedShowLevelUp() const { return m_ShowLevelUp; }
  void ShowLevelUp();

  // When the player last did something on the main screen, in client ticks.
  int64_t LastEffectiveOperation() const { return m_LastEffectiveOperation; }

 private:
  using Self = SLGMainFormController;

  void CreateWidgets();
  void ForwardTouches();
  void RegisterEntrances();
  void SubscribeSceneEvents();
  void SubscribeTutorialEvents();
  static void Show(const Handle<SceneObject>& element, bool visible);
  void SetCollapsed(bool collapsed);
  bool IsLatestForm() const;
  void HandleUIForGuide();
  void OnEnterWorldWithPos(const EAEnterWorldWithPos& event);
  void OnTriggerUIClick(const WorldEvents::EATriggerUIClickEvent& event);
  void OnGameInitFinish();
  void OnRequestGuide(const WorldEvents::EARequestGuideEvent& event);
  void OnLevelUp(const UserInfo::EALevelUp& event);
  void ResetLastEffectiveOperation();
  // At sea the right column folds behind its tab and stays folded until the tab is tapped again; the harbour always
  // shows it.
  void ToggleRightColumn();
  void ShowRightColumnFold();
  bool RightColumnHasBadge() const;

  GameSceneType m_SceneType = GameSceneType::None;
  Handle<CanvasGroup> m_FadeUIGroup;
  Ref<HudStatus> m_Status;
  Ref<HudTutorial> m_Tutorial;
  Ref<CastleBuoy> m_CastleBuoy;
  Ref<QueueMgr> m_QueueMgr;
  Ref<CurrencyComponent> m_Currency;
  Ref<ChestView> m_Chest;
  Ref<GuideMgr> m_GuideMgr;
  Ref<GuideNodeMgr> m_GuideNodeMgr;
  Ref<SLGChapterTaskManager> m_ChapterTask;
  Ref<GiftManager> m_GiftManager;
  Ref<SLGInvestigationManager> m_Investigation;
  Ref<AutoPopupUIMgr> m_AutoPopup;
  Tween m_QuickMoveFade;
  Tween m_BodyFade;
  int64_t m_LastEffectiveOperation = 0;
  int m_AddLv = 0;
  bool m_ShowLevelUp = false;
  bool m_RightFolded = false;
  SLGMainView m_View;  // the elements of its template, bound once
};

}  // namespace velmora
