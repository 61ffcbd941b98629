/*
 * Puts a test inside the world scene, with a HUD canvas, and lets it add objects to the sea. The
 * canvas and its camera are handed to the scene before the world is entered, and one second then
 * passes. The Add methods write to the world model and not to the views, and each id but a fleet's
 * is that of its cell.
 */
#include "core/support/SeaFixture.h"

#include "core/framework/CLientCoreModelManager.h"
#include "core/framework/ClientCoreTimeHelper.h"
#include "core/world/scene/SceneManager.h"
#include "core/world/scene/World.h"
#include "core/world/view/WorldObjectViewMgr.h"
#include "data/IdUtil.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"

namespace velmora {

SeaFixture::SeaFixture() {
  BuildHudCanvas();
  SceneManager::EnterWorld({.Pos = kHome});
  Advance(1);
}

void SeaFixture::BuildHudCanvas() {
  const auto camera = SceneObject::Create("UICamera")->AddComponent<Camera>();
  camera->Orthographic = true;
  camera->OrthographicSize = 5;
  camera->CullingMask = Layers::Mask(Layers::kUI);
  camera->Depth = 10;
  camera->ClearsColor = false;

  const auto root = SceneObject::Create("UI");
  SceneManager::World().CanvasScaler = root->AddComponent<CanvasScaler>();
  SceneManager::World().UICamera = camera;
  const auto canvas = root->AddComponent<Canvas>();
  canvas->SetMode(Canvas::Space::Camera);
  canvas->SetWorldCamera(camera);
  Views().HUDRootTrans()->SetParent(root, false);
  // Comes last, so that the HUD root hung under the canvas gets the layer too; the camera's mask
  // holds no other.
  root->SetLayerRecursively(Layers::kUI);
}

Model::World& SeaFixture::Chart() { return *CLientCoreModelManager::Get<Model::World>(); }

WorldObjectViewMgr& SeaFixture::Views() { return SceneManager::World().Objects(); }

int64_t SeaFixture::AddMonster(Vector2Int cell, int tableId) {
  Chart().RefreshMonsters({.AoiId = WorldGrid::PosToCellId(cell), .TableId = tableId});
  return WorldGrid::PosToCellId(cell);
}

int64_t SeaFixture::AddResource(Vector2Int cell, int tableId) {
  Chart().RefreshResources({.AoiId = WorldGrid::PosToCellId(cell), .TableId = tableId});
  return WorldGrid::PosToCellId(cell);
}

int64_t SeaFixture::AddCity(Vector2Int cell, ClientCorePbAoiCity city) {
  city.AoiId = WorldGrid::PosToCellId(cell);
  Chart().RefreshCity(city);
  return city.AoiId;
}

int64_t SeaFixture::AddFleet(Vector2Int from, Vector2Int to, float seconds, ClientCoreAoiArmyObj fleet) {
  fleet.MarchArmyId = IdUtil::GenID(1, EIdType::ItUserMarch, ++m_FleetCount);
  fleet.SrcPos = from;
  fleet.DesPos = to;
  // Widened to double before the multiplication, since a float keeps about seven digits and would
  // blur the ticks.
  fleet.EndTime = ClientCoreTimeHelper::ClientTicks() + std::llround(double{seconds} * kTicksPerSecond);
  // The count has already grown, so the first fleet gets 2, the sixth 7 and the seventh 1.
  fleet.ArtID = 1 + m_FleetCount % 7;
  if (fleet.State == ClientCoreEAoiArmyState::AasInvalid) fleet.State = ClientCoreEAoiArmyState::AasMarch;
  Chart().AddArmy(fleet, false);
  return fleet.MarchArmyId;
}

}  // namespace velmora
