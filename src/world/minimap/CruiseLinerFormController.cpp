/*
 * Fills a card from two table rows: the liner's, found by the id that the form is opened with, and
 * its ship's, found through the liner's ShipId. OnInit binds the view, and OnOpen then writes the
 * card anew for each liner.
 */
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

// A quality other than these two shows neither badge.
constexpr int kSsr = 1;
constexpr int kSr = 2;

}  // namespace

// A liner or ship without its row keeps what the card showed.
void CruiseLinerFormController::OnInit(const UserData& userData, UIForm& form) {
  UGuiFormController::OnInit(userData, form);
  m_View.Bind(RC());
}

void CruiseLinerFormController::OnOpen(const UserData& userData) {
  UGuiFormController::OnOpen(userData);
  const auto found = OpenedWith<Parameters>(userData);
  // Without an id there is nothing to show and the form closes; a missing row is logged and leaves
  // it open.
  if (!found) return Close();
  const int id = *found;
  const auto liner = TableMgr::GetDataRow<DRLocalcruiseship>(id);
  if (!liner) return Log::Warning("Cruise liner {0} has no row.", id);
  // Both rows are fetched before the first element is written, so a missing ship cannot leave the
  // card half changed.
  const auto ship = TableMgr::GetDataRow<DRSubship>(liner->ShipId);
  if (!ship) return Log::Warning("Cruise liner {0} sails ship {1}, which has no row.", id, liner->ShipId);
  Utility::SetSprite(m_View.Icon, AssetUtility::GetSlgShipIconAsset(ship->Icon), true, false);
  m_View.Name->SetText(ship->Name);
  if (ship->Dis.empty()) {
    Log::Warning("Ship {0} has no description.", ship->Id);
  } else {
    m_View.Description->SetText(ship->Dis.front());
  }
  m_View.TaxValue->SetText(Format("{0}", liner->Tax));
  m_View.Content[0]->SetText(liner->ShipLength);
  m_View.Content[1]->SetText(liner->ShipWidth);
  m_View.Content[2]->SetText(liner->ShipDrain);
  m_View.Content[3]->SetText(liner->ShipLoad);
  // Both badges are set each time, so that one lit for an earlier liner goes out.
  m_View.SSR.Object()->SetActive(liner->Quality == kSsr);
  m_View.SR.Object()->SetActive(liner->Quality == kSr);
}

}  // namespace velmora
