#pragma once

#include <vector>

#include "base/Ref.h"
#include "base/Scope.h"
#include "city/harbour/HarbourEvents.h"
#include "models/city/BuildingEntryEvents.h"
#include "models/city/BuildingID.h"
#include "panels/HudEvents.h"

namespace velmora {

class BuildingEntryBase;
class SceneObject;

// Makes an entry for each row of Citybasics when the city loads, and keeps them until it is destroyed.
class BuildingEntryMgr : public Trackable {
 public:
  using EAShowBuildingEntry = velmora::EAShowBuildingEntry;
  using EAGuideTouchBuildingEntry = velmora::EAGuideTouchBuildingEntry;
  using EAHideGuideTouchBuildingEntry = velmora::EAHideGuideTouchBuildingEntry;
  using EARefreshBuildingEntryState = velmora::EARefreshBuildingEntryState;

  static constexpr std::string_view EffCityHudAni = "EFF_CityHudAni";
  static constexpr std::string_view EffGuideTouch = "EFF_zhiyin";

  // Makes a new manager the current one, and starts loading its views.
  static void StartNew();
  // Without a city there is no entry, and nothing is unlocked.
  static Ref<BuildingEntryBase> FindEntry(BuildingID id);
  static bool CheckBuildingUnlock(BuildingID id);
  static void ShowUnlockErrorMessage(BuildingID id);

  BuildingEntryMgr();

  void LoadRes();
  bool IsLoadResComplete() const;
  // Plays the unlock effect.
  static void ShowBuildingEntry(BuildingID id);
  // Points a finger at the building until any building is tapped.
  void GuideTouch(BuildingID id);
  void HideGuideTouch();
  void SetVisible(bool visible);
  void Destroy();

 private:
  void AddEventListener();
  void InitEntryValueObject();
  void OnInit(const Handle<SceneObject>& root);
  void ResLoadedCallBack();
  void RefreshBuildingEntryState();

  std::vector<Ref<BuildingEntryBase>> m_Entries;
  Handle<SceneObject> m_Root;
  Handle<SceneObject> m_GuideTouch;
  Handle<SceneObject> m_CityHudAni;
  Scope m_WhilePointing;
  Scope m_WhileAlive;
};

}  // namespace velmora
