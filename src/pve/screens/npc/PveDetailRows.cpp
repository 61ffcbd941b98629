#include "pve/screens/npc/PveDetailRows.h"

#include "base/Format.h"

namespace velmora {

// A description that ends in a percent sign is a share, and so is what is added to it.
void ShowAttDesc(const Handle<CommonText>& text, const Handle<SceneObject>& addIcon, const Handle<CommonText>& add,
                 const std::string& desc, const std::string& addDesc, bool isAdd) {
  if (add) add->Object().SetActive(isAdd);
  if (addIcon) addIcon->SetActive(isAdd);
  if (isAdd && add) {
    const bool percent = !desc.empty() && desc.back() == '%';
    add->SetText(Format("+{0}", percent ? Format("{0}%", addDesc) : addDesc));
  }
  if (text) text->SetText(desc);
}

}  // namespace velmora
