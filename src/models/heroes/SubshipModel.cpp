/*
 * Keeps the list of owned ships: the initial message replaces it whole, and NsGetShip appends one
 * ship unless it is there already, firing EAAddShip in both cases.
 */
#include "models/heroes/SubshipModel.h"

#include "base/Containers.h"
#include "messages/Hero.h"
#include "models/RequestLayer.h"

namespace velmora {

bool SubshipModel::HasShip(int id) const { return Contains(m_Subships, id); }

void SubshipModel::NcGetShip(int shipId) { SendRequest(Msg::NcGetShip({.ShipId = shipId})); }

void SubshipModel::On(const Msg::NsInitSubships& message) { m_Subships = message.Subships; }

void SubshipModel::On(const Msg::NsGetShip& message) {
  AddShip(message.ShipId);
  EAAddShip::Fire();
}

void SubshipModel::AddShip(int shipId) {
  if (!HasShip(shipId)) m_Subships.push_back(shipId);
}

}  // namespace velmora
