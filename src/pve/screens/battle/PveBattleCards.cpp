/*
 * Tracks each card from the start of its loading to its return to the pool. Reserve leaves an
 * empty entry and a number, Claim checks that number when the load ends, and Place fills the
 * entry. Forget moves a card to m_Leaving, from which Unspawn or RemoveAll takes it.
 */
#include "pve/screens/battle/PveBattleCards.h"

#include <algorithm>
#include <utility>

#include "base/Log.h"
#include "pve/screens/battle/EntityInPve.h"

namespace velmora {

Ptr<EntityInPve> PveBattleCards::Find(int serialId) const {
  const auto card = m_Cards.find(serialId);
  return card == m_Cards.end() ? nullptr : card->second.Get();
}

int PveBattleCards::Reserve(int serialId) {
  m_Cards[serialId] = nullptr;
  // One counter serves all ids: if id 5 gets 1, is cancelled and gets 2, a late Claim(5, 1) fails.
  const int reservation = ++m_NextReservation;
  m_Reservations[serialId] = reservation;
  return reservation;
}

bool PveBattleCards::Claim(int serialId, int reservation) {
  const auto reserved = m_Reservations.find(serialId);
  if (reserved == m_Reservations.end() || reserved->second != reservation) return false;
  m_Reservations.erase(reserved);
  return true;
}

void PveBattleCards::Place(int serialId, const Ref<EntityInPve>& card) {
  if (const auto old = m_Cards.find(serialId); old != m_Cards.end() && old->second) {
    Log::Error("already have entity with serial id {0}, will override", serialId);
  }
  m_Cards[serialId] = card;
}

void PveBattleCards::Cancel(int serialId) {
  m_Cards.erase(serialId);
  m_Reservations.erase(serialId);
}

void PveBattleCards::Forget(const Ref<EntityInPve>& card) {
  m_Cards.erase(card->serialId);
  m_Leaving.push_back(card);
}

void PveBattleCards::Unspawn(const Ref<EntityInPve>& card) {
  std::erase(m_Leaving, card);
  if (m_Pool) m_Pool->Unspawn(card);
}

void PveBattleCards::RemoveAll(const std::function<void(const Ref<EntityInPve>&)>& unspawn) {
  // The map is emptied before the callbacks run, so they may change m_Cards without upsetting this
  // loop.
  for (const auto& [serialId, card] : std::exchange(m_Cards, {})) {
    if (card) unspawn(card);
  }
  for (const auto& card : std::exchange(m_Leaving, {})) unspawn(card);
  m_Reservations.clear();
}

}  // namespace velmora
