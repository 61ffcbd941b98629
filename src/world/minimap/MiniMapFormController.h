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
    StateButton(const Handle<SceneObject>& root, Delegate<void(bool)> onClick, bool initial);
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

  // The arrows of one of the player's trade routes, with its start, end and benefit.
  class TradeRoute : public Trackable {
   public:
    struct Templates {
      Handle<SceneObject> Origin, Destination, Tip, Arrow;
    };
    TradeRoute(const Handle<SceneObject>& root, Templates templates, TransformPositionCallback transform);
    ~TradeRoute() override { Dispose(); }
    // A route of goods that are not known draws nothing.
    void Init(Ptr<const NpcExchangeGoods> goods, int destinationCity, int benefit);
    void Init(int originCity, int destinationCity, int benefit);
    void Enable(bool enabled);
    void Dispose();
    int ArrowCount() const { return static_cast<int>(Arrows.size()); }

   private:
    void DrawLine(Vector2 from, Vector2 to, bool isOrigin, bool isDestination);
    void OnTipButtonClicked();

    Handle<SceneObject> Root;
    Templates m_Templates;
    Handle<SceneObject> Origin, Destination, Tip;
    std::vector<Handle<SceneObject>> Arrows;
    std::optional<velmora::TradeRoute> RouteDetailsInfo;
    TransformPositionCallback TransformPosition;
    bool disposedValue = false;
  };

  // A liner's whole voyage in arrows, and its ship, which follows it while the map is open.
  class CruiseLiner : public Trackable {
   public:
    CruiseLiner(const Handle<SceneObject>& root, Handle<SceneObject> arrowTemplate, Handle<SceneObject> shipTemplate,
                TransformPositionCallback transform, Action closeMap);
    ~CruiseLiner() override { Dispose(); }
    void Init(const Ref<ArmyView>& armyView, int64_t entityId);
    void Update();
    void Zoom(bool zoomed);
    void Dispose();

    int64_t EntityId = 0;

   private:
    void DrawLine(Vector2 from, Vector2 to);

    Handle<SceneObject> Root, ArrowTemplate, ShipTemplate;
    std::vector<Handle<SceneObject>> Arrows;
    Handle<SceneObject> Ship;
    TransformPositionCallback TransformPosition;
    Action CloseMap;
    Ref<ArmyView> _armyView;
    bool disposedValue = false;
  };

  // The arrows that a segment of this length gets, and how far from its start each lies.
  static std::vector<float> RouteArrows(float length, bool isOrigin, bool isDestination);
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
  void RefreshTradeRoute();
  void ShowFleets();
  void LookAt(Vector2Int cell);
  void OnClickSelf();
  void OnClickFleet(Vector2Int cell);
  void OnClickMap(const PointerEventData& pointer);

  Handle<ScrollView> m_MapFrame;
  Handle<SceneObject> m_BaseMap;
  Handle<SceneObject> m_BaseMapContent;
  std::unique_ptr<StateButton> m_Resource;
  std::unique_ptr<StateButton> m_Route;
  std::vector<std::unique_ptr<ResourceBelt>> m_BeltsList;
  std::vector<std::unique_ptr<TradeRoute>> m_TradeRoutesList;
  std::map<int, std::unique_ptr<NpcCity>> m_NpcCitysDic;
  std::map<int, std::unique_ptr<KingCity>> m_KingCitysDic;
  std::vector<std::unique_ptr<Fleet>> m_FleetsList;
  std::vector<std::unique_ptr<CruiseLiner>> m_LinersList;
  Vector2 m_BaseMapRatio{1, 1};
  bool m_ZoomInMode = false;
};

}  // namespace velmora
