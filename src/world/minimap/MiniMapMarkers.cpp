// The pieces that the mini-map draws on its picture.
#include <cmath>
#include <map>
#include <utility>

#include "base/AppStatic.h"
#include "base/Numeric.h"
#include "core/framework/AssetUtility.h"
#include "core/services/objects/SpriteUtility.h"
#include "core/widgets/CommonButton.h"
#include "core/world/grid/Navigator.h"
#include "core/world/grid/WorldGrid.h"
#include "core/world/scene/SceneManager.h"
#include "core/world/scene/World.h"
#include "core/world/scene/WorldCamera.h"
#include "core/world/view/ArmyView.h"
#include "data/TableMgr.h"
#include "data/rows/DRKingcity.h"
#include "data/rows/DRNpccity.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ErrorCodeManager.h"
#include "models/ModelManager.h"
#include "models/world/CruiseLiner.h"
#include "ui/UIExtension.h"
#include "world/minimap/MiniMapFormController.h"

namespace velmora {
namespace {

using Self = MiniMapFormController;
// Arrows keep this far off a route's start and end signs, and are this far apart.
constexpr float kRouteTrim = 15;
// RouteArrows and LinerArrows cut this to a whole number and divide by it, so it must stay at 1 or
// more, and a fraction in it has no effect on the count.
constexpr float kArrowSpacing = 30;

ReferenceCollector& RcOf(const Handle<SceneObject>& object) {
  const auto rc = object->GetOrAddComponent<ReferenceCollector>();
  return *rc;
}

void Place(const Handle<SceneObject>& marker, Vector2 position) {
  marker->GetComponent<RectTransform>()->SetAnchoredPosition(position);
}

Vector2 AsFloats(Vector2Int cell) { return {static_cast<float>(cell.x), static_cast<float>(cell.y)}; }

// Longitude becomes x and latitude y. A city without a row gives nothing, and DrawTradeRoute then
// drops the whole route.
std::optional<Vector2Int> CellOfCity(int cityId) {
  const auto row = TableMgr::GetDataRow<DRNpccity>(cityId);
  if (!row) {
    Log::Warning("The trade route names city {0}, which has no row.", cityId);
    return std::nullopt;
  }
  return Vector2Int{row->Longitude, row->Latitude};
}

// The sea does not change while the game runs, and several goods often share a lane, so each lane's path is searched
// for once. A search that failed, as before the sea has loaded, is tried again next time.
struct SeaPaths {
  std::map<std::pair<int64_t, int64_t>, std::vector<Vector2Int>> Found;
};

// The key is the ordered pair of cell ids, so the way back counts as a lane of its own and is
// searched separately. The path is handed out as a copy, which the caller may keep while the table
// grows.
std::vector<Vector2Int> SeaPath(Vector2Int from, Vector2Int to) {
  const std::pair key{WorldGrid::PosToCellId(from), WorldGrid::PosToCellId(to)};
  auto& found = AppStatic<SeaPaths>().Found;
  if (const auto known = found.find(key); known != found.end()) return known->second;
  float length = 0;
  std::vector<Vector2Int> path;
  if (Navigator::FindPath(from, to, length, &path, false)) found.emplace(key, path);
  return path;
}

}  // namespace

Self::StateButton::StateButton(const Handle<SceneObject>& root, Handle<SceneObject> tip, Delegate<void(bool)> onClick,
                               bool initial)
    : OnClick(std::move(onClick)), Root(root), Tip(std::move(tip)) {
  // This already runs the action, before the constructor returns, so the action can't yet rely on
  // the owner's pointer to this button.
  SetChecked(initial);
  root->GetComponent<CommonButton>()->OnClick.Add(this, [this] {
    // A disabled switch still takes the tap, but answers with a message and keeps its state.
    if (!enabled_) return ErrorCodeManager::ShowLocalizedMessage("WorldInteractionText37");
    SetChecked(!checked_);
  });
}

// The state is stored before the action runs, so an action that asks Checked() gets the new value.
// Enabled() is not consulted here: only a tap is refused, and code can still switch a disabled
// layer.
void Self::StateButton::SetChecked(bool value) {
  checked_ = value;
  Tip->SetActive(!value);
  OnClick(value);
}

void Self::StateButton::SetEnabled(bool value) {
  enabled_ = value;
  // Only the look changes here; the refusal is in the tap's handler. Either object may lack an
  // image and is then passed over.
  for (const auto& image : {Root->GetComponent<Image>(), Tip->GetComponent<Image>()}) {
    if (!image) continue;
    value ? Utility::ToNormal(image) : Utility::ToGray(image);
  }
}

Self::NpcCity::NpcCity(const Handle<SceneObject>& root, const std::string& name, Vector2 grid,
                       const TransformPositionCallback& transform, Action onClick, bool isFirstTourCity)
    : Root(root), Grid(grid) {
  MiniMapView::NpcTemplateView view;
  view.Bind(RcOf(root));
  Fleet = view.Fleet.Object();
  Icon = view.Icon;
  // The place is worked out once, from the transform as it is at construction. A later change of
  // the chart's ratio would not move the sign.
  Place(Root, transform(grid));
  Root->SetActive(false);
  Root->GetComponent<CommonButton>()->OnClick.Add(this, std::move(onClick));
  Fleet->SetActive(false);
  view.Label->SetText(name);
  view.DailyTourIcon.Object()->SetActive(isFirstTourCity);
}

void Self::NpcCity::SetIcon(const std::string& name) {
  if (name == iconName) return;
  iconName = name;
  Utility::SetSprite(Icon, AssetUtility::GetANewUiAsset(name));
}

// Placed, named and iconed, but the map does not show them yet.
Self::KingCity::KingCity(const Handle<SceneObject>& root, const DRKingcity& row,
                         const TransformPositionCallback& transform, Delegate<void(Vector2Int)> onClick)
    : Root(root), Grid{row.KingCityPoxx, row.KingCityPoxy} {
  Place(Root, transform(AsFloats(Grid)));
  Root->SetActive(false);
  MiniMapView::KingCityTemplateView view;
  view.Bind(RcOf(root));
  view.Text->SetText(row.KingCityName);
  Utility::SetSprite(view.Icon, AssetUtility::GetANewUiAsset(row.MapIcon));
  // The action is captured by copy because the parameter is gone when the tap comes, while the
  // cell is read from the object itself.
  view.Button->OnClick.Add(this, [this, onClick] { onClick(Grid); });
}

Self::Fleet::Fleet(const Handle<SceneObject>& root, TransformPositionCallback transform,
                   Delegate<void(Vector2Int)> onClick)
    : Root(root), TransformPosition(std::move(transform)), OnClick(std::move(onClick)) {
  Root->SetActive(false);
  // The cell is read when the tap comes, so this one handler serves whatever cell Show set last.
  Root->GetComponent<CommonButton>()->OnClick.Add(this, [this] { OnClick(Location); });
}

// The city is null for a fleet that lies at none. Show turns on the new city's sign but does not
// turn off a former one, so call Hide before moving a fleet from one city to another.
void Self::Fleet::Show(Vector2Int cell, NpcCity* city) {
  Location = cell;
  Place(Root, TransformPosition(AsFloats(cell)));
  Root->SetActive(true);
  city_ = city;
  if (city_) city_->ShowFleet(true);
}

void Self::Fleet::Hide() {
  Root->SetActive(false);
  if (city_) city_->ShowFleet(false);
  // Forgetting the city keeps a second Hide from switching off a sign that this fleet no longer
  // holds.
  city_ = nullptr;
}

// Zoomed in, a fleet lying at a city is only the city's sign.
void Self::Fleet::Zoom(bool zoomed) {
  if (city_) return Root->SetActive(!zoomed);
  // The zoomed picture is twice as large, so half the scale keeps the marker's size on the screen.
  Root->SetLocalScale(zoomed ? 0.5f : 1.0f);
}

Self::ResourceBelt::ResourceBelt(const Handle<SceneObject>& root, int level, float parentWidth, float mapWidth,
                                 float left, float right)
    : Root(root) {
  // Exactly one of the five level pictures is shown for a level from 1 to 5, and none for another
  // level.
  for (int i = 1; i <= 5; ++i) RcOf(root).Get(Format("Level{0}", i))->SetActive(i == level);
  const auto rect = Root->GetComponent<RectTransform>();
  // Anchored to the parent's left edge and stretched over its full height: the size's x is then
  // the real width, and a y of 0 means as tall as the parent.
  rect->SetAnchors({0, 0}, {0, 1});
  rect->SetPivot({0.5f, 0.5f});
  // The pivot is the belt's middle, so the middle is what gets placed. With a map 1000 wide on a
  // parent 500 wide, a belt from 100 to 300 stands at 200 / 1000 * 500 = 100 and is 100 wide.
  rect->SetAnchoredPosition({(left + right) * 0.5f / mapWidth * parentWidth, 0});
  rect->SetSizeDelta({(right - left) / mapWidth * parentWidth, 0});
  Root->SetActive(true);
}

// A length of 100 with both signs loses 15 at each end, which leaves 70 and room for 70 / 30 = 2
// arrows. Each stands in the middle of its 35, at 32.5 and 67.5 from the start. With a length of
// 40 only 10 is left, and there are no arrows.
std::vector<float> Self::RouteArrows(float length, bool isOrigin, bool isDestination) {
  float start = 0;
  if (isOrigin) {
    // The trim takes no more than there is, so a segment shorter than the trim shrinks to 0 and
    // never below.
    start = std::min(length, kRouteTrim);
    length -= start;
  }
  if (isDestination) length -= std::min(length, kRouteTrim);
  const int count = static_cast<int>(length) / static_cast<int>(kArrowSpacing);
  std::vector<float> at;
  // With a count of 0 the loop does not run, so the division by the count is never reached.
  for (int i = 0; i < count; ++i)
    at.push_back(start + length / static_cast<float>(count) * (static_cast<float>(i) + 0.5f));
  return at;
}

// The arrows along a leg of the chart, each pointing the leg's way.
void AddArrows(std::vector<Self::Mark>& arrows, Vector2 from, Vector2 to, const std::vector<float>& distances) {
  const float length = glm::length(to - from);
  // Two equal points have no direction, and dividing by their distance would give an unusable one,
  // so such a leg gets no arrows.
  if (length <= 0) return;
  const Vector2 direction = (to - from) / length;
  for (const float at : distances) arrows.push_back({from + direction * at, direction});
}

std::optional<Self::TradeRoute> Self::DrawTradeRoute(int originCity, int destinationCity, int benefit) const {
  // Both cities are looked up before either is tested, so two missing rows are both logged.
  const auto origin = CellOfCity(originCity);
  const auto destination = CellOfCity(destinationCity);
  if (!origin || !destination) return std::nullopt;
  TradeRoute route{.Origin = TransformPosition(AsFloats(*origin)),
                   .Destination = TransformPosition(AsFloats(*destination)),
                   .Benefit = benefit};
  const std::vector<Vector2Int> path = SeaPath(*origin, *destination);
  // Written as i + 1 < size because the size is unsigned: size - 1 would wrap round for an empty
  // path, which is what a failed search may leave.
  for (size_t i = 0; i + 1 < path.size(); ++i) {
    const Vector2 from = TransformPosition(AsFloats(path[i]));
    const Vector2 to = TransformPosition(AsFloats(path[i + 1]));
    // Only the first and the last leg are trimmed for the signs. A path of two cells has a single
    // leg, which is both and is trimmed at each end.
    AddArrows(route.Arrows, from, to, RouteArrows(glm::length(to - from), i == 0, i + 2 == path.size()));
  }
  return route;
}

// Every segment of a liner's voyage has an arrow at least.
std::vector<Self::Mark> Self::LinerArrows(const std::vector<Vector2>& course) {
  std::vector<Mark> arrows;
  for (size_t i = 0; i + 1 < course.size(); ++i) {
    const float length = glm::length(course[i + 1] - course[i]);
    // A leg of 20 would get 20 / 30 = 0 arrows and is raised to 1, at 10. A leg of 100 gets 3, at
    // about 16.7, 50 and 83.3. Nothing is trimmed, unlike on a trade route.
    const int count = std::max(static_cast<int>(length) / static_cast<int>(kArrowSpacing), 1);
    std::vector<float> at;
    for (int n = 0; n < count; ++n) at.push_back(length / static_cast<float>(count) * (static_cast<float>(n) + 0.5f));
    AddArrows(arrows, course[i], course[i + 1], at);
  }
  return arrows;
}

void Self::PlaceMark(const Handle<SceneObject>& marker, const Mark& mark) {
  Place(marker, mark.At);
  // The angle is measured from the right, but the picture points up, hence the 90 less: up (0, 1)
  // gives 90 - 90 = 0, and right (1, 0) gives -90.
  marker->SetLocalEulerAngles({0, 0, glm::degrees(std::atan2(mark.Direction.y, mark.Direction.x)) - 90});
}

void Self::PlaceLinerShip(const Handle<SceneObject>& ship, const CruiseLiner& liner) const {
  // Without a view the ship's sign is left where it is.
  if (!ship || !liner.View) return;
  // The position is first turned into a cell, so the sign moves by whole cells.
  Place(ship, TransformPosition(AsFloats(WorldGrid::WorldToGrid(liner.View->GetPosInWorld()))));
  ship->SetLocalScale(m_ZoomInMode ? 0.5f : 1.0f);
}

}  // namespace velmora
