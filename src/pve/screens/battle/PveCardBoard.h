#pragma once

#include "base/Ref.h"
#include "base/Trackable.h"

namespace velmora {

class EntityInPve;

// What a card on the board may ask of the board it stands on: its neighbours, its words, the hero's death warning and
// the turns of the cards that the run's script waits for. A card sees nothing else of the battle screen.
class PveCardBoard : public Trackable {
 public:
  // The card of another entity, while it is on the board.
  virtual Ptr<EntityInPve> GetEntityInPve(int serialId) const = 0;
  // The card came into view: its plot, if it has one, may begin.
  virtual void AppearBubbleDriving(EntityInPve& card) = 0;
  // The hero's health fell to the warning's share, or rose above it.
  virtual void OnDeathWarning(bool isWarning) = 0;
  virtual bool IsOpenWarningUI() const = 0;
  // A boss turned face up.
  virtual void OnBossRevealed(EntityInPve& card) = 0;
  // The monster that tells the crew to turn back turned face up.
  virtual void OnTurnBackRevealed() = 0;
};

}  // namespace velmora
