#include "world/minimap/CruiseLinerFormController.h"

#include "base/Format.h"
#include "base/Log.h"
#include "core/framework/AssetUtility.h"
#include "core/services/objects/SpriteUtility.h"
#include "data/TableMgr.h"
#include "data/rows/DRLocalcruiseship.h"
#include "data/rows/DRSubship.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace velmora {
namespace {

constexpr int kSsr = 1;
constexpr int kSr = 2;

}  // namespace

// A liner or ship without its row keeps what the card showed.
void CruiseLinerFormController::OnOpen(const UserData& userData) {
  UGuiFormController::OnOpen(userData);
  const auto found = OpenedWith<Parameters>(userData);
  if (!found) return Close();
  const int id = *found;
  const auto liner = TableMgr::GetDataRow<DRLocalcruiseship>(id);
  if (!liner) return Log::Warning("Cruise liner {0} has no row.", id);
  const auto ship = TableMgr::GetDataRow<DRSubship>(liner->ShipId);
  if (!ship) return Log::Warning("Cruise liner {0} sails ship {1}, which has no row.", id, liner->ShipId);
  Utility::SetSprite(RC().Get<Image>("Icon"), AssetUtility::GetSlgShipIconAsset(ship->Icon), true, false);
  RC().Get<Text>("Name")->SetText(ship->Name);
  if (ship->Dis.empty()) {
    Log::Warning("Ship {0} has no description.", ship->Id);
  } else {
    RC().Get<Text>("Description")->SetText(ship->Dis.front());
  }
  RC().Get<Text>("TaxValue")->SetText(Format("{0}", liner->Tax));
  RC().Get<Text>("Content1")->SetText(liner->ShipLength);
  RC().Get<Text>("Content2")->SetText(liner->ShipWidth);
  RC().Get<Text>("Content3")->SetText(liner->ShipDrain);
  RC().Get<Text>("Content4")->SetText(liner->ShipLoad);
  RC().Get("SSR")->SetActive(liner->Quality == kSsr);
  RC().Get("SR")->SetActive(liner->Quality == kSr);
}

}  // namespace velmora
