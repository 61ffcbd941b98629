#pragma once

#include "base/Ref.h"
#include "base/Scope.h"
#include "city/harbour/HarbourEvents.h"
#include "core/world/events/WorldEvents.h"
#include "models/city/BuildingID.h"

namespace velmora {

class BuildingEntryGameObject;
enum class FormId : int32_t;
struct DRCitybasics;

enum class BuildingType { BuilingType_SLG = 1, BuilingType_Pve, BuilingType_Activity };
enum class BuildingState { Building_Locked, Building_Idel, Building_Work, Building_Sleep };
enum class ActivityBuildingState { Building_Locked, Building_Work, Builing_ActivityFinish };

// One place in the harbour that can be tapped. It works out its state from the models whenever it is asked.
class BuildingEntryBase : public Trackable {
 public:
  using EAShowNameTips = velmora::EAShowNameTips;
  using EAHideNameTips = velmora::EAHideNameTips;

  explicit BuildingEntryBase(const DRCitybasics& config);

  void Destory();
  virtual bool CheckUnlock() const;
  virtual BuildingState GetBuildingState() const;
  bool IsLocked() const { return GetBuildingState() == BuildingState::Building_Locked; }
  // No building of the harbour runs an activity of its own yet.
  virtual ActivityBuildingState GetActivityState() const { return ActivityBuildingState::Building_Locked; }
  void OnEntryClick();
  // The names show while the harbour is dragged.
  void ShowName();
  void HideName();
  // Shows the state, once there is a view.
  void ChangeState();
  // Names the research that opens the building.
  void ShowUnlockErrorMessage() const;
  BuildingEntryGameObject& GetObj() const { return *m_View; }
  // A point on the edge is outside.
  bool Contains(const Vector3& worldPoint) const;

  const int ID;
  const DRCitybasics& m_Config;
  // The view's content, in canvas units.
  Vector2 m_Content{220, 182};
  // Of the unlock effect.
  float m_ShowUpScale = 1;

 protected:
  // Asked only of an unlocked building.
  virtual bool IsWorking() const { return false; }
  // The tap.
  virtual void Enter() = 0;
  // A locked building says what unlocks it instead.
  void OpenWhenUnlocked(FormId form) const;

  template <class Event>
  void RefreshOn() {
    m_WhileAlive.Subscribe<Event>(this, &BuildingEntryBase::ChangeState);
  }

 private:
  void OnEvtClick(const WorldEvents::EASLGMainClick& click);

  Ref<BuildingEntryGameObject> m_View;
  Scope m_WhileAlive;
};

}  // namespace velmora
