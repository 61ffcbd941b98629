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
constexpr float kArrowSpacing = 30;

ReferenceCollector& RcOf(const Handle<SceneObject>& object) {
  const auto rc = object->GetOrAddComponent<ReferenceCollector>();
  return *rc;
}

void Place(const Handle<SceneObject>& marker, Vector2 position) {
  marker->GetComponent<RectTransform>()->SetAnchoredPosition(position);
}

Vector2 AsFloats(Vector2Int cell) { return {static_cast<float>(cell.x), static_cast<float>(cell.y)}; }

// An arrow pointing from `from` towards `to`: the picture points up.
Handle<SceneObject> PutArrow(const Handle<SceneObject>& pattern, const Handle<SceneObject>& root, Vector2 at,
                             Vector2 direction) {
  const auto arrow = pattern->Clone(root);
  Place(arrow, at);
  const float degrees = glm::degrees(std::atan2(direction.y, direction.x)) - 90;
  arrow->SetLocalEulerAngles({0, 0, degrees});
  arrow->SetActive(true);
  return arrow;
}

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

Self::StateButton::StateButton(const Handle<SceneObject>& root, Delegate<void(bool)> onClick, bool initial)
    : OnClick(std::move(onClick)), Root(root), Tip(RcOf(root).Get("Tip")) {
  SetChecked(initial);
  root->GetComponent<CommonButton>()->OnClick.Add(this, [this] {
    if (!enabled_) return ErrorCodeManager::ShowLocalizedMessage("WorldInteractionText37");
    SetChecked(!checked_);
  });
}

void Self::StateButton::SetChecked(bool value) {
  checked_ = value;
  Tip->SetActive(!value);
  OnClick(value);
}

void Self::StateButton::SetEnabled(bool value) {
  enabled_ = value;
  for (const auto& image : {Root->GetComponent<Image>(), Tip->GetComponent<Image>()}) {
    if (!image) continue;
    value ? Utility::ToNormal(image) : Utility::ToGray(image);
  }
}

Self::NpcCity::NpcCity(const Handle<SceneObject>& root, const std::string& name, Vector2 grid,
                       const TransformPositionCallback& transform, Action onClick, bool isFirstTourCity)
    : Root(root), Fleet(RcOf(root).Get("Fleet")), Grid(grid), Icon(RcOf(root).Get<Image>("Icon")) {
  Place(Root, transform(grid));
  Root->SetActive(false);
  Root->GetComponent<CommonButton>()->OnClick.Add(this, std::move(onClick));
  Fleet->SetActive(false);
  RcOf(root).Get<Text>("Label")->SetText(name);
  RcOf(root).Get("DailyTourIcon")->SetActive(isFirstTourCity);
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
  RcOf(root).Get<Text>("Text")->SetText(row.KingCityName.Val());
  Utility::SetSprite(RcOf(root).Get<Image>("Icon"), AssetUtility::GetANewUiAsset(row.MapIcon));
  RcOf(root).Get<CommonButton>("Button")->OnClick.Add(this, [this, onClick] { onClick(Grid); });
}

Self::Fleet::Fleet(const Handle<SceneObject>& root, TransformPositionCallback transform,
                   Delegate<void(Vector2Int)> onClick)
    : Root(root), TransformPosition(std::move(transform)), OnClick(std::move(onClick)) {
  Root->SetActive(false);
  Root->GetComponent<CommonButton>()->OnClick.Add(this, [this] { OnClick(Location); });
}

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
  city_ = nullptr;
}

// Zoomed in, a fleet lying at a city is only the city's sign.
void Self::Fleet::Zoom(bool zoomed) {
  if (city_) return Root->SetActive(!zoomed);
  Root->SetLocalScale(zoomed ? 0.5f : 1.0f);
}

Self::ResourceBelt::ResourceBelt(const Handle<SceneObject>& root, int level, float parentWidth, float mapWidth,
                                 float left, float right)
    : Root(root) {
  for (int i = 1; i <= 5; ++i) RcOf(root).Get(Format("Level{0}", i))->SetActive(i == level);
  const auto rect = Root->GetComponent<RectTransform>();
  rect->SetAnchors({0, 0}, {0, 1});
  rect->SetPivot({0.5f, 0.5f});
  rect->SetAnchoredPosition({(left + right) * 0.5f / mapWidth * parentWidth, 0});
  rect->SetSizeDelta({(right - left) / mapWidth * parentWidth, 0});
  Root->SetActive(true);
}

std::vector<float> Self::RouteArrows(float length, bool isOrigin, bool isDestination) {
  float start = 0;
  if (isOrigin) {
    start = std::min(length, kRouteTrim);
    length -= start;
  }
  if (isDestination) length -= std::min(length, kRouteTrim);
  const int count = static_cast<int>(length) / static_cast<int>(kArrowSpacing);
  std::vector<float> at;
  for (int i = 0; i < count; ++i)
    at.push_back(start + length / static_cast<float>(count) * (static_cast<float>(i) + 0.5f));
  return at;
}

Self::TradeRoute::TradeRoute(const Handle<SceneObject>& root, Templates templates, TransformPositionCallback transform)
    : Root(root), m_Templates(std::move(templates)), TransformPosition(std::move(transform)) {}

void Self::TradeRoute::Init(Ptr<const NpcExchangeGoods> goods, int destinationCity, int benefit) {
  if (!goods) return Log::Warning("A trade route carries goods that are not known.");
  RouteDetailsInfo = velmora::TradeRoute{.GoodsId = goods->ID, .CityId = destinationCity, .Benefit = benefit};
  Init(goods->HomeCity, destinationCity, benefit);
}

