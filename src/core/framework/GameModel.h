#pragma once

#include "base/Scope.h"

namespace velmora {

// State that lives for the whole run and is cleared when the player leaves the game.
class GameModel : public Trackable {
 public:
  GameModel() = default;
  // A model may clear itself with `*this = {}`; its subscriptions stay.
  GameModel& operator=(const GameModel&) { return *this; }

  void Init() { OnInit(); }
  void Clear() { OnClear(); }
  void Destroy() {
    OnClear();
    OnDestroy();
    m_WhileAlive.End();
  }

 protected:
  virtual void OnInit() {}
  virtual void OnClear() {}
  virtual void OnDestroy() {}

  // Ends with `Destroy`, not with `Clear`.
  Scope& WhileAlive() { return m_WhileAlive; }

 private:
  Scope m_WhileAlive;
};

}  // namespace velmora
