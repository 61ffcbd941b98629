/*
 * Lookups that the smithy's forms share: a slot's tab, name and capacity, a part's quality frame,
 * and a sample part picked from AdmiralConfig.
 */
#include "heroes/smithy/SmithyParts.h"

#include <algorithm>

#include "base/Format.h"
#include "core/framework/AssetUtility.h"
#include "data/TableConst.h"
#include "data/TableMgr.h"
#include "data/rows/DRPartsposition.h"
#include "messages/Admiral.h"
#include "models/ModelManager.h"
#include "models/admiral/AdmiralConfig.h"

namespace velmora::SmithyParts {

using enum Msg::EAdmiralPart;

const std::array<Msg::EAdmiralPart, 6> kTabs = {AcBow, AcCable, AcCannon, AcEmbolon, AcDeck, AcAnchor};

int TabOf(Msg::EAdmiralPart slot) {
  const auto found = std::ranges::find(kTabs, slot);
  return found == kTabs.end() ? -1 : static_cast<int>(found - kTabs.begin());
}

int Capacity() { return GetIntConst(TableConst::PartCapacity); }

std::string SlotName(Msg::EAdmiralPart slot) {
  const auto row = TableMgr::GetDataRow<DRPartsposition>(static_cast<int>(slot));
  return row ? row->Name.GetString() : "";
}

// Integer division puts the stars in pairs: 0 and 1 give 1, 2 and 3 give 2, and 5 gives 3.
int QualityOf(int star) { return star / 2 + 1; }

std::string QualityBg(int grade) { return AssetUtility::GetANewUiAsset(Format("Bg_CommonUI_QualityBg{0}", grade)); }

int64_t SamplePartId() {
  const auto& config = ModelManager::Get<AdmiralConfig>();
  int64_t fitted = 0;
  for (const auto& [slot, parts] : config.Parts) {
    for (const auto& [id, part] : parts) {
      const auto worn = config.GetEquipedPart(slot);
      // The first part that is not fitted ends the search. Fitted ones are passed over, but the
      // first of them is kept as the fallback.
      if (!worn || worn->Id != id) return id;
      if (!fitted) fitted = id;
    }
  }
  return fitted;
}

}  // namespace velmora::SmithyParts
