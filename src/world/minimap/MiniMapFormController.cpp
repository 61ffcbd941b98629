/*
 * Draws the world grid as a chart and lays cities, fleets, trade routes, cruise liners and
 * resource belts over it. OnInit paints the chart and makes the lasting markers; OnOpen loads what
 * changes between visits, and OnUpdate moves the liners' ships. Routes and liners are first
 * gathered into lists, and the Show calls then fill cells that read those lists by index, so a
 * list has to be complete before its Show. One flag, m_ZoomInMode, holds the zoom that markers,
 * layers and the scale title follow. Taps on the map or on its places move the world camera and
 * close the form.
 */
#include "world/minimap/MiniMapFormController.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>

#include "base/Log.h"
#include "base/Numeric.h"
#include "core/framework/AssetUtility.h"
#include "core/services/localization/Localize.h"
#include "core/services/objects/SpriteUtility.h"
#include "core/widgets/CommonButton.h"
#include "core/widgets/ComponentHandlers.h"
#include "core/world/grid/WorldGrid.h"
#include "core/world/grid/WorldMapData.h"
#include "core/world/model/UserArmyQueue.h"
#include "core/world/model/World.h"
#include "core/world/scene/SceneManager.h"
#include "core/world/scene/World.h"
#include "core/world/scene/WorldCamera.h"
#include "core/world/scenery/WorldView.h"
#include "core/world/view/ArmyView.h"
#include "core/world/view/WorldObjectViewMgr.h"
#include "data/IdUtil.h"
#include "data/TableConst.h"
#include "data/TableMgr.h"
#include "data/rows/DRKingcity.h"
#include "data/rows/DRResourcesarea.h"
#include "engine/assets/Texture.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "models/ModelManager.h"
#include "models/city/UserCity.h"
#include "models/daily/DailyTourModel.h"
#include "models/explore/CityManager.h"
#include "models/explore/ForceManager.h"
#include "models/world/CruiseLiner.h"
#include "ui/UIExtension.h"
#include "ui/helpers/NumberFormatUtils.h"
#include "ui/ids/world/Npccity.h"
#include "world/actions/CoreModels.h"

namespace velmora {
namespace {

// OnInit makes this many markers, and ShowFleets stops when they are used up.
constexpr int kFleetMarkers = 4;
// The chart is drawn at one pixel for every two cells.
constexpr int kCellsPerPixel = 2;

void Place(const Handle<SceneObject>& marker, Vector2 position) {
  marker->GetComponent<RectTransform>()->SetAnchoredPosition(position);
}

Vector2 AsFloats(Vector2Int cell) { return {static_cast<float>(cell.x), static_cast<float>(cell.y)}; }

int FirstTourCity() { return ModelManager::Get<DailyTourModel>().GetDailyTourFirstCity(); }

// On a desk the wheel stands for the pinch: here it zooms the chart instead of scrolling it.
class WheelZoom : public Behaviour, public IWheelHandler {
 public:
  VELMORA_COMPONENT(WheelZoom)

  Signal<bool> OnZoom;

