#pragma once

#include "base/Ref.h"
#include "base/Trackable.h"
#include "core/world/scene/GameSceneType.h"
#include "engine/scene/Math.h"

namespace velmora {

class SceneObject;
class Scope;
struct SLGMainView;
class Text;

// At sea, points the way home while the player's city is off the screen. A tap goes there.
class CastleBuoy : public Trackable {
 public:
  explicit CastleBuoy(const SLGMainView& view);

  void Subscribe(Scope& whileOpen);
  void OnEnterScene(GameSceneType sceneType);
  static float GetNauticalMiles(Vector2Int from, Vector2Int to);

 private:
  void PointHome();
  static void GoHome();

  Handle<SceneObject> m_Buoy;
  Handle<SceneObject> m_Dial;
  Handle<Text> m_Distance;
};

}  // namespace velmora
