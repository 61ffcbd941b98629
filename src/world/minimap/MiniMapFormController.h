#pragma once

#include <map>
#include <memory>
#include <optional>
#include <tuple>
#include <vector>

#include "base/Delegate.h"
#include "data/rows/Forward.h"
#include "engine/scene/Math.h"
#include "messages/Forward.h"
#include "models/explore/NpcExchangeGoodsManager.h"
#include "ui/UIFormController.h"
#include "ui/widgets/ShortList.h"
#include "views/world/MiniMap.h"

namespace velmora {

class ArmyView;
class Image;
class ScrollView;
class Text;
struct NpcExchangeGoods;
struct PointerEventData;

// The whole sea on one picture: the NPC cities, the player's city and working fleets, the resource belts, the trade
// routes and the liners. A tap moves the world's camera there. Zoomed in, the picture is twice as large and shows more
// cities but neither belts nor routes.
class MiniMapFormController : public UGuiFormController {
 public:
  using Self = MiniMapFormController;
  using TransformPositionCallback = Delegate<Vector2(Vector2)>;

  // A layer's switch, grey and refusing while it may not be used.
  class StateButton : public Trackable {
   public:
    // The button's tip, its own collector's, is shown while it is off.
    StateButton(const Handle<SceneObject>& root, Handle<SceneObject> tip, Delegate<void(bool)> onClick, bool initial);
    bool Checked() const { return checked_; }
    // Runs the action also when the state stays.
    void SetChecked(bool value);
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool value);

   private:
    Delegate<void(bool)> OnClick;
    bool checked_ = false;
    bool enabled_ = true;
    Handle<SceneObject> Root;
    Handle<SceneObject> Tip;
  };

  class NpcCity : public Trackable {
   public:
    NpcCity(const Handle<SceneObject>& root, const std::string& name, Vector2 grid,
            const TransformPositionCallback& transform, Action onClick, bool isFirstTourCity);
    void SetIcon(const std::string& name);
    void Show(bool show) { Root->SetActive(show); }
    void ShowFleet(bool show) { Fleet->SetActive(show); }
    void Zoom(bool zoomed) { Root->SetLocalScale(zoomed ? 0.5f : 1.0f); }

    Handle<SceneObject> Root;
    Handle<SceneObject> Fleet;
    Vector2 Grid{};

   private:
    Handle<Image> Icon;
    std::string iconName;
  };

  class KingCity : public Trackable {
   public:
    KingCity(const Handle<SceneObject>& root, const DRKingcity& row, const TransformPositionCallback& transform,
             Delegate<void(Vector2Int)> onClick);
    void Show(bool show) { Root->SetActive(show); }
    void Zoom(bool zoomed) { Root->SetLocalScale(zoomed ? 0.5f : 1.0f); }

    Handle<SceneObject> Root;
    Vector2Int Grid{};
  };

  // A fleet at work; one lying at an NPC city shows as the city's sign instead.
  class Fleet : public Trackable {
   public:
    Fleet(const Handle<SceneObject>& root, TransformPositionCallback transform, Delegate<void(Vector2Int)> onClick);
    void Show(Vector2Int cell, NpcCity* city);
    void Hide();
    void Zoom(bool zoomed);

   private:
    Handle<SceneObject> Root;
    Vector2Int Location{};
    TransformPositionCallback TransformPosition;
    Delegate<void(Vector2Int)> OnClick;
    Handle<NpcCity> city_;
  };

  class ResourceBelt : public Trackable {
   public:
    ResourceBelt(const Handle<SceneObject>& root, int level, float parentWidth, float mapWidth, float left,
                 float right);
    void Show(bool show) { Root->SetActive(show); }

   private:
    Handle<SceneObject> Root;
  };

  // A sign placed on the chart: where it stands, and the way it points for an arrow, whose picture points up.
  struct Mark {
    Vector2 At{};
    Vector2 Direction{0, 1};
  };

  // One of the player's trade routes as the chart draws it: its start, its end with the benefit, and its arrows. A
  // route that cannot be found has its signs and tip but no arrows.
  struct TradeRoute {
    Vector2 Origin{};
    Vector2 Destination{};
    int Benefit = 0;
    std::optional<velmora::TradeRoute> Details;
    std::vector<Mark> Arrows;
  };

  // A liner's whole voyage in arrows, and its ship, which follows it while the map is open.
  struct CruiseLiner {
    int64_t EntityId = 0;
    Ref<ArmyView> View;
    std::vector<Mark> Arrows;
  };

  // The arrows that a segment of this length gets, and how far from its start each lies.
  static std::vector<float> RouteArrows(float length, bool isOrigin, bool isDestination);
  // The arrows along a liner's course on the chart: every leg has one at least.
  static std::vector<Mark> LinerArrows(const std::vector<Vector2>& course);
  // The share of the scroll that puts the camera's column in view.
  static float LocalPlayerScrollPosition(int lookAtX);
  static bool IsNear(Vector2 a, Vector2 b);

  MiniMapFormController();
  ~MiniMapFormController() override;

  void OnInit(const UserData& userData, UIForm& form) override;
  void OnOpen(const UserData& userData) override;
  void OnClose(const UserData& userData) override;
  void OnUpdate(float elapsed, float realElapsed) override;

  Vector2 TransformPosition(Vector2 cell) const { return cell * m_BaseMapRatio; }
  Vector2 InverseTransformPosition(Vector2 position) const { return position / m_BaseMapRatio; }
  void Zoom(bool zoomIn);

 private:
  void DrawChart();
  void RefreshCityVisible();
  void RefreshMeasureScaleTitle();
  void RefreshCruiseLiner();
  void ShowCruiseLiners();
  void RefreshTradeRoute();
  void ShowTradeRoutes(bool shown);
  std::optional<TradeRoute> DrawTradeRoute(int originCity, int destinationCity, int benefit) const;
  void PlaceLinerShip(const Handle<SceneObject>& ship, const CruiseLiner& liner) const;
  static void PlaceMark(const Handle<SceneObject>& marker, const Mark& mark);
  void ShowFleets();
  void LookAt(Vector2Int cell);
  void OnClickSelf();
  void OnClickFleet(Vector2Int cell);
  void OnClickMap(const PointerEventData& pointer);

  std::unique_ptr<StateButton> m_Resource;
  std::unique_ptr<StateButton> m_Route;
  std::vector<std::unique_ptr<ResourceBelt>> m_BeltsList;
  std::vector<TradeRoute> m_TradeRoutesList;
  std::map<int, std::unique_ptr<NpcCity>> m_NpcCitysDic;
  std::map<int, std::unique_ptr<KingCity>> m_KingCitysDic;
  std::vector<std::unique_ptr<Fleet>> m_FleetsList;
  std::vector<CruiseLiner> m_LinersList;
  // The routes' and liners' signs, over the chart's picture.
  // A route's tip, with its pattern's elements.
  struct RouteTip : ListRow {
    explicit RouteTip(ListCell& cell) : ListRow(cell) { View.Bind(RC()); }
    MiniMapView::TipTemplateView View;
  };
  ShortList<> m_RouteOrigins, m_RouteDestinations, m_RouteArrows;
  ShortList<RouteTip> m_RouteTips;
  std::vector<Mark> m_RouteArrowMarks;
  ShortList<> m_LinerArrows, m_LinerShips;
  std::vector<Handle<SceneObject>> m_LinerShipObjects;
  std::vector<Mark> m_LinerArrowMarks;
  Vector2 m_BaseMapRatio{1, 1};
  bool m_ZoomInMode = false;
  MiniMapView m_View;  // the elements of its template, bound once
};

}  // namespace velmora