  void OnWheel(float notches) override {
    // The size of the turn is dropped: one notch or five upwards send a single signal to zoom in.
    // A turn of 0 has no direction and sends none.
    if (notches != 0) OnZoom.Invoke(notches > 0);
  }
};
VELMORA_DEFINE_COMPONENT(WheelZoom);

void LookAtCellNow(Vector2Int cell) {
  SceneManager::World().Camera().SetLookAtPos(WorldGrid::GridToWorld(cell), false);
}

}  // namespace

MiniMapFormController::MiniMapFormController() = default;
MiniMapFormController::~MiniMapFormController() = default;

// Turns the cell in view into a scroll position from 0 to 1. On a grid 1200 wide, cells up to 300
// give 0, 600 gives 0.5 and cells from 900 on give 1. In between, this centres the cell when the
// frame shows half of the chart's width; nearer the sides the chart stops at its edge.
float MiniMapFormController::LocalPlayerScrollPosition(int lookAtX) {
  const int width = WorldGrid::GridSize.x;
  if (lookAtX <= width / 4) return 0;
  if (lookAtX >= width * 3 / 4) return 1;
  return static_cast<float>(lookAtX - width / 4) / static_cast<float>(width / 2);
}

bool MiniMapFormController::IsNear(Vector2 a, Vector2 b) {
  // The axes are tested apart, so diagonal neighbours count: (10, 10) is near (11, 11) but not
  // near (12, 10).
  return std::abs(a.x - b.x) <= 1 && std::abs(a.y - b.y) <= 1;
}

void MiniMapFormController::OnInit(const UserData& userData, UIForm& form) {
  UGuiFormController::OnInit(userData, form);
  m_View.Bind(RC());
  // The patterns are switched off so that only their clones appear on the chart.
  for (const auto& pattern : {m_View.BeltTemplate.Object(), m_View.NpcTemplate.Object(), m_View.FleetTemplate.Object(),
                              m_View.KingCityTemplate.Object()}) {
    pattern->SetActive(false);
  }
  // Binding only says how a cell is filled. The callbacks look into the lists when cells are
  // shown, so the lists may still be empty here.
  m_RouteOrigins.Bind(
      m_View.BaseMap.Object(), m_View.OriginationTemplate.Object(),
      {this, [this](ListCell& sign, int index) { Place(sign.transform(), m_TradeRoutesList.at(index).Origin); }});
  m_RouteDestinations.Bind(
      m_View.BaseMap.Object(), m_View.DestinationTemplate.Object(),
      {this, [this](ListCell& sign, int index) { Place(sign.transform(), m_TradeRoutesList.at(index).Destination); }});
  // The arrows of all routes lie in one flat list, so this index counts arrows and not routes.
  m_RouteArrows.Bind(
      m_View.BaseMap.Object(), m_View.ArrowTemplate.Object(),
      {this, [this](ListCell& arrow, int index) { PlaceMark(arrow.transform(), m_RouteArrowMarks.at(index)); }});
  m_RouteTips.Bind(m_View.BaseMap.Object(), m_View.TipTemplate.Object(),
                   {this, [this](RouteTip& tip, int index) {
                      const TradeRoute& route = m_TradeRoutesList.at(index);
                      // The tip stands two units to the right of the destination, beside its sign.
                      Place(tip.Object(), route.Destination + Vector2(2, 0));
                      tip.View.Benefit->SetText(Localize("RouteDetailsText15", route.Benefit));
                      // The listener is tied to the time the tip is shown, as the cell may later
                      // serve another route. The details are copied into it, so a click does not
                      // reach into a route list that has been rebuilt since.
                      tip.WhileShown().Listen(tip.View.TipTemplateButton->OnClick, this, [details = route.Details] {
                        if (details) UIExtension::OpenUIForm(UIFormId::RouteDetails, *details);
                      });
                    }});
  m_LinerArrows.Bind(
      m_View.BaseMap.Object(), m_View.CruiseLinerArrowTemplate.Object(),
      {this, [this](ListCell& arrow, int index) { PlaceMark(arrow.transform(), m_LinerArrowMarks.at(index)); }});
  m_LinerShips.Bind(m_View.BaseMap.Object(), m_View.CruiseLinerShipTemplate.Object(),
                    {this, [this](ListCell& ship, int index) {
                       const CruiseLiner& liner = m_LinersList.at(index);
                       // OnUpdate moves the ship through this entry. ShowCruiseLiners has to size
                       // the list before it shows the cells, or there is no entry to write.
                       m_LinerShipObjects.at(index) = ship.transform();
                       PlaceLinerShip(ship.transform(), liner);
                       // The click keeps the liner's id and not its index, because indexes shift
                       // when a liner is removed.
                       ship.WhileShown().Listen(ship.transform()->GetComponent<CommonButton>()->OnClick, this,
                                                [this, id = liner.EntityId] {
                                                  SceneManager::EnterWorld();
                                                  SceneManager::World().Camera().FollowArmy(id);
                                                  Close();
                                                });
                     }});
  // The belts are made further down. The callback walks the list at the time of the call, so it
  // reaches those belts too.
  m_Resource = std::make_unique<StateButton>(m_View.Resource.Object(), m_View.Resource.Keys.Tip.Object(),
                                             Delegate<void(bool)>(this,
                                                                  [this](bool shown) {
                                                                    for (const auto& belt : m_BeltsList)
                                                                      belt->Show(shown);
                                                                  }),
                                             true);
  m_Route =
      std::make_unique<StateButton>(m_View.Route.Object(), m_View.Route.Keys.Tip.Object(),
                                    Delegate<void(bool)>(this, [this](bool shown) { ShowTradeRoutes(shown); }), true);

  m_View.BaseMap.Object()->GetComponent<ComponentClickHandler>()->OnClick.Add(this, &Self::OnClickMap);
  const auto zoom = m_View.BaseMap.Object()->GetComponent<ComponentZoomHandler>();
  zoom->OnDiscreteZoom.Add(this, &Self::Zoom);
  m_View.BaseMap.Object()->AddComponent<WheelZoom>()->OnZoom.Add(this, &Self::Zoom);
  // The scroll frame is off during a pinch, so that the same fingers do not also drag the chart.
  zoom->OnStartContinuousZoom.Add(this, [this] { m_View.MapFrame->SetEnabled(false); });
  zoom->OnEndContinuousZoom.Add(this, [this] { m_View.MapFrame->SetEnabled(true); });
  m_View.ZoomIn->OnClick.Add(this, [this] { Zoom(true); });
  m_View.ZoomOut->OnClick.Add(this, [this] { Zoom(false); });
  m_View.SelfButton->OnClick.Add(this, &Self::OnClickSelf);
  m_View.Close->OnClick.Add(this, &Self::Close);
  m_View.LegengButton->OnClick.Add(this, [this] { m_View.LegengInfo.Object()->SetActive(true); });
  m_View.LegengInfoClose->OnClick.Add(this, [this] { m_View.LegengInfo.Object()->SetActive(false); });

  const Rect map = m_View.BaseMap.Object()->GetComponent<RectTransform>()->LocalRect();
  // The size of one grid cell on the chart, for each axis: a chart 600 wide over 1200 cells gives
  // 0.5.
  m_BaseMapRatio = {map.Size().x / static_cast<float>(WorldGrid::GridSize.x),
                    map.Size().y / static_cast<float>(WorldGrid::GridSize.y)};
  DrawChart();
  const TransformPositionCallback transform(this, &Self::TransformPosition);

  // City markers are made once and kept by city id. RefreshCityVisible later decides, on each
  // opening and each change of zoom, which of them show and with what icon.
  const int firstTourCity = FirstTourCity();
  for (const City& city : CityManager::Citys()) {
    const auto marker = m_View.NpcTemplate.Object()->Clone(m_View.BaseMap.Object());
    const Vector2Int cell = city.Location;
    m_NpcCitysDic[city.Id] = std::make_unique<NpcCity>(marker, city.Name, AsFloats(cell), transform,
                                                       Action(this,
                                                              [this, cell] {
                                                                LookAtCellNow(cell);
                                                                Close();
                                                              }),
                                                       firstTourCity == city.Id);
  }
  for (const DRKingcity& row : TableMgr::Rows<DRKingcity>()) {
    m_KingCitysDic[row.Id] =
        std::make_unique<KingCity>(m_View.KingCityTemplate.Object()->Clone(m_View.BaseMap.Object()), row, transform,
                                   Delegate<void(Vector2Int)>(this, [this](Vector2Int cell) {
                                     LookAtCellNow(cell);
                                     Close();
                                   }));
  }
  for (int i = 0; i < kFleetMarkers; ++i) {
    m_FleetsList.push_back(std::make_unique<Fleet>(m_View.FleetTemplate.Object()->Clone(m_View.BaseMap.Object()),
                                                   transform, Delegate<void(Vector2Int)>(this, &Self::OnClickFleet)));
  }
  float left = 0;
  const float parentWidth = std::trunc(map.Size().x);
  for (const DRResourcesarea& row : TableMgr::Rows<DRResourcesarea>()) {
    const auto belt = m_View.BeltTemplate.Object()->Clone(m_View.BaseMap.Object());
    // The row's Width serves as the belt's right edge, counted from the left of the grid, and not
    // as its breadth. Rows of 300, 700 and 1200 give belts from 0 to 300, 300 to 700 and 700 to
    // 1200, so the table has to list them from left to right.
    const auto right = static_cast<float>(row.Width);
    // Under every marker.
    belt->SetAsFirstSibling();
    m_BeltsList.push_back(std::make_unique<ResourceBelt>(belt, row.ResourcesLevel, parentWidth,
                                                         static_cast<float>(WorldGrid::GridSize.x), left, right));
    left = right;
  }
  // Zoom returns early while the mode stays the same, so the first title has to be set here.
  RefreshMeasureScaleTitle();
}

// Sea and land of the whole grid, from the same bytes that the world is drawn from.
void MiniMapFormController::DrawChart() {
  // Works in two passes. The first reduces the grid to one byte per pixel, 1 for land and 0 for
  // sea; the second compares each byte with its four neighbours and picks the colour. The
  // neighbours have to be known beforehand, so the passes cannot be merged as they stand.
  const WorldMapData& data = SceneManager::World().Data();
  const int width = WorldGrid::GridSize.x / kCellsPerPixel;
  const int height = WorldGrid::GridSize.y / kCellsPerPixel;
  // Sea, shallows, land and shore, by twice the kind (1 for land) and one for the coast, as the four bytes of a pixel.
  const auto colour = [](uint8_t red, uint8_t green, uint8_t blue) {
    const uint8_t bytes[4] = {red, green, blue, 0xFF};
    uint32_t packed = 0;
    // Copying the bytes keeps red, green, blue and alpha in this order in memory, whatever the
    // machine's byte order.
    std::memcpy(&packed, bytes, sizeof packed);
    return packed;
  };
  const uint32_t colours[4] = {colour(0x1F, 0x5C, 0x86), colour(0x3A, 0x86, 0xA8), colour(0xD9, 0xC4, 0x8E),
                               colour(0xB8, 0x9F, 0x66)};
  // One cell of the grid for each pixel, read straight from its rows, with a border of land around. Off the grid is
  // land.
  const int stride = width + 2;
  // The border lets the second pass look left, right, up and down from any pixel without testing
  // for the edge. Filling everything with 1 also leaves land wherever a row of the grid turns out
  // short.
  std::vector<uint8_t> land(static_cast<size_t>(stride) * (height + 2), 1);
  for (int row = 0; row < height; ++row) {
    // The rows are turned over: with 600 pixel rows, the first takes grid row 1198 and the last
    // takes grid row 0.
    const std::span<const uint8_t> cells = data.Row((height - 1 - row) * kCellsPerPixel);
    // Rounded up, because an odd last cell still has a pixel: 5 cells give 3 pixels, from cells 0,
    // 2 and 4. The width caps it, so a long row cannot run into the border.
    const int across = std::min(width, static_cast<int>((cells.size() + kCellsPerPixel - 1) / kCellsPerPixel));
    uint8_t* out = &land[static_cast<size_t>(row + 1) * stride + 1];
    // A zero byte in the grid is land and becomes 1; any other value is sea and becomes 0.
    for (int column = 0; column < across; ++column)
      out[column] = cells[static_cast<size_t>(column) * kCellsPerPixel] == 0;
  }
  std::vector<uint8_t> pixels(static_cast<size_t>(width) * height * 4);
  for (int row = 0; row < height; ++row) {
    const uint8_t* here = &land[static_cast<size_t>(row + 1) * stride + 1];
    const uint8_t* above = here - stride;
    const uint8_t* below = here + stride;
    uint8_t* out = &pixels[static_cast<size_t>(row) * width * 4];
    // A pixel whose neighbour is of the other kind draws the coast. Eight pixels at a time, a byte each, the first
    // lowest: every byte of `kinds` is 0 or 1, and so is every byte of `coast`.
    static_assert(std::endian::native == std::endian::little);
    // The copy may start at any address, which the reads shifted by one byte need.
    const auto eight = [](const uint8_t* at) {
      uint64_t bytes = 0;
      std::memcpy(&bytes, at, sizeof bytes);
      return bytes;
    };
    int column = 0;
    for (; column + 8 <= width; column += 8) {
      // Comparing with the same row read one byte earlier and one byte later sets each pixel
      // against its left and right neighbours. The exclusive or gives 1 where the kinds differ. In
      // the first and last blocks these reads touch the border, which the stride leaves room for.
      const uint64_t kinds = eight(here + column);
      const uint64_t coast = (kinds ^ eight(here + column - 1)) | (kinds ^ eight(here + column + 1)) |
                             (kinds ^ eight(above + column)) | (kinds ^ eight(below + column));
      // Each byte holds 0 or 1, so the shift cannot spill into the next one. Land beside sea gives
      // 1 * 2 + 1 = 3, the shore colour; open sea gives 0.
      const uint64_t looks = kinds << 1 | coast;
      for (int i = 0; i < 8; ++i) {
        // Pixel i sits in byte i, counted from the lowest, and its two low bits are the index of
        // the colour.
        const uint32_t pixel = colours[(looks >> (8 * i)) & 3];
        std::memcpy(out + static_cast<size_t>(column + i) * 4, &pixel, 4);
      }
    }
    // Takes the pixels left over when the width is no multiple of 8, by the same rule: of 605, the
    // blocks draw 600 and this loop 5.
    for (; column < width; ++column) {
      const uint8_t kind = here[column];
      const bool coast = ((kind ^ here[column - 1]) | (kind ^ here[column + 1]) | (kind ^ above[column]) |
                          (kind ^ below[column])) != 0;
      std::memcpy(out + static_cast<size_t>(column) * 4, &colours[kind * 2 + coast], 4);
    }
  }
  auto chart = MakeRef<Texture>(width, height, std::move(pixels));
  chart->Smooth = true;
  m_View.BaseMap.Object()->GetComponent<RawImage>()->SetMainTexture(chart);
}

void MiniMapFormController::OnOpen(const UserData& userData) {
  UGuiFormController::OnOpen(userData);
  Place(m_View.Self.Object(), TransformPosition(AsFloats(ModelManager::Get<UserCity>().Pos)));
  // The frame mark and the scroll position both come from the cell that the camera looks at, so
  // the map opens on the part of the world last seen.
  const Vector2Int lookAt = SceneManager::World().Camera().LookAtCell();
  Place(m_View.AbbreviatedMapView.Object(), TransformPosition(AsFloats(lookAt)));
  m_View.MapFrame->SetHorizontalNormalizedPosition(LocalPlayerScrollPosition(lookAt.x));
  RefreshCruiseLiner();
  RefreshTradeRoute();
  RefreshCityVisible();
  ShowFleets();
  m_View.LegengInfo.Object()->SetActive(false);
  WhileOpen().Subscribe<CancelTradeRoute>(this, &Self::RefreshTradeRoute);
  WhileOpen().Subscribe<Model::World::EARemoveCruiseLiner>(
      this, [this](const Model::World::EARemoveCruiseLiner& event) {
        const auto liner = std::ranges::find(m_LinersList, event.Id, &CruiseLiner::EntityId);
        // A liner that had no view when the list was built is not in it, and its removal changes
        // nothing here.
        if (liner == m_LinersList.end()) return;
        m_LinersList.erase(liner);
        // The erase moves later liners down by one, so the cells and ship objects have to be
        // matched to the list again before OnUpdate next runs.
        ShowCruiseLiners();
      });
}

void MiniMapFormController::OnClose(const UserData& userData) {
  for (const auto& fleet : m_FleetsList) fleet->Hide();
  // The lists are emptied before the cells are hidden. ShowCruiseLiners then also empties the ship
  // objects, which leaves OnUpdate nothing to move, and clearing the liners lets go of the
  // references to their views.
  m_TradeRoutesList.clear();
  ShowTradeRoutes(false);
  m_LinersList.clear();
  ShowCruiseLiners();
  UGuiFormController::OnClose(userData);
}

void MiniMapFormController::OnUpdate(float elapsed, float realElapsed) {
  UGuiFormController::OnUpdate(elapsed, realElapsed);
  // Entry by entry, the ship objects match the liners. ShowCruiseLiners keeps the two lists the
  // same length, and whatever changes the liners has to call it.
  for (size_t index = 0; index < m_LinerShipObjects.size(); ++index) {
    PlaceLinerShip(m_LinerShipObjects[index], m_LinersList.at(index));
  }
}

// Fleets that collect, defend, visit or work; a fleet beside an NPC city shows as that city's sign.
void MiniMapFormController::ShowFleets() {
  using State = UserArmyQueue::ArmyState;
  // Counts the markers in use and not the armies, so skipped armies leave no gaps. A fifth fleet
  // in one of these states gets no marker.
  size_t next = 0;
  for (UserArmyQueue::Army& army : ArmyQueue().GetArmies()) {
    if (army.State != State::Collect && army.State != State::Defend && army.State != State::Enter &&
        army.State != State::Work)
      continue;
    if (next == m_FleetsList.size()) break;
    const Vector2Int cell = WorldGrid::CellIdToPos(army.GridId);
    NpcCity* city = nullptr;
    // The first city found within one cell is taken, in the order of the dictionary; a fleet near
    // none is shown with a null city.
    for (const auto& [id, marker] : m_NpcCitysDic) {
      if (IsNear(AsFloats(cell), marker->Grid)) {
        city = marker.get();
        break;
      }
    }
    m_FleetsList[next]->Show(cell, city);
    // A marker is given the zoom in force, since Zoom passes on changes only.
    m_FleetsList[next++]->Zoom(m_ZoomInMode);
  }
}

// Zooming out turns both layers on again, whatever was chosen before.
void MiniMapFormController::Zoom(bool zoomIn) {
  // There are just two steps, so further notches or taps in the same direction do nothing.
  if (zoomIn == m_ZoomInMode) return;
  m_ZoomInMode = zoomIn;
  for (StateButton* layer : {m_Resource.get(), m_Route.get()}) {
    // Zooming in switches both layers off and locks their buttons.
    layer->SetChecked(!zoomIn);
    layer->SetEnabled(!zoomIn);
  }
  m_View.ZoomIn.Object()->SetActive(!zoomIn);
  m_View.ZoomOut.Object()->SetActive(zoomIn);
  // The position is read before the scale changes and put back afterwards, so that the chart keeps
  // its place from side to side. Its height is not kept but centred.
  const float across = m_View.MapFrame->HorizontalNormalizedPosition();
  m_View.BaseMapContent->SetLocalScale(zoomIn ? 2.0f : 1.0f);
  m_View.MapFrame->SetHorizontalNormalizedPosition(across);
  m_View.MapFrame->SetVerticalNormalizedPosition(0.5f);
  // Half the size on a chart of twice the size keeps the player's sign as large as before.
  m_View.Self.Object()->SetLocalScale(zoomIn ? 0.5f : 1.0f);
  for (const auto& fleet : m_FleetsList) fleet->Zoom(zoomIn);
  for (const auto& [id, city] : m_KingCitysDic) city->Zoom(zoomIn);
  ShowCruiseLiners();
  RefreshCityVisible();
  RefreshMeasureScaleTitle();
}

void MiniMapFormController::RefreshCityVisible() {
  // The first city of the tour is asked for at each refresh, because it shows even where the
  // city's own rules would hide it.
  const int firstTourCity = FirstTourCity();
  for (const auto& [id, marker] : m_NpcCitysDic) {
    const auto city = CityManager::GetCity(id);
    // A marker whose city is not found keeps its last look.
    if (!city) continue;
    if (!ForceManager::HasShareOnCity(id)) {
      marker->SetIcon(city->ShareEmptyIcon);
    } else {
      // An own share of 1.0 is the whole city and gets the full icon; 0.4, for example, gets the
      // one for a part.
      marker->SetIcon(ForceManager::OwnShareOfCity(id) >= 1.0 ? city->ShareFullIcon : city->ShareHaveIcon);
    }
    // Some cities show at both zooms and others only when zoomed in.
    marker->Show(city->IsVisibleInMinimap() || (m_ZoomInMode && city->IsVisibleInZoomedMinimap()) ||
                 id == firstTourCity);
    marker->Zoom(m_ZoomInMode);
  }
}

void MiniMapFormController::RefreshMeasureScaleTitle() {
  // Each zoom has its own constant in the table, and neither is worked out from the other. A
  // change to the scale of the chart in Zoom therefore needs a look at both.
  const float miles = GetFloatConst(m_ZoomInMode ? TableConst::MiniMapScaleZoomed : TableConst::MiniMapScale);
  m_View.MeasureScaleTitle->SetText(Localize("DistanceNauticalMile", NumberFormatUtils::FormatNum(miles)));
}

void MiniMapFormController::RefreshTradeRoute() {
  m_TradeRoutesList.clear();
  // With the namespace in front, TradeRoute is the model's record; without it, it is this form's
  // drawn route, with positions and arrows. Routes whose goods are unknown or that cannot be drawn
  // are left out, so indexes here do not match the model's.
  for (const velmora::TradeRoute& route : NpcExchangeGoodsManager::TradeRoutes()) {
    const auto goods = NpcExchangeGoodsManager::FindGoods(route.GoodsId);
    if (!goods) {
      Log::Warning("A trade route carries goods that are not known.");
      continue;
    }
    auto drawn = DrawTradeRoute(goods->HomeCity, route.CityId, route.Benefit);
    if (!drawn) continue;
    drawn->Details = velmora::TradeRoute{.GoodsId = goods->ID, .CityId = route.CityId, .Benefit = route.Benefit};
    m_TradeRoutesList.push_back(std::move(*drawn));
  }
  // The flat list is rebuilt together with the routes, since the arrow cells read from it and
  // would otherwise show arrows of routes that are gone.
  m_RouteArrowMarks.clear();
  for (const TradeRoute& route : m_TradeRoutesList) {
    m_RouteArrowMarks.insert(m_RouteArrowMarks.end(), route.Arrows.begin(), route.Arrows.end());
  }
  // New routes follow whether the layer may be used, not whether it is switched on.
  ShowTradeRoutes(m_Route->Enabled());
}

void MiniMapFormController::ShowTradeRoutes(bool shown) {
  // Hiding asks for 0 cells and keeps the lists, so the layer can be shown again without another
  // refresh.
  const int routes = shown ? static_cast<int>(m_TradeRoutesList.size()) : 0;
  m_RouteOrigins.Show(routes);
  m_RouteDestinations.Show(routes);
  m_RouteArrows.Show(shown ? static_cast<int>(m_RouteArrowMarks.size()) : 0);
  m_RouteTips.Show(routes);
}

void MiniMapFormController::RefreshCruiseLiner() {
  m_LinersList.clear();
  for (const auto& [sequence, liner] : ModelManager::Get<velmora::CruiseLiner>().CruiseLinerDic) {
    // The model knows a liner by its sequence number and the world by an entity id, so the id is
    // made from the number before the view is looked up. A liner without a view is left out.
    const int64_t id = IdUtil::GenID(0, EIdType::ItCruiseLiner, sequence);
    const Ref<ArmyView> view = SceneManager::World().Objects().FindArmy(id, true);
    if (!view) continue;
    CruiseLiner drawn{.EntityId = id, .View = view};
    // The model searched each leg's course when the liner set out.
    for (const velmora::CruiseLiner::Route& leg : liner.Route) {
      std::vector<Vector2> course;
      for (const Vector2Int& cell : leg.Path) course.push_back(TransformPosition(AsFloats(cell)));
      // Arrows are worked out for each leg on its own, so none is laid across the join between two
      // legs.
      const std::vector<Mark> arrows = LinerArrows(course);
      drawn.Arrows.insert(drawn.Arrows.end(), arrows.begin(), arrows.end());
    }
    m_LinersList.push_back(std::move(drawn));
  }
  ShowCruiseLiners();
}

void MiniMapFormController::ShowCruiseLiners() {
  m_LinerArrowMarks.clear();
  for (const CruiseLiner& liner : m_LinersList) {
    m_LinerArrowMarks.insert(m_LinerArrowMarks.end(), liner.Arrows.begin(), liner.Arrows.end());
  }
  m_LinerArrows.Show(static_cast<int>(m_LinerArrowMarks.size()));
  // This has to come before the ships are shown, because their callback writes into these entries.
  // Two liners give two empty entries, which the callback then fills.
  m_LinerShipObjects.assign(m_LinersList.size(), nullptr);
  m_LinerShips.Show(static_cast<int>(m_LinersList.size()));
}

void MiniMapFormController::OnClickSelf() {
  // The form closes first; what follows uses only the models and the scene. The city has to be
  // left before the world's camera is of use to the player.
  Close();
  SceneManager::LeaveCity();
  SceneManager::World().Camera().SetLookAtPos(ModelManager::Get<UserCity>().WorldPos, false);
}

// The cell is passed by value, so it outlasts the closing of the form and of the marker that sent
// it.
void MiniMapFormController::OnClickFleet(Vector2Int cell) {
  Close();
  SceneManager::LeaveCity();
  SceneManager::World().Camera().SetLookAtCell(cell, false);
}

// The tapped cell is not held to the grid: the camera keeps itself in bounds.
void MiniMapFormController::OnClickMap(const PointerEventData& pointer) {
  const auto local = m_View.BaseMap.Object()->GetComponent<RectTransform>()->ScreenToLocal(pointer.PressPosition);
  // A press that cannot be placed on the chart's plane is ignored, and the form stays open.
  if (!local) return;
  const Rect rect = m_View.BaseMap.Object()->GetComponent<RectTransform>()->LocalRect();
  // Taking away the rectangle's minimum counts the point from the chart's corner instead of its
  // pivot: on a chart from -300 to 300, a local x of 0 becomes 300. The result is rounded to the
  // nearest whole cell below.
  const Vector2 cell = InverseTransformPosition(*local - rect.Min());
  const Vector3 point = WorldGrid::GridToWorld(Vector2Int{RoundToInt(cell.x), RoundToInt(cell.y)});
  SceneManager::World().Camera().SetLookAtPos(point, false);
  // The effect marks the same point that the camera turns to, so the player sees which cell was
  // picked once the map is gone.
  SceneManager::World().View().ShowSelectCellEffect(point);
  Close();
}

}  // namespace velmora
