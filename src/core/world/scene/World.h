#pragma once

#include <memory>
#include <vector>

#include "core/world/grid/WorldMapData.h"
#include "core/world/scene/GameSceneBase.h"
#include "core/world/scene/WorldCamera.h"
#include "core/world/scene/WorldParameters.h"

namespace velmora {

class CanvasScaler;
class WorldObjectView;
class WorldObjectViewMgr;
class WorldObserver;
class WorldView;

// The scene of the world sea. It owns the scenery, the camera, the observer and the views of what is on the sea, and
// turns a tap into an event for the game layer.
class World final : public GameSceneBase {
 public:
  using Parameters = WorldParameters;
  static constexpr Vector2Int InvalidPos = Parameters::InvalidPos;

  World();
  ~World() override;

  void LoadData() override;
  bool IsLoadDataComplete() override;
  void LoadRes() override;
  bool IsLoadResComplete() override;
  void Init() override;
  void Destroy() override;
  // Takes Parameters, or nothing.
  void Enter(const UserData& parameters) override;
  void Leave() override;
  void OnClick(Vector2 posInScreen) override;
  void Update(float dt) override;
  void SetVisible(bool visible);

  WorldCamera& Camera() { return m_Camera; }
  WorldView& View() const { return *m_View; }
  WorldObjectViewMgr& Objects() const { return *m_Objects; }
  WorldObserver& Observer() const { return *m_Observer; }
  const WorldMapData& Data() const { return m_Data; }
  const RectF& ViewGroundRectInWorld() const { return m_Camera.ViewGroundRectInWorld(); }

  Ref<WorldObjectView> FindWorldObj(int64_t id) const;
  bool CanMoveCity(Vector2Int cell) const;
  // The point of the sea under a screen point; zero above the horizon.
  Vector3 Raycast(Vector2 screenPos) const;
  // Its cell; InvalidPos above the horizon.
  Vector2Int RaycastGrid(Vector2 screenPos) const;

  // The tutorial stages a city, monsters and a resource point that exist only on the client. What adds one returns its
  // cell, or InvalidPos when there is no room.

  bool IsGuideWolde() const { return m_IsGuideWolde; }
  void AddGuideUserCity();
  Vector2Int AddGuideMonster(int monsterId);
  void AddGuideMonsterAndFocus(int monsterId);
  Vector2Int AddGuideResource();
  // These are about the monster that was added last.
  void RemoveMonster();
  Vector2Int GetMonsterPos() const;
  void LookAtMonster();
  void OpenGuideAttackUI();
  // Out to the monster, or back home.
  void MoveFleetToTarget(bool isAttack, Action callback);
  void WorldCameraShake(Action callback) { m_Camera.SetGuideShake(std::move(callback)); }
  void ClearAllGuideResource();

  Vector2Int GetEmptyCellPosAroundUserCity() const;
  // Once round the square whose corners are `edgeSize` from the origin, from a point on it and in the first direction.
  static std::vector<Vector2Int> GetEdgeOffsetList(Vector2Int startPoint, int edgeSize, Vector2Int stepDir);

  // For the widgets that follow points of the world. The UI component sets them.
  Handle<velmora::Camera> UICamera;
  Handle<velmora::CanvasScaler> CanvasScaler;

 private:
  bool HandleArmyTap(int64_t armyId);
  void DelayFireEvent();
  void ClearDelayEvent();
  void EnterGuideWolde(const std::vector<int>& monsterIds);
  bool IsFreeForGuide(Vector2Int cell) const;

  std::unique_ptr<WorldView> m_View;
  WorldCamera m_Camera{"WorldCamera"};
  std::unique_ptr<WorldObserver> m_Observer;
  std::unique_ptr<WorldObjectViewMgr> m_Objects;
  WorldMapData m_Data;
  // Fires the event of the last tap.
  std::function<void()> m_DelayFireEvent;

  bool m_IsGuideWolde = false;
  Vector2Int m_LastGuidePos;
  // By cell id.
  std::vector<int64_t> m_DicGuideObjects;
  std::vector<int64_t> m_MonsterObjects;
};

}  // namespace velmora
