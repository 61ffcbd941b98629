/*
 * Registers the admiral screens by adding each controller type to the shared FormControllers()
 * collection, from the main screen to the talent forms. RegisterAdmiral passes types alone, with
 * no instance, slot or other opening value.
 */
#include "heroes/admiral/RegisterAdmiral.h"

#include "heroes/admiral/AdmiralAttrMainFormController.h"
#include "heroes/admiral/AdmiralConfigFormController.h"
#include "heroes/admiral/AdmiralInventoryFormController.h"
#include "heroes/admiral/AdmiralInventoryInfoFormController.h"
#include "heroes/admiral/AdmiralLevelFormController.h"
#include "heroes/admiral/AdmiralLevelUpFormController.h"
#include "heroes/admiral/AdmiralMainFormController.h"
#include "heroes/admiral/AdmiralTalentMainFormController.h"
#include "heroes/admiral/AdmiralTalentStudyFormController.h"
#include "heroes/admiral/AdmiralTalentUpgradeFormController.h"
#include "heroes/admiral/AdmiralTreasureMainFormController.h"
#include "heroes/admiral/TreasureListFormController.h"
#include "ui/UIFormController.h"

namespace velmora {

void RegisterAdmiral() {
  FormControllers().Add<AdmiralMainFormController>();
  FormControllers().Add<AdmiralAttrMainFormController>();
  FormControllers().Add<AdmiralLevelFormController>();
  FormControllers().Add<AdmiralLevelUpFormController>();
  FormControllers().Add<AdmiralConfigFormController>();
  FormControllers().Add<AdmiralInventoryFormController>();
  FormControllers().Add<AdmiralInventoryInfoFormController>();
  // The treasure screen and the list that an open slot leads to are separate controllers, so each
  // has its own entry. Dropping one leaves the other registered without its partner.
  FormControllers().Add<AdmiralTreasureMainFormController>();
  FormControllers().Add<TreasureListFormController>();
  FormControllers().Add<AdmiralTalentMainFormController>();
  FormControllers().Add<AdmiralTalentStudyFormController>();
  FormControllers().Add<AdmiralTalentUpgradeFormController>();
}

}  // namespace velmora
