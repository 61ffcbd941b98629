#pragma once

#include <deque>
#include <vector>

#include "base/AppStatic.h"
#include "base/Ref.h"
#include "base/Scope.h"
#include "panels/SystemLock.h"

namespace velmora {

class SceneObject;

// The main screen's buttons that open as the player advances. Each celebrates that once; the server remembers which
// have, by the names of their objects.
class SLGMainUnlockEntranceManager : public Trackable {
 public:
  enum class EEntranceState { Lock, Unlock, WaitUnlock };
  // In place, or flying in from above.
  enum class EUnlockType { Play, Static };
  // Whether a locked entrance is shown.
  enum class LockType { NoDisplay, Display };

  struct Entrance {
    void SetEntranceState(EEntranceState state) const;
    void DoUnlockAni() const;

    ESystemLockType EEntrance{};
    EUnlockType UnlockType = EUnlockType::Static;
    LockType Locking = LockType::Display;
    Handle<SceneObject> Obj;
    Handle<SceneObject> LockImage;
  };

  struct BottomBtnData {
    // In their order on the bar, before the alliance.
    std::vector<Handle<SceneObject>> Uncontrolled;
    Handle<SceneObject> Union;
    Handle<SceneObject> UnionLock;
  };
  struct OutCityData {
    Handle<SceneObject> OutCity;
    Handle<SceneObject> OutCityLock;
  };

  static SLGMainUnlockEntranceManager& Instance() { return AppStatic<SLGMainUnlockEntranceManager>(); }

  void Init(Handle<SceneObject> maskBg, Delegate<bool(ESystemLockType)> isOpen, const BottomBtnData& bottom,
            const OutCityData& outCity);
  // Also ends an unlock that is under way.
  void Destroy();
  bool CheckEntranceState(ESystemLockType entrance) const { return m_Predicate(entrance); }
  // True while an unlock is pending or running.
  bool CheckAndDoUnlock();

 private:
  void CreateBottomBar(const BottomBtnData& data);
  void CreateOutCity(const OutCityData& data);
  void AddEntrance(const Entrance& entrance) { m_EntrancesList.push_back(entrance); }
  void SortBottomBar() const;
  void DoUnlockAni();
  // In place, or flying in from the middle of the screen.
  void DoUnlockAni0();
  void DoUnlockAni1(const Entrance& entrance);
  void FinishUnlock();

  std::vector<Entrance> m_BottomBar;
  // Those that can be locked.
  std::vector<Entrance> m_EntrancesList;
  // The first is being unlocked.
  std::deque<Entrance> m_NeedUnlockBtns;
  Handle<SceneObject> m_MaskBg;
  Delegate<bool(ESystemLockType)> m_Predicate;
  Scope m_WhileRegistered;
};

}  // namespace velmora
