/*
 * Keeps, per city, a map of who holds which share and the city's capital, both as the server last
 * reported them, in one application-wide store that the static methods share. An exploration sync
 * rebuilds both maps, and an investment reply then updates a single city. What is still for sale
 * is derived on each call from the stored shares and never stored itself.
 */
#include "models/explore/ForceManager.h"

#include <map>

#include "base/AppStatic.h"
#include "base/Containers.h"
#include "base/Numeric.h"
#include "core/world/events/NpcCityEvents.h"
#include "data/TableConst.h"
#include "data/TableMgr.h"
#include "data/rows/DRNpcpower.h"
#include "messages/Explore.h"
#include "models/ModelManager.h"
#include "models/RequestLayer.h"
#include "models/player/UserInfo.h"

namespace velmora {
namespace {

using namespace Msg::Explore;

// Server shares are rounded to four places, so the smallest above zero is 0.0001, a hundred times
// this.
constexpr float kLeastShare = 0.000001f;

struct Forces {
  OrderedMap<int, std::string> Names;
  // Both by city id.
  std::map<int, ForceManager::Shares> Shares;
  std::map<int, int64_t> Capitals;
};

// Names come from the table and outlive OnClear; shares and capitals are the player's session data
// and do not.
Forces& TheForces() { return AppStatic<Forces>(); }

// To four decimal places, halves to even.
double RoundShare(double share) { return std::nearbyint(share * 10000) / 10000; }

double AvailableCapital(int cityId) {
  return ForceManager::AvailableShareOfCity(cityId) * static_cast<double>(ForceManager::CapitalOfCity(cityId));
}

}  // namespace

void ForceManager::OnInit() {
  LoadForces();
  ServerModel::OnInit();
}

void ForceManager::OnClear() {
  TheForces().Shares.clear();
  TheForces().Capitals.clear();
}

void ForceManager::OnDestroy() { TheForces().Names.clear(); }

void ForceManager::LoadForces() {
  if (!TheForces().Names.empty()) return;
  for (const DRNpcpower& row : TableMgr::Rows<DRNpcpower>()) TheForces().Names[row.Id] = row.PowerName.ToString();
}

// Replaces the city's whole share map, so forces from an earlier call are gone. The capital is
// left alone.
void ForceManager::AddForce(int cityId, int force1, double share1, int force2, double share2, double ownShare) {
  Shares& shares = TheForces().Shares[cityId] = {{OwnForceId, ownShare}};
  if (force1 != 0) shares[force1] = share1;
  if (force2 != 0) shares[force2] = share2;
}

const OrderedMap<int, std::string>& ForceManager::AllForces() { return TheForces().Names; }

std::string ForceManager::ForceName(int forceId) {
  if (forceId == OwnForceId) return ModelManager::Get<UserInfo>().UserName;
  return ValueOr(TheForces().Names, forceId, "Mysterious City");
}

// Returns a copy, which is empty for a city without an entry; its own share then reads as 0.
ForceManager::Shares ForceManager::ForcesOfCity(int cityId) { return ValueOr(TheForces().Shares, cityId); }

double ForceManager::OwnShareOfCity(int cityId) { return ValueOr(ForcesOfCity(cityId), OwnForceId); }

bool ForceManager::HasShareOnCity(int cityId) { return OwnShareOfCity(cityId) > kLeastShare; }

// Shares are compared as the server counts them, to four places: the table's 0.3 is a float a hair above the 0.3
// that a share of exactly thirty per cent arrives as.
bool ForceManager::IsMajorShareholder(int cityId) {
  return RoundShare(OwnShareOfCity(cityId)) >= RoundShare(GetFloatConst(TableConst::MajorShareholder));
}

int64_t ForceManager::CapitalOfCity(int cityId) { return ValueOr(TheForces().Capitals, cityId); }

// Shares of 0.3 and 0.25 leave 0.45. Rounding removes the residue of the subtractions, and the
// clamp gives 0 when the shares add up to more than 1. An unknown city yields 1, but its capital
// of 0 still leaves nothing to invest in.
double ForceManager::AvailableShareOfCity(int cityId) {
  double available = 1;
  for (const auto& [force, share] : ForcesOfCity(cityId)) available -= share;
  return Clamp(RoundShare(available), 0.0, 1.0);
}

// The tenth keeps a product such as 299.99999 from losing a whole coin.
int64_t ForceManager::AvailableInvestmentOfCity(int cityId) { return ToLong(AvailableCapital(cityId) + 0.1); }

// Changes nothing locally; share and capital move when NsInvest arrives.
bool ForceManager::Invest(int cityId) {
  if (AvailableCapital(cityId) < SingleInvestmentRatio) return false;
  SendRequest(NcInvest({.City = cityId}));
  return true;
}

void ForceManager::On(const NsSyncExploration& message) {
  // Cities absent from the message must not keep their old figures.
  OnClear();
  for (const PbCitySummary& city : message.Citys) {
    TheForces().Capitals[city.Id] = city.Capital;
    Shares& shares = TheForces().Shares[city.Id] = {{OwnForceId, RoundShare(city.OwnShare)}};
    for (const PbForce& force : city.Forces) shares[force.Id] = RoundShare(force.Share);
  }
}

// Only the player's share is replaced; the other forces keep theirs until the next sync. Both
// writes come before the event so that its listeners can read the new figures.
void ForceManager::On(const NsInvest& message) {
  TheForces().Capitals[message.City] = message.Capital;
  TheForces().Shares[message.City][OwnForceId] = RoundShare(message.OwnShare);
  NpcCityForceUpdateEvent::Fire(message.City);
}

}  // namespace velmora
