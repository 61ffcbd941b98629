#pragma once

#include "base/Trackable.h"
#include "base/UserData.h"
#include "engine/scene/Math.h"

namespace velmora {

// What the scene manager switches between. It loads the data of all scenes, then their resources, then initialises
// them; after Destroy the same object goes through all that again.
class GameSceneBase : public Trackable {
 public:
  virtual void LoadData() {}
  virtual void LoadRes() {}
  virtual bool IsLoadDataComplete() { return true; }
  virtual bool IsLoadResComplete() { return true; }
  virtual void Init() = 0;
  virtual void Destroy() = 0;

  virtual void Enter(const UserData& parameters) = 0;
  virtual void Leave() = 0;
  // Only the current scene gets these.
  virtual void OnClick(Vector2 /*posInScreen*/) {}
  virtual void Update(float /*dt*/) {}
};

}  // namespace velmora
