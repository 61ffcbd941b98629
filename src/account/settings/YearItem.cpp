/*
 * Wraps one year button: SetYear shows a row's year and stores its id, and a tap passes that id to
 * OnClick.
 */
#include "account/settings/YearItem.h"

#include <string>

#include "data/rows/DRHistoryyears.h"
#include "engine/prefab/ReferenceCollector.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace velmora {

YearItem::YearItem(Handle<SceneObject> go) : GO(std::move(go)) {
  m_View.Bind(*GO->GetComponent<ReferenceCollector>());
  m_View.YearButton->OnClick.Set(this, [this] {
    // The id is read at the time of the tap, so a later SetYear needs no new handler.
    if (OnClick) OnClick(m_Year);
  });
}

void YearItem::SetYear(const DRHistoryyears& year) {
  m_View.Year->SetText(std::to_string(year.Year));
  m_Year = year.Id;
}

void YearItem::SetSelected(bool selected) { m_View.SelectYear.Object()->SetActive(selected); }

}  // namespace velmora
