#include "ui/widgets/TapBtn.h"

#include "core/services/objects/SceneObjectExtension.h"
#include "core/widgets/CommonButton.h"
#include "engine/prefab/ReferenceCollector.h"

namespace velmora {

void TapBtnBase::Bind(const Handle<SceneObject>& go, Action onClick) {
  m_Obj = go;
  go->GetComponent<CommonButton>()->OnClick.Set(std::move(onClick));
  // Second, and on its own, since the form's handler may let go of this tab.
  go->GetComponent<CommonButton>()->OnClick.Add(this, [this] { SetSelect(true); });
}

void TapBtnBase::SetSelect(bool select) {
  m_IsSelect = select;
  if (!m_Obj) return;
  // By string: the button is any element with these two keys in its own collector, of whichever template the
  // caller's tab bar has.
  const auto elements = m_Obj->GetComponent<ReferenceCollector>();
  Utility::SetGameObjectActive(elements->Get("SelectedIcon"), select);
  Utility::SetGameObjectActive(elements->Get("NoSelectBtnText"), !select);
}

void TapBtnBase::ClearUIObj() {
  if (m_Obj) m_Obj->Destroy();
}

void TapBtn::Init(const Handle<SceneObject>& go, Delegate<void(Msg::EMailType)> action, Msg::EMailType eMailType) {
  const auto report = [=, this] {
    if (!IsSelect()) action(eMailType);
  };
  Bind(go, {this, report});
}

void LetterTapBtn::Init(const Handle<SceneObject>& go, Delegate<void(CantactType)> action, CantactType cantactType) {
  Bind(go, {this, [=] { action(cantactType); }});
}

}  // namespace velmora
