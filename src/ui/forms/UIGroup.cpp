#include "ui/forms/UIGroup.h"

#include <algorithm>

#include "base/Log.h"
#include "engine/ui/Canvas.h"
#include "ui/UIFormController.h"

namespace velmora {

UIGroup::UIGroup(std::string name, int depth, const Handle<SceneObject>& uiRoot)
    : m_Name(std::move(name)), m_Depth(depth), m_Root(SceneObject::Create(Format("UI Group - {0}", m_Name), uiRoot)) {
  m_Root->SetLayer(Layers::kUI);
  m_Root->GetOrAddComponent<RectTransform>()->FillParent();
  m_Canvas = m_Root->AddComponent<Canvas>();
  m_Canvas->SortAt(SortingOrder());
}

void UIGroup::SetDepth(int depth) {
  if (std::exchange(m_Depth, depth) == depth) return;
  m_Canvas->SortAt(SortingOrder());
  Refresh();
}

void UIGroup::SetPause(bool pause) {
  if (std::exchange(m_Pause, pause) != pause) Refresh();
}

Ref<UIForm> UIGroup::CurrentUIForm() const { return m_UIFormInfos.empty() ? nullptr : m_UIFormInfos.front()->Form; }

std::vector<Ref<UIForm>> UIGroup::GetAllUIForms() const {
  std::vector<Ref<UIForm>> forms;
  for (const auto& info : m_UIFormInfos) forms.push_back(info->Form);
  return forms;
}

Ref<UIGroup::UIFormInfo> UIGroup::FindInfo(const UIForm& form) const {
  const auto found = std::ranges::find(m_UIFormInfos, &form, [](const auto& info) { return info->Form.Get(); });
  return found == m_UIFormInfos.end() ? nullptr : *found;
}

void UIGroup::AddUIForm(Ref<UIForm> form) {
  m_UIFormInfos.insert(m_UIFormInfos.begin(), MakeRef<UIFormInfo>(UIFormInfo{std::move(form)}));
}

bool UIGroup::RemoveUIForm(const UIForm& form) {
  const Ref<UIFormInfo> info = FindInfo(form);
  if (!info) {
    Log::Warning("RemoveUIForm ,UI has Removed '{0}', UI form asset name is '{1}'.", form.SerialId(),
                 form.UIFormAssetName());
    return false;
  }
  // First, so that a form that closes itself again in these calls is turned away above.
  DropUIForm(form);
  SetCovered(*info, true);
  SetPaused(*info, true);
  return true;
}

void UIGroup::DropUIForm(const UIForm& form) { std::erase(m_UIFormInfos, FindInfo(form)); }

void UIGroup::RefocusUIForm(const UIForm& form) {
  const Ref<UIFormInfo> info = FindInfo(form);
  if (!info) throw ClientCoreException("Can not find UI form info.");
  std::erase(m_UIFormInfos, info);
  m_UIFormInfos.insert(m_UIFormInfos.begin(), info);
}

void UIGroup::Refresh() {
  // A form may open or close forms in any of these calls. The refresh which that causes leaves nothing for this one.
  const unsigned pass = ++m_RefreshCount;
  const auto superseded = [&] { return pass != m_RefreshCount; };

  bool pause = m_Pause;
  bool cover = false;
  int depth = UIFormCount();
  for (const auto& info : std::vector(m_UIFormInfos)) {
    info->Form->OnDepthChanged(m_Depth, depth--);
    if (superseded()) return;
    if (pause) {
      SetCovered(*info, true);
      if (!superseded()) SetPaused(*info, true);
    } else {
      SetPaused(*info, false);
      if (!superseded()) SetCovered(*info, cover);
      pause = info->Form->PauseCoveredUIForm();
      cover = true;
    }
    if (superseded()) return;
  }
}

void UIGroup::SetPaused(UIFormInfo& info, bool paused) {
  if (std::exchange(info.Paused, paused) == paused) return;
  paused ? info.Form->Controller().OnPause() : info.Form->Controller().OnResume();
}

void UIGroup::SetCovered(UIFormInfo& info, bool covered) {
  if (std::exchange(info.Covered, covered) == covered) return;
  covered ? info.Form->Controller().OnCover() : info.Form->Controller().OnReveal();
}

void UIGroup::Update(float elapseSeconds, float realElapseSeconds) {
  for (const auto& info : std::vector(m_UIFormInfos)) {
    // A form that has closed during this pass counts as paused too.
    if (!info->Paused) info->Form->Controller().OnUpdate(elapseSeconds, realElapseSeconds);
  }
}

}  // namespace velmora
