#pragma once

#include "core/world/events/WorldEvents.h"
#include "core/world/scene/GameSceneBase.h"
#include "core/world/scene/WorldCamera.h"

namespace velmora::ClientCore {

// The scene of the player's harbour. The game layer draws the city and its labels; this owns the camera and the
// labels' root, and says when to load, show and drop them.
class City final : public GameSceneBase {
 public:
  class ICityView {
   public:
    virtual ~ICityView() = default;
    virtual bool Init() = 0;
    // Brings the city up to the player's current level.
    virtual void UpdateCityView() = 0;
    virtual void Destroy() = 0;
    // Starts loading.
    virtual void CreatCity() = 0;
    virtual void SetVisible(bool active) = 0;
    virtual bool CityViewLoaded() const = 0;
  };

  static constexpr float TileSize = 10.1f;
  static constexpr Vector2Int TileCount{5, 3};
  // The city reaches from the origin to here, in world X and Z.
  static constexpr Vector2 WorldSize{TileCount.x * TileSize, TileCount.y* TileSize};

  static WorldCamera& Camera();
  // In the UI group "hud". Empty before LoadRes and after Destroy.
  static Handle<SceneObject> NameMgrRoot();
  // Before LoadRes. Loading does not complete without a view.
  static void SetView(Ref<ICityView> view);

  void LoadRes() override;
  bool IsLoadResComplete() override;
  void Init() override;
  void Destroy() override;
  void Enter(const UserData& parameters) override;
  // Only the labels go. The next scene hides the city, or shows its own form over it.
  void Leave() override;
  void Update(float dt) override { m_Camera.Update(dt); }

  void CreatCity();
  void UpdateCityResource();

 private:
  void SetUpCamera();
  void SetUpLabelRoot();
  void Show(bool isShow);
  void OnCityLevelUp(const WorldEvents::EABuildingLevelUp& event);
  void OnShowOrHidCityCameraAndView(const WorldEvents::EAShowOrHideCityCameraAndView& event) { Show(event.IsShow); }
  void OnBuildingNameLoadResComplete() { m_BuildingNameLoadResComplete = true; }

  Ref<ICityView> m_View;
  WorldCamera m_Camera{"CityCamera"};
  Handle<SceneObject> m_NameMgrRoot;
  bool m_BuildingNameLoadResComplete = false;
  Scope m_Subscriptions;
};

}  // namespace velmora::ClientCore
