#pragma once

#include "base/Delegate.h"
#include "base/Scope.h"
#include "messages/Forward.h"
#include "views/buildings/BuildingLevelUpButtonTemplate.h"

namespace velmora {

class CommonTimer;
class SceneObject;

// The upgrade button of a building's form, on the template "BuildingLevelUpButtonTemplate". While an upgrade runs it
// counts down and offers the speed-up. Refresh or redirect it before it is shown.
class BuildingLevelUpButton : public Trackable {
 public:
  // `posIndex` goes to the server; -1 for none. `onUpgradeClick` runs on a tap while no upgrade does.
  BuildingLevelUpButton(const Handle<SceneObject>& target, Msg::EBuildingType type, int posIndex,
                        Action onUpgradeClick);

  void AddEvents();
  void RemoveEvents() { m_Events.End(); }
  void RefreshBtn();
  void RedirectBuildingType(Msg::EBuildingType type, int posIndex);
  // While it is not enabled, a tap runs `forbiddenAction` and nothing else.
  void SetEnabled(bool enabled, Action forbiddenAction);
  bool Upgrading() const;
  bool IsMaxLevel() const;

 private:
  void OnTimerTick();
  void OnClickBtn();
  void SpeedUp();
  void SendImmediatelyUp() const;

  BuildingLevelUpButtonTemplateView m_View;
  Handle<CommonTimer> m_CountDownTimer;
  Msg::EBuildingType m_CurrentBuildingType;
  int m_PosIndex;
  Action m_OnUpgradeClick;
  Action m_ForbiddenAction;
  bool m_Active = true;
  Scope m_Events;
};

}  // namespace velmora
