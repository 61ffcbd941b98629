#pragma once

#include <string>

#include "core/widgets/CommonImage.h"
#include "core/widgets/CommonText.h"
#include "engine/scene/SceneObject.h"
#include "ui/widgets/ListRows.h"

namespace velmora {

// Shows one line of a bonus or attribute list: what it is, and what is added to it.
void ShowAttDesc(const Handle<CommonText>& text, const Handle<SceneObject>& addIcon, const Handle<CommonText>& add,
                 const std::string& desc, const std::string& addDesc, bool isAdd);

// One line of a bonus or attribute list in a copy of a row template. The lists of the interactive item form and of
// the bonus section have rows of the same keys, each its template's own; `Keys` is the view of that row.
template <class Keys>
class AttributeItem : public ListRow {
 public:
  explicit AttributeItem(ListCell& cell) : ListRow(cell) {
    const Handle<SceneObject> row = Object();
    row->GetOrAddComponent<ReferenceCollector>();
    m_View.Bind(RC());
  }
  void OnShowAttDesc(const std::string& desc, const std::string& addDesc, bool isAdd) {
    ShowAttDesc(m_View.Desc, m_View.AddValueIcon.Object(), m_View.AddDesc, desc, addDesc, isAdd);
  }

 private:
  Keys m_View;
};

}  // namespace velmora
