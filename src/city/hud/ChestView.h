#pragma once

#include "base/Ref.h"
#include "base/Trackable.h"
#include "views/city/SLGMain.h"

namespace velmora {

class Scope;

// The chest of the online reward on the main screen: its count-down, multiplier, lock and badge.
class ChestView : public Trackable {
 public:
  explicit ChestView(const SLGMainView& view);

  // Keeps it current until the scope ends.
  void AddEvent(Scope& whileOpen);
  void ShowLock(bool isLock);

 private:
  void RefreshLock();
  void ResfreshTime();
  void RestartTimer();
  // When the count-down has run out.
  void RefreshShow();
  void SwitchScene();
  void MoorToHarbour();
  static void OpenOnlineRewardPanel();

  Handle<SceneObject> m_GO;
  SLGMainView::TreasureChestView m_Keys;  // a copy of the chest's, bound
  Handle<CommonTimer> m_Timer;
  bool m_isLock = false;
};

}  // namespace velmora
