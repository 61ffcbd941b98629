/*
 * Shows a buoy with a dial and a distance while the city is out of view at sea. Screen events
 * drive it: one hides it, the other has PointHome show it and work out its readings from the
 * camera's present place. Entering a scene sets only its visibility.
 */
#include "city/hud/CastleBuoy.h"

#include <cmath>

#include "core/services/localization/Localize.h"
#include "core/world/events/SceneEvents.h"
#include "core/world/scene/SceneManager.h"
#include "core/world/scene/World.h"
#include "data/TableConst.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "models/ModelManager.h"
#include "models/city/UserCity.h"
#include "ui/helpers/NumberFormatUtils.h"
#include "views/city/SLGMain.h"

namespace velmora {

CastleBuoy::CastleBuoy(const SLGMainView& view)
    : m_Buoy(view.CastleBuoy.Object()),
      m_Dial(view.CastleBuoyDial.Object()),
      m_Distance(view.DistanceNauticalMileText) {
  m_Buoy->SetActive(false);
  m_Buoy->GetComponent<Button>()->OnClick.Add(this, &CastleBuoy::GoHome);
}

void CastleBuoy::Subscribe(Scope& whileOpen) {
  whileOpen.Subscribe<EAObjEnterScreen>(this, [this] { m_Buoy->SetActive(false); });
  whileOpen.Subscribe<EAObjOffScreen>(this, &CastleBuoy::PointHome);
}

void CastleBuoy::OnEnterScene(GameSceneType sceneType) {
  // The scene is tested first, so the world's camera is asked only in the world scene.
  m_Buoy->SetActive(sceneType == GameSceneType::World &&
                    !SceneManager::World().Camera().IsLookObjectInScreen(ModelManager::Get<UserCity>().ObjId()));
}

float CastleBuoy::GetNauticalMiles(Vector2Int from, Vector2Int to) {
  return glm::length(Vector2(to - from)) * GetFloatConst(TableConst::MilesPerCell);
}

void CastleBuoy::PointHome() {
  const auto& city = ModelManager::Get<UserCity>();
  const WorldCamera& camera = SceneManager::World().Camera();
  const Vector2 toCity = Vector2(city.WorldPos.x, city.WorldPos.z) - camera.LookAtPos();
  m_Buoy->SetActive(true);
  // With x before y, atan2 measures from the y axis: a city at (0, 5) from the camera gives 0, one
  // at (5, 0) gives 90, negated to -90 for the dial.
  m_Dial->SetLocalEulerAngles({0, 0, -glm::degrees(std::atan2(toCity.x, toCity.y))});
  const float miles = GetNauticalMiles(city.Pos, camera.LookAtCell());
  m_Distance->SetText(Localize("DistanceNauticalMile", NumberFormatUtils::FormatNum(miles)));
}

void CastleBuoy::GoHome() {
  WorldCamera& camera = SceneManager::World().Camera();
  camera.SetLookAtPos(ModelManager::Get<UserCity>().WorldPos, false);
  // Otherwise the rest of a drag could carry the view off the city again.
  camera.StopDragInertia();
}

}  // namespace velmora
