#include "pve/screens/npc/PveDetailRows.h"

#include "base/Format.h"
#include "engine/prefab/ReferenceCollector.h"
#include "engine/ui/Text.h"

namespace velmora {

void AttributeItem::Init(const Handle<SceneObject>& view) { m_Obj = view; }

// A description that ends in a percent sign is a share, and so is what is added to it.
void AttributeItem::OnShowAttDesc(const std::string& desc, const std::string& addDesc, bool isAdd) {
  if (!m_Obj) return;
  ReferenceCollector& rc = *m_Obj->GetOrAddComponent<ReferenceCollector>();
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

void AttributeItem::ClearAttributeItemUI() {
  if (m_Obj) m_Obj->Destroy();
  m_Obj = nullptr;
}

}  // namespace velmora
