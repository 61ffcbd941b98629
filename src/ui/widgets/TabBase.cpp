/*
 * Loads a page's prefab on construction and accepts Show and Hide before it arrives: they then
 * just record m_visible, and Attach applies it once the page exists.
 */
#include "ui/widgets/TabBase.h"

#include "core/framework/AssetUtility.h"
#include "core/framework/GameCore.h"
#include "core/resources/ResourceComponent.h"
#include "engine/prefab/Prefab.h"
#include "engine/ui/RectTransform.h"

namespace velmora {

TabBase::TabBase(std::string_view assetName, Handle<SceneObject> parent, int eTab)
    : m_eType(eTab), m_parentTransform(std::move(parent)) {
  GameCore::Resource().Load<Prefab>(AssetUtility::GetUIEntityAsset(assetName),
                                    {this, [this](const Ref<Prefab>& prefab) { Attach(*prefab); }});
}

void TabBase::Attach(const Prefab& prefab) {
  // The parent may have gone while the prefab was loading.
  if (!m_parentTransform) return;
  m_gameObject = prefab.Instantiate(m_parentTransform);
  m_gameObject->GetComponent<RectTransform>()->FillParent();
  OnInit();
  // Set after OnInit, so a Show called from there only records the wish and OnShow runs once,
  // below.
  m_Inited = true;
  m_gameObject->SetActive(m_visible);
  if (m_visible) OnShow();
}

void TabBase::Show() {
  m_visible = true;
  if (!m_Inited || !m_gameObject) return;
  m_gameObject->SetActive(true);
  OnShow();
}

void TabBase::Hide() {
  if (m_visible && m_Inited) OnHide();
  if (m_gameObject) m_gameObject->SetActive(false);
  m_visible = false;
}

}  // namespace velmora
