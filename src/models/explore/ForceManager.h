#pragma once

#include <string>

#include "base/OrderedMap.h"
#include "models/ServerModel.h"

namespace velmora {

// Who owns how much of each NPC city. A share is a fraction of the city's capital. A city that the server has not
// reported has no capital.
class ForceManager : public ServerModel<ForceManager> {
 public:
  // By force id.
  using Shares = OrderedMap<int, double>;

  // The player's key among the forces.
  static constexpr int OwnForceId = -1;
  // The least amount that can be invested.
  static constexpr float SingleInvestmentRatio = 0.02f;

  static void LoadForces();
  // A force of 0 is none.
  static void AddForce(int cityId, int force1, double share1, int force2, double share2, double ownShare);

  static const OrderedMap<int, std::string>& AllForces();
  static std::string ForceName(int forceId);

  static Shares ForcesOfCity(int cityId);
  static double OwnShareOfCity(int cityId);
  static bool HasShareOnCity(int cityId);
  static bool IsMajorShareholder(int cityId);
  static int64_t CapitalOfCity(int cityId);
  static double AvailableShareOfCity(int cityId);
  static int64_t AvailableInvestmentOfCity(int cityId);

  // False, and nothing is sent, when too little is left to buy.
  static bool Invest(int cityId);

  using Handles = Messages<Msg::Explore::NsSyncExploration, Msg::Explore::NsInvest>;
  void On(const Msg::Explore::NsSyncExploration& message);
  void On(const Msg::Explore::NsInvest& message);

 protected:
  void OnInit() override;
  void OnClear() override;
  void OnDestroy() override;
};

}  // namespace velmora
