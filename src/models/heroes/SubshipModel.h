#pragma once

#include <vector>

#include "models/ServerModel.h"

namespace velmora {

// The ships that the player owns: rows of Subship, in the order of their arrival.
class SubshipModel : public ServerModel<SubshipModel> {
 public:
  struct EAAddShip : HotfixGameEventArgs<EAAddShip> {};

  const std::vector<int>& AllShips() const { return m_Subships; }
  bool HasShip(int id) const;
  static void NcGetShip(int shipId);

  using Handles = Messages<Msg::NsInitSubships, Msg::NsGetShip>;
  void On(const Msg::NsInitSubships& message);
  void On(const Msg::NsGetShip& message);

 protected:
  void OnClear() override { m_Subships.clear(); }

 private:
  // Keeps each ship once.
  void AddShip(int shipId);

  std::vector<int> m_Subships;
};

}  // namespace velmora
