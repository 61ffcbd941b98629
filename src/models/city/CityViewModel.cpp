/*
 * Relays the level both ways: one from the server goes to the view, and one the view begins to
 * show is echoed back to it, then sent to the server.
 */
#include "models/city/CityViewModel.h"

#include "messages/Building.h"
#include "models/RequestLayer.h"

namespace velmora {

void CityViewModel::OnInit() {
  WhileAlive().Subscribe<EASyncCityViewLevel>(this, &CityViewModel::Synchronization);
  ServerModel::OnInit();
}

void CityViewModel::On(const Msg::NsCityViewLevel& message) { EAS2C_CityViewLevel::Fire(message.CityViewLevel); }

void CityViewModel::Synchronization(const EASyncCityViewLevel& event) {
  EAS2C_CityViewLevel::Fire(event.level);
  SendRequest(Msg::NcSynchronization({.CityViewLevel = event.level}));
}

}  // namespace velmora
