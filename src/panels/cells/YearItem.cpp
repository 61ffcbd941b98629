/*
 * Shows one year on a button and passes the id of its row to OnClick when tapped.
 */
#include "panels/cells/YearItem.h"

#include "data/rows/DRHistoryyears.h"
#include "engine/prefab/ReferenceCollector.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace velmora {

YearItem::YearItem(Handle<SceneObject> go) : GO(std::move(go)) {
  // The handler reads m_Year at the tap, so SetYear can give the same item another year without
  // wiring the button again.
  GO->GetComponent<ReferenceCollector>()->Get<Button>("YearItem")->OnClick.Set(this, [this] { OnClick(m_Year); });
}

void YearItem::SetYear(const DRHistoryyears& year) {
  GO->GetComponent<ReferenceCollector>()->Get<Text>("LabYear")->SetText(std::to_string(year.Year));
  m_Year = year.Id;
}

}  // namespace velmora
