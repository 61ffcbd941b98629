/*
 * Lets the player drag a marker over the world to choose the cell for the city. The marker lives
 * in UI space, and the chosen cell is derived from it: its screen point is cast into the world,
 * and the cell hit becomes the destination, which moves and colours the placeholder. Only at
 * opening does it go the other way, from the given cell to the marker. Dragging near the screen's
 * edge also slides the world's camera. Confirm passes the cell on to the confirmation form.
 */
#include "world/movecity/MoveCityFormController.h"

#include <algorithm>

#include "base/Log.h"
#include "core/services/objects/NameIds.h"
#include "core/services/objects/PrefabPool.h"
#include "core/widgets/ComponentHandlers.h"
#include "core/world/grid/WorldGrid.h"
#include "core/world/scene/SceneManager.h"
#include "core/world/scene/World.h"
#include "core/world/scenery/DisplayObject.h"
#include "data/TableMgr.h"
#include "data/rows/DRResearchgroup.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/Text.h"
#include "models/ModelManager.h"
#include "models/research/CollegeTech.h"
#include "ui/UIExtension.h"
#include "ui/helpers/StringHelper.h"
#include "ui/ids/world/Movecity.h"

namespace velmora {

// The screen's x slides the world's x, and its y slides the world's z. The edges are tested
// separately, so a corner combines two: left and bottom give (-1, 0, -1), which is not normalised.
// Between the limits the result is zero.
Vector3 MoveCityFormController::SlideDirection(Vector2 viewport) {
  Vector3 direction{};
  if (viewport.x < kSlideLeft) direction += Vector3(-1, 0, 0);
  if (viewport.x > kSlideRight) direction += Vector3(1, 0, 0);
  if (viewport.y < kSlideBack) direction += Vector3(0, 0, -1);
  if (viewport.y > kSlideForward) direction += Vector3(0, 0, 1);
  return direction;
}

void MoveCityFormController::OnInit(const UserData& userData, UIForm& form) {
  UGuiFormController::OnInit(userData, form);
  m_View.Bind(RC());
  m_View.BG->OnClick.Add(this, &Self::Close);
  const auto dragHandler = m_View.DragArea->GetOrAddComponent<ComponentDragHandler>();
  dragHandler->OnDragHandler.Add(this, &Self::OnDrag);
  m_View.Confirm->OnClick.Add(this, &Self::Confirm);
}

void MoveCityFormController::OnOpen(const UserData& userData) {
  UGuiFormController::OnOpen(userData);
  const auto destination = OpenedWith<Parameters>(userData);
  if (!destination) return Close();
  destination_ = *destination;
  // The cell must be brought inside the map first, since the marker and the placeholder are both
  // placed from it.
  AdjustDestination();
  AdjustDragArea();
  for (auto& placeholder : placeholders_)
    placeholder = DisplayObject::Create("PlaceHolder", "WorldMap/WorldMapCellMark", 1.0f, 1.0f, true);
  AdjustPlaceholders();

  const auto group = TableMgr::GetDataRow<DRResearchgroup>(ModelManager::Get<CollegeTech>().CurResearchGroup);
  const std::string model = group ? group->SlgPlayerCityModel : std::string();
  PrefabPool::NewInstance(Format("Prefabs/World/{0}", model), {this, &Self::OnLoadCityComplete}, city_model_);
}

void MoveCityFormController::OnClose(const UserData& userData) {
  for (auto& placeholder : placeholders_) DisplayObject::Release(placeholder);
  // There may be no model yet when the form closes, for example when it was opened without a cell.
  if (city_model_) PrefabPool::FreeInstance(city_model_);
  UGuiFormController::OnClose(userData);
}

// Checked every frame and not only on a drag, because the cell under a resting marker changes when
// the world's camera moves.
void MoveCityFormController::OnUpdate(float, float) { CalcPlaceholders(); }

void MoveCityFormController::AdjustDestination() {
  // Cells run from 0 to the size less 1, so a cell beyond an edge becomes the nearest one on it.
  destination_.x = std::clamp(destination_.x, 0, WorldGrid::GridSize.x - 1);
  destination_.y = std::clamp(destination_.y, 0, WorldGrid::GridSize.y - 1);
  Log::Warning("Destination inited to ({0}, {1})", destination_.x, destination_.y);
}

void MoveCityFormController::AdjustDragArea() {
  const Vector3 onUi = World2UI(WorldGrid::GridToWorld(destination_));
  const SceneObject* parent = m_View.DragArea->ParentPointer();
  // The point is turned into the parent's space, as the local position needs; without a parent the
  // two are the same. The depth is set to 0 to keep the marker flat on its layer.
  m_View.DragArea->SetLocalPosition({Vector2(parent ? parent->InverseTransformPoint(onUi) : onUi), 0});
}

void MoveCityFormController::AdjustPlaceholders() {
  m_View.Location->SetText(StringHelper::FormatLongitudeLatitude(destination_));
  if (placeholders_[0]) AdjustPlaceholder(*placeholders_[0], destination_);
}

void MoveCityFormController::AdjustPlaceholder(DisplayObject& placeholder, Vector2Int cell) {
  placeholder.SetPosition(WorldGrid::GridToWorld(cell));
  // The range is tested first, so CanMoveCity is asked only about cells that pass it.
  const bool free = WorldGrid::CheckGridPos(cell) && SceneManager::World().CanMoveCity(cell);
  placeholder.SetColor(ShaderPropId::Color, free ? kFreeColor : kBlockedColor);
}

void MoveCityFormController::CalcPlaceholders() {
  const Vector2Int cell = SceneManager::World().RaycastGrid(MarkerScreenPoint());
  // An unchanged cell ends here, which spares the text and the test of the cell on most frames. It
  // also means that the colour is renewed only when the cell changes.
  if (cell == destination_) return;
  destination_ = cell;
  Log::Warning("Destination moved to ({0}, {1})", destination_.x, destination_.y);
  AdjustPlaceholders();
}

// The pointer's step is in pixels; it is taken through the UI camera, so the marker stays under the finger.
void MoveCityFormController::OnDrag(const PointerEventData& event) {
  const auto& uiCamera = SceneManager::World().UICamera;
  if (uiCamera) {
    const Vector3 screen = uiCamera->WorldToScreenPoint(m_View.DragArea->Position());
    // The marker's own screen depth goes back in with the moved point, so that it returns to the
    // plane it came from.
    const Vector3 moved = uiCamera->ScreenToWorldPoint({Vector2(screen) + event.Delta, screen.z});
    const SceneObject* parent = m_View.DragArea->ParentPointer();
    m_View.DragArea->SetLocalPosition({Vector2(parent ? parent->InverseTransformPoint(moved) : moved), 0});
  }
  // The camera slides first, so that the cell and the model are then taken from the view as it is
  // after the slide.
  MoveWorldCamera();
  CalcPlaceholders();
  AdjustCityModel();
}

void MoveCityFormController::MoveWorldCamera() {
  const auto& uiCamera = SceneManager::World().UICamera;
  if (!uiCamera) return;
  const Vector3 viewport = uiCamera->WorldToViewportPoint(m_View.DragArea->Position());
  Log::Warning("Viewport position moved to ({0}, {1}, {2})", viewport.x, viewport.y, viewport.z);
  const Vector3 direction = SlideDirection(Vector2(viewport));
  // Away from the edges the direction is zero, and the camera is left alone.
  if (direction != Vector3{}) SceneManager::World().Camera().Slide(direction);
}

void MoveCityFormController::AdjustCityModel() {
  // The model stands at the very point hit and follows the marker smoothly, while the placeholder
  // jumps from cell to cell.
  if (city_model_) city_model_->SetPosition(SceneManager::World().Raycast(MarkerScreenPoint()));
}

void MoveCityFormController::Confirm() {
  // The cell is tested again at the tap, since the colour may date from when the marker reached
  // it. On a blocked cell nothing happens and the form stays open.
  if (!WorldGrid::CheckGridPos(destination_) || !SceneManager::World().CanMoveCity(destination_)) return;
  UIExtension::OpenUIForm(UIFormId::MoveCityConfirm, destination_);
  Close();
}

Vector2 MoveCityFormController::MarkerScreenPoint() const {
  const auto& uiCamera = SceneManager::World().UICamera;
  if (!uiCamera) return {};
  return Vector2(uiCamera->WorldToScreenPoint(m_View.DragArea->Position()));
}

Vector3 MoveCityFormController::World2UI(const Vector3& worldPoint) const {
  World& world = SceneManager::World();
  // Both cameras are needed: the world's turns the point into a screen point, and the UI's turns
  // that into a point of the UI. If either is absent the result is the origin.
  if (!world.Camera().Cam() || !world.UICamera) return {};
  return world.UICamera->ScreenToWorldPoint(world.Camera().Cam()->WorldToScreenPoint(worldPoint));
}

}  // namespace velmora
