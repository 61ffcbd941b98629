#pragma once

#include <string>

#include "base/Ref.h"
#include "base/Trackable.h"
#include "engine/scene/Math.h"
#include "messages/Forward.h"
#include "views/city/BuildingName.h"

namespace velmora {

class SceneObject;
struct DRBuildingsurface;

// A label that floats over a building, with its level, a mark for its state and a count-down. Its template is
// "BuildingName". The harbour itself uses building entries instead.
class SLGBuildingNameTemplate : public Trackable {
 public:
  enum class SLGCityBuildingStateEnum {
    None,
    InConstruction,
    InUpgrad,
    CanGetSoldier,
    InLock,
    InExtension,
    CanGetResource,
    CanNotGetResource,
    Idle,
    ProduceSoldier,
    ProduceSoldierIdle
  };
  // The scenes in which the label shows.
  enum Visibility { None, City, NPCCity, CityAndNPCCity, UnActive = 100 };

  struct BuildingNameParams {
    int Level = 0;
    Msg::EBuildingType Type{};
    int Id = 0;
    Ptr<const DRBuildingsurface> BuildingConfig = {};
  };

  void Init(Handle<SceneObject> instance, const BuildingNameParams& parameters);
  // A label that has been locked stays locked.
  void SetBuildingState(SLGCityBuildingStateEnum state);
  void SetActive(Visibility config);
  void SetPosition(const Vector3& worldPosition);
  void SetDownTime(int seconds);
  void SetNameText(const std::string& text);
  void SetLevelText(int level);
  void RefreshIcon(const std::string& path);
  // Shows with the next change of state.
  void SetCanUpgrade(bool canUpgrade) { m_IsCanUpGrade = canUpgrade; }
  void OnClick();

  Handle<SceneObject> GO;
  BuildingNameParams MParams;

 private:
  BuildingNameView m_View;  // bound by Init
  SLGCityBuildingStateEnum m_BuildingState = SLGCityBuildingStateEnum::None;
  bool m_IsCanUpGrade = true;
};

}  // namespace velmora
