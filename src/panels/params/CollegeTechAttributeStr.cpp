/*
 * Builds the texts for one research attribute: a full line, and a label with its value. The row's
 * Type chooses the wording, and StepOf works out the gain that a value line shows in green.
 */
#include "panels/params/CollegeTechAttributeStr.h"

#include "base/Format.h"
#include "core/services/localization/Localize.h"
#include "data/TableMgr.h"
#include "data/rows/DRPartsown.h"
#include "data/rows/DRResearchattributes.h"
#include "messages/College.h"
#include "models/ModelManager.h"
#include "models/research/CollegeTechAttributeModel.h"

namespace velmora {
namespace {

enum AttributeKind { kValueStep = 1, kSoldierLevel = 2, kShipPart = 3, kUnlock = 4 };

// What this row adds to the row of the step before it.
int StepOf(const DRResearchattributes& row) {
  // The first step has no earlier row to subtract, so its whole value is the gain.
  if (row.AttributesOrder <= 1) return row.AttributesValue;
  // Relies on the steps of one attribute having consecutive ids.
  const auto previous = TableMgr::GetDataRow<DRResearchattributes>(row.Id - 1);
  // Values are running totals: 30 after a step of 20 gives 10. Without an earlier row the full 30
  // counts.
  return row.AttributesValue - (previous ? previous->AttributesValue : 0);
}

}  // namespace

CollegeTechAttributeStr::CollegeTechAttributeStr(const DRResearchattributes& row, bool finished)
    : AttributesOrder(row.AttributesOrder) {
  const auto type = static_cast<Msg::TechnologyAttributeType>(row.AttributesID);
  const auto name = [&] { return Localize(CollegeTechAttributeModel::GetAttributesDis(type)); };
  switch (row.Type) {
    case kValueStep: {
      // Read from the model, so Value tells what the player has now, not what this row grants.
      const int current = ModelManager::Get<CollegeTechAttributeModel>().GetAttributeValue(type);
      ShowMessage = finished ? Format("{0}<color=#34A534FF> +{1}</color>"_markup, name(), StepOf(row))
                             : Format("{0} {1}<color=#34A534FF> +{2}</color>"_markup, name(), current, StepOf(row));
      Key = name();
      Value = std::to_string(current);
      break;
    }
    case kSoldierLevel:
      // Only the last two digits are shown as the level: 1205 reads as 5.
      ShowMessage = Localize("ScienceTip4", name(), row.AttributesValue % 100);
      Key = Localize("ScienceTip6", name());
      Value = Format("Lv.{0}", row.AttributesValue % 100);
      break;
    case kShipPart: {
      const auto part = TableMgr::GetDataRow<DRPartsown>(row.AttributesValue);
      // An unknown part gets an empty name.
      const Markup partName = part ? Markup::OfGame(part->Name) : Markup();
      ShowMessage = Localize("ScienceTip5", partName, row.AttributesValue);
      Key = Localize("ScienceTip5", "");
      Value = partName;
      break;
    }
    case kUnlock:
      ShowMessage = Localize("ScienceTip6", name());
      Key = Localize("ScienceTip6", "");
      Value = name();
      break;
    // Any other kind leaves all three texts empty, though AttributesOrder is set.
    default: break;
  }
}

}  // namespace velmora
