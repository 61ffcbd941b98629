#include "pve/screens/npc/PveDetailRows.h"

#include "base/Format.h"
#include "engine/prefab/ReferenceCollector.h"
#include "engine/ui/Text.h"

namespace velmora {

AttributeItem::AttributeItem(ListCell& cell) : ListRow(cell) { Object()->GetOrAddComponent<ReferenceCollector>(); }

// A description that ends in a percent sign is a share, and so is what is added to it.
void AttributeItem::OnShowAttDesc(const std::string& desc, const std::string& addDesc, bool isAdd) {
  ReferenceCollector& rc = RC();
  const auto add = rc.Get<Text>("AddDesc");
  const auto icon = rc.Get("AddValueIcon");
  if (add) add->Object().SetActive(isAdd);
  if (icon) icon->SetActive(isAdd);
  if (isAdd && add) {
    const bool percent = !desc.empty() && desc.back() == '%';
    add->SetText(Format("+{0}", percent ? Format("{0}{1}", addDesc, kPercent) : addDesc));
  }
  if (const auto text = rc.Get<Text>("Desc")) text->SetText(desc);
}

}  // namespace velmora
