/*
 * Writes a level and a value into two texts found through the object's reference collector. Init
 * must run before the texts can be set; the constructor for list cells does so itself.
 */
#include "panels/army/SoliderInfo.h"

#include "engine/prefab/ReferenceCollector.h"
#include "engine/ui/Text.h"
#include "views/panels/Military.h"

namespace velmora {

void SoliderInfo::Init(const Handle<SceneObject>& go) {
  m_Obj = go;
  m_Obj->SetActive(true);
  MilitaryView::SoliderItemView view;
  view.Bind(*m_Obj->GetOrAddComponent<ReferenceCollector>());
  m_SoliderLevelText = view.SoliderLevelText;
  m_SoliderLevelValue = view.SoliderLevelValue;
}

void SoliderInfo::SetSoliderInfo(const std::string& level, const std::string& value) {
  // A template may lack either text, and the other is still written.
  if (m_SoliderLevelText) m_SoliderLevelText->SetText(level);
  if (m_SoliderLevelValue) m_SoliderLevelValue->SetText(value);
}

void SoliderInfo::CloseUI() {
  if (m_Obj) m_Obj->Destroy();
  m_Obj = nullptr;
}

}  // namespace velmora
