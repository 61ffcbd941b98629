#pragma once

#include <functional>
#include <map>
#include <vector>

#include "base/Ref.h"
#include "game/HotfixObjectPool.h"

namespace velmora {

class EntityInPve;

// The cards on the board by serial id, with the reservations of those still loading and the cards on their way out.
// A card comes from the shared pool of card views and goes back to it.
class PveBattleCards {
 public:
  using Map = std::map<int, Ref<EntityInPve>>;

  void SetPool(const Handle<ObjectPool<EntityInPve>>& pool) { m_Pool = pool; }
  // A card that still loads has an empty entry.
  const Map& All() const { return m_Cards; }
  bool Has(int serialId) const { return m_Cards.contains(serialId); }
  Ptr<EntityInPve> Find(int serialId) const;

  // Marks the serial id's card as loading, under a new reservation, which it returns.
  int Reserve(int serialId);
  // Whether the card made for `reservation` is still wanted: a reservation cancelled or made again is not. A wanted
  // card's reservation ends here.
  bool Claim(int serialId, int reservation);
  // The card of a loaded entity takes its place; a card that was there already is logged and overridden.
  void Place(int serialId, const Ref<EntityInPve>& card);
  // A card still loading is not wanted when it comes.
  void Cancel(int serialId);
  // The card leaves the board; it is given back with the others when it has gone, or when the board is cleared.
  void Forget(const Ref<EntityInPve>& card);
  // Back to the pool, once it has gone.
  void Unspawn(const Ref<EntityInPve>& card);
  // Every card off the board, those on their way out too, each through `unspawn`; no reservation stays.
  void RemoveAll(const std::function<void(const Ref<EntityInPve>&)>& unspawn);

 private:
  Map m_Cards;
  // Cards that are on their way out, which go back to the pool with the board.
  std::vector<Ref<EntityInPve>> m_Leaving;
  // The reservation that each serial id's card is being made for.
  std::map<int, int> m_Reservations;
  int m_NextReservation = 0;
  Handle<ObjectPool<EntityInPve>> m_Pool;
};

}  // namespace velmora