// A route that cannot be found has its signs and tip but no arrows.
void Self::TradeRoute::Init(int originCity, int destinationCity, int benefit) {
  const auto origin = CellOfCity(originCity);
  const auto destination = CellOfCity(destinationCity);
  if (!origin || !destination) return;
  Origin = m_Templates.Origin->Clone(Root);
  Place(Origin, TransformPosition(AsFloats(*origin)));
  Origin->SetActive(true);
  Destination = m_Templates.Destination->Clone(Root);
  Place(Destination, TransformPosition(AsFloats(*destination)));
  Destination->SetActive(true);

  const std::vector<Vector2Int> path = SeaPath(*origin, *destination);
  for (size_t i = 0; i + 1 < path.size(); ++i) {
    DrawLine(TransformPosition(AsFloats(path[i])), TransformPosition(AsFloats(path[i + 1])), i == 0,
             i + 2 == path.size());
  }
  Tip = m_Templates.Tip->Clone(Root);
  Place(Tip, TransformPosition(AsFloats(*destination)) + Vector2(2, 0));
  RcOf(Tip).Get<Text>("Benefit")->SetText(Localize("RouteDetailsText15", benefit));
  Tip->SetActive(true);
  RcOf(Tip).Get<CommonButton>("TipTemplateButton")->OnClick.Add(this, &TradeRoute::OnTipButtonClicked);
}

void Self::TradeRoute::DrawLine(Vector2 from, Vector2 to, bool isOrigin, bool isDestination) {
  const float length = glm::length(to - from);
  if (length <= 0) return;
  const Vector2 direction = (to - from) / length;
  for (const float at : RouteArrows(length, isOrigin, isDestination)) {
    Arrows.push_back(PutArrow(m_Templates.Arrow, Root, from + direction * at, direction));
  }
}

void Self::TradeRoute::Enable(bool enabled) {
  for (const auto& part : {Origin, Destination, Tip}) {
    if (part) part->SetActive(enabled);
  }
  for (const auto& arrow : Arrows) arrow->SetActive(enabled);
}

void Self::TradeRoute::OnTipButtonClicked() {
  if (RouteDetailsInfo) UIExtension::OpenUIForm(UIFormId::RouteDetails, *RouteDetailsInfo);
}

void Self::TradeRoute::Dispose() {
  if (std::exchange(disposedValue, true)) return;
  for (auto* part : {&Origin, &Destination, &Tip}) {
    if (*part) (*part)->Destroy();
    *part = nullptr;
  }
  RouteDetailsInfo.reset();
  for (const auto& arrow : Arrows) {
    if (arrow) arrow->Destroy();
  }
  Arrows.clear();
}

Self::CruiseLiner::CruiseLiner(const Handle<SceneObject>& root, Handle<SceneObject> arrowTemplate,
                               Handle<SceneObject> shipTemplate, TransformPositionCallback transform, Action closeMap)
    : Root(root),
      ArrowTemplate(std::move(arrowTemplate)),
      ShipTemplate(std::move(shipTemplate)),
      TransformPosition(std::move(transform)),
      CloseMap(std::move(closeMap)) {}

void Self::CruiseLiner::Init(const Ref<ArmyView>& armyView, int64_t entityId) {
  EntityId = entityId;
  _armyView = armyView;
  const auto liner = ModelManager::Get<velmora::CruiseLiner>().GetLiner(EntityId);
  if (!liner) return;
  // The model searched each leg's course when the liner set out.
  for (const velmora::CruiseLiner::Route& leg : liner->Route) {
    const std::vector<Vector2Int>& path = leg.Path;
    for (size_t i = 0; i + 1 < path.size(); ++i) {
      DrawLine(TransformPosition(AsFloats(path[i])), TransformPosition(AsFloats(path[i + 1])));
    }
  }
  Ship = ShipTemplate->Clone(Root);
  Ship->SetActive(true);
  Update();
  Ship->GetComponent<CommonButton>()->OnClick.Add(this, [this] {
    SceneManager::EnterWorld();
    SceneManager::World().Camera().FollowArmy(EntityId);
    CloseMap();
  });
}

// Every segment has an arrow at least.
void Self::CruiseLiner::DrawLine(Vector2 from, Vector2 to) {
  const float length = glm::length(to - from);
  if (length <= 0) return;
  const Vector2 direction = (to - from) / length;
  const int count = std::max(static_cast<int>(length) / static_cast<int>(kArrowSpacing), 1);
  for (int i = 0; i < count; ++i) {
    const Vector2 at = from + direction * (length / static_cast<float>(count)) * (static_cast<float>(i) + 0.5f);
    Arrows.push_back(PutArrow(ArrowTemplate, Root, at, direction));
  }
}

void Self::CruiseLiner::Update() {
  if (!Ship || !_armyView) return;
  Place(Ship, TransformPosition(AsFloats(WorldGrid::WorldToGrid(_armyView->GetPosInWorld()))));
}

void Self::CruiseLiner::Zoom(bool zoomed) {
  if (Ship) Ship->SetLocalScale(zoomed ? 0.5f : 1.0f);
}

void Self::CruiseLiner::Dispose() {
  if (std::exchange(disposedValue, true)) return;
  for (const auto& arrow : Arrows) {
    if (arrow) arrow->Destroy();
  }
  Arrows.clear();
  if (Ship) Ship->Destroy();
  Ship = nullptr;
}

}  // namespace velmora
