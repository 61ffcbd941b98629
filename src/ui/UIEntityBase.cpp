#include "ui/UIEntityBase.h"

#include "base/Exception.h"
#include "base/Log.h"
#include "core/framework/AssetUtility.h"
#include "core/resources/ResourceComponent.h"
#include "core/services/objects/SceneObjectExtension.h"
#include "engine/prefab/Prefab.h"

namespace velmora {

void UIEntityBase::ReportWrongType(const std::type_info& wanted, const std::type_info& given) const {
  Log::Error("'{0}' is set up with {1}, not with {2}.", m_PrefabName, TypeName(given), TypeName(wanted));
}

void UIEntityBase::Begin(Handle<ObjectPoolBase> pool, const UserData& userData, const std::optional<Action>& ready) {
  m_Pool = std::move(pool);
  m_IsInUse = true;
  m_Active = true;
  // Its object may also have been destroyed along with a parent.
  if (!Target) return InitInstance(userData, ready);
  Setup(userData);
  if (ready) (*ready)();
}

void UIEntityBase::InitInstance(const UserData& userData, const std::optional<Action>& ready) {
  m_IsInited = false;
  const auto loaded = [this, userData, ready](const Ref<Prefab>& prefab) {
    if (ready && !*ready) return Recycle();
    Target = prefab->Instantiate();
    m_Rc = Target->GetOrAddComponent<ReferenceCollector>();
    Init();
    Setup(userData);
    m_IsInited = true;
    if (ready) (*ready)();
  };
  GameCore::Resource().Load<Prefab>(AssetUtility::GetUIEntityAsset(m_PrefabName), {&m_WhileInUse, loaded});
}

void UIEntityBase::RecycleWith(Scope& scope) {
  if (!m_IsInUse) return;
  // Bound to this use: by the end of the scope somebody else may have the entity.
  scope.Defer([recycle = m_WhileInUse.Bind(Action(this, &UIEntityBase::Recycle))] { recycle(); });
}

// The pool may let the entity go as it takes it back, so an override does its own part before it calls this, and
// touches nothing of the entity after.
void UIEntityBase::Recycle() {
  if (!std::exchange(m_IsInUse, false)) return;
  m_WhileInUse.End();
  if (m_Pool) m_Pool->Unspawn(this);
}

void UIEntityBase::OnUnspawn() {
  if (!Target) return;
  Target->SetActive(false);
  Target->SetParent(HotfixMain::HotfixObjectPool().PoolRoot(), false);
}

void UIEntityBase::SetParent(const Handle<SceneObject>& parent) { Utility::UI::AttachChild(parent, Target); }

void UIEntityBase::InsertInto(const Handle<SceneObject>& parent, int index) {
  SetParent(parent);
  if (parent) Target->SetSiblingIndex(std::min(index, parent->ChildCount() - 1));
}

void UIEntityBase::SetScale(const Vector3& scale) { Target->SetLocalScale(scale); }

void UIEntityBase::SetActive(bool visible) {
  m_Active = visible;
  if (Target) Target->SetActive(visible);
}

}  // namespace velmora
