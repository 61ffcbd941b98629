#include "ui/forms/UIManager.h"

#include <algorithm>

#include "base/Log.h"
#include "core/resources/ResourceComponent.h"
#include "engine/prefab/Prefab.h"
#include "game/HotfixMain.h"
#include "game/HotfixObjectPool.h"
#include "ui/UIFormController.h"

namespace velmora {

class UIFormInstanceObject final : public HotfixObjectBase {
 public:
  UIFormInstanceObject(const std::string& assetName, Ref<Prefab> asset, UIGroup& group)
      : HotfixObjectBase(asset->Instantiate(group.GroupRoot())), Form(MakeRef<UIForm>(assetName, Target, group)) {
    Name = assetName;
    Target->SetLocalScale(1);
    Target->SetLayerRecursively(Layers::kUI);
  }

  // When the client ends with the form open: what the scope has deferred may still need the controller's members.
  ~UIFormInstanceObject() override {
    if (Form->m_Controller) Form->m_Controller->WhileOpen().End();
  }

  void Release(bool isShutdown) override {
    Form->OnRelease();
    HotfixObjectBase::Release(isShutdown);
  }

  const Ref<UIForm> Form;
};

namespace {

constexpr int kInstanceCapacity = 16;
// Twice the closed forms that the pool keeps: enough for those that a player goes back and forth between, few enough
// that their pictures do not pile up over a long game.
constexpr size_t kKeptTemplates = 2 * kInstanceCapacity;
constexpr float kInstanceExpireSeconds = 60;

void CheckAssetName(std::string_view uiFormAssetName) {
  if (uiFormAssetName.empty()) throw ClientCoreException("UI form asset name is invalid.");
}

void CheckGroupName(std::string_view uiGroupName) {
  if (uiGroupName.empty()) throw ClientCoreException("UI group name is invalid.");
}

}  // namespace

void UIManager::SetUp(Handle<SceneObject> instanceRoot) {
  m_InstanceRoot = std::move(instanceRoot);
  m_InstancePool =
      HotfixMain::HotfixObjectPool().CreateSingleSpawnObjectPool<UIFormInstanceObject>("UIFormInstanceObject");
  SetInstanceAutoReleaseInterval(kInstanceExpireSeconds);
  SetInstanceCapacity(kInstanceCapacity);
  SetInstanceExpireTime(kInstanceExpireSeconds);
  SetInstancePriority(0);
}

ObjectPoolBase& UIManager::InstancePool() const { return *m_InstancePool; }

void UIManager::Update(float elapseSeconds, float realElapseSeconds) {
  for (const auto& form : std::exchange(m_RecycleQueue, {})) {
    form->OnRecycle();
    m_InstancePool->Unspawn(form->Object());
  }
  for (const auto& group : m_UIGroups) group->Update(elapseSeconds, realElapseSeconds);
}

void UIManager::Shutdown() {
  // When the whole scene is going, there is nothing left for a controller to put away.
  if (m_InstanceRoot && m_InstanceRoot->ActiveInHierarchy()) CloseAllLoadedUIForms();
  m_RecordList.clear();
  m_OpenedUIFormStack.clear();
  CloseAllLoadingUIForms();
  m_UIGroups.clear();
  m_RecycleQueue.clear();
  m_Templates.clear();
}

void UIManager::DropTemplates() {
  for (const auto& [name, kept] : std::exchange(m_Templates, {})) GameCore::Resource().UnloadAsset(kept.Parsed);
}

void UIManager::KeepRoomForTemplate() {
  if (m_Templates.size() < kKeptTemplates) return;
  const auto oldest =
      std::ranges::min_element(m_Templates, {}, [](const auto& entry) { return entry.second.LastOpening; });
  GameCore::Resource().UnloadAsset(oldest->second.Parsed);
  m_Templates.erase(oldest);
}

bool UIManager::AddUIGroup(std::string_view uiGroupName, int depth) {
  CheckGroupName(uiGroupName);
  if (HasUIGroup(uiGroupName)) return false;
  m_UIGroups.push_back(MakeRef<UIGroup>(std::string(uiGroupName), depth, m_InstanceRoot));
  return true;
}

Ptr<UIGroup> UIManager::GetUIGroup(std::string_view uiGroupName) const {
  const auto found = std::ranges::find_if(m_UIGroups, [&](const auto& group) { return group->Name() == uiGroupName; });
  return found == m_UIGroups.end() ? nullptr : found->Get();
}

std::vector<Ref<UIForm>> UIManager::GetAllLoadedUIForms() const {
  std::vector<Ref<UIForm>> forms;
  for (const auto& group : m_UIGroups) {
    for (const auto& info : group->m_UIFormInfos) forms.push_back(info->Form);
  }
  return forms;
}

Ref<UIForm> UIManager::GetUIForm(int serialId) const {
  for (const auto& form : GetAllLoadedUIForms()) {
    if (form->SerialId() == serialId) return form;
  }
  return nullptr;
}

Ref<UIForm> UIManager::GetUIForm(std::string_view uiFormAssetName) const {
  const auto forms = GetUIForms(uiFormAssetName);
  return forms.empty() ? nullptr : forms.front();
}

std::vector<Ref<UIForm>> UIManager::GetUIForms(std::string_view uiFormAssetName) const {
  CheckAssetName(uiFormAssetName);
  auto forms = GetAllLoadedUIForms();
  std::erase_if(forms, [&](const auto& form) { return form->UIFormAssetName() != uiFormAssetName; });
  return forms;
}

std::vector<int> UIManager::GetAllLoadingUIFormSerialIds() const {
  std::vector<int> serialIds;
  for (const auto& request : m_UIFormsBeingLoaded) serialIds.push_back(request.SerialId);
  return serialIds;
}

bool UIManager::IsLoadingUIForm(int serialId) const {
  return std::ranges::count(m_UIFormsBeingLoaded, serialId, &OpenUIFormInfo::SerialId) > 0;
}

bool UIManager::IsLoadingUIForm(std::string_view uiFormAssetName) const {
  return std::ranges::count(m_UIFormsBeingLoaded, uiFormAssetName, &OpenUIFormInfo::UIFormAssetName) > 0;
}

int UIManager::OpenUIForm(const std::string& uiFormAssetName, std::string_view uiGroupName, int priority,
                          bool pauseCoveredUIForm, const UserData& userData) {
  OnOpenForm.Invoke();
  CheckAssetName(uiFormAssetName);
  CheckGroupName(uiGroupName);
  if (!HasUIGroup(uiGroupName)) throw ClientCoreException(Format("UI group '{0}' is not exist.", uiGroupName));

  // The form still opens, as it would with nothing.
  FormControllers().Accepts(UIForm::ControllerClassOf(uiFormAssetName), userData);
  const OpenUIFormInfo request{m_Serial++, uiFormAssetName, std::string(uiGroupName), pauseCoveredUIForm, userData};
  auto pooled = m_InstancePool->Spawn(uiFormAssetName);
  // A kept instance stays in the group it was made for: a form opened in another group, over a panel of a higher
  // one, gets a new instance there.
  if (pooled && &pooled->Form->Group() != GetUIGroup(uiGroupName).Get()) {
    Discard(*pooled);
    pooled = nullptr;
  }
  if (pooled) {
    InternalOpenUIForm(request, *pooled, 0);
  } else if (const auto kept = m_Templates.find(uiFormAssetName); kept != m_Templates.end()) {
    kept->second.LastOpening = ++m_Openings;
    InternalOpenUIForm(request, NewInstance(uiFormAssetName, kept->second.Parsed, request), 0);
  } else {
    LoadUIForm(request, priority);
  }
  return request.SerialId;
}

void UIManager::LoadUIForm(const OpenUIFormInfo& request, int priority) {
  const auto failed = [this, request](const std::string& name, LoadResourceStatus status, const std::string& error,
                                      const UserData&) {
    EndLoading(request.SerialId);
    ReportFailure(request, Format("Load UI form failure, asset name '{0}', status '{1}', error message '{2}'.", name,
                                  status, error));
  };
  const auto progressed = [this, request](const std::string&, float progress, const UserData&) {
    if (EnableOpenUIFormUpdateEvent) OpenUIFormUpdateEventArgs::Fire(request, progress);
  };
  const auto gotDependency = [this, request](const std::string&, const std::string& name, int loaded, int total,
                                             const UserData&) {
    if (EnableOpenUIFormDependencyAssetEvent) OpenUIFormDependencyAssetEventArgs::Fire(request, name, loaded, total);
  };
  m_UIFormsBeingLoaded.push_back(request);
  GameCore::Resource().LoadAsset(
      request.UIFormAssetName,
      {{this, &UIManager::LoadUIFormSuccessCallback}, {this, failed}, {this, progressed}, {this, gotDependency}},
      priority, request, AssetType::Of<Prefab>());
}

void UIManager::LoadUIFormSuccessCallback(const std::string& assetName, const Ref<Asset>& asset, float duration,
                                          const UserData& info) {
  const auto& request = info.Get<OpenUIFormInfo>();
  if (!EndLoading(request.SerialId)) return GameCore::Resource().UnloadAsset(asset);

  // Two openings of a form that allows several may have loaded it side by side.
  if (!m_Templates.contains(assetName)) KeepRoomForTemplate();
  auto [kept, isNew] = m_Templates.try_emplace(assetName, KeptTemplate{asset.As<Prefab>()});
  if (!isNew) GameCore::Resource().UnloadAsset(asset);
  kept->second.LastOpening = ++m_Openings;
  InternalOpenUIForm(request, NewInstance(assetName, kept->second.Parsed, request), duration);
}

UIFormInstanceObject& UIManager::NewInstance(const std::string& assetName, const Ref<Prefab>& parsed,
                                             const OpenUIFormInfo& request) {
  const auto instance = MakeRef<UIFormInstanceObject>(assetName, parsed, *GetUIGroup(request.UIGroupName));
  m_InstancePool->Register(instance, true);
  return *instance;
}

bool UIManager::EndLoading(int serialId) {
  return std::erase_if(m_UIFormsBeingLoaded, [&](const auto& request) { return request.SerialId == serialId; }) > 0;
}

void UIManager::CloseLoadingUIForms(std::string_view uiFormAssetName) {
  std::erase_if(m_UIFormsBeingLoaded, [&](const auto& request) { return request.UIFormAssetName == uiFormAssetName; });
}

void UIManager::InternalOpenUIForm(const OpenUIFormInfo& request, UIFormInstanceObject& instance, float duration) {
  const Ref<UIForm> form = instance.Form;
  try {
    form->OnInit(request.SerialId, *GetUIGroup(request.UIGroupName), request.PauseCoveredUIForm, request.UserData);
    form->Group().AddUIForm(form);
    if (!form->Object()->GetComponent<DontRecord>()) m_RecordList.push_back(form);
    if (!form->Object()->GetComponent<Overlay>()) m_OpenedUIFormStack.push_back(form);
    form->Controller().OnOpen(request.UserData);
  } catch (const std::exception& error) {
    Discard(instance);
    return ReportFailure(request, error.what());
  }
  Refresh(form->Group());
  OpenUIFormSuccessEventArgs::Fire(form, duration, request.UserData);
}

// A form that failed half-way is in no state to be used again.
void UIManager::Discard(UIFormInstanceObject& instance) {
  const Ref<UIForm> form = instance.Form;
  form->Group().DropUIForm(*form);
  for (auto* list : {&m_RecordList, &m_OpenedUIFormStack, &m_RecycleQueue}) std::erase(*list, form);
  m_InstancePool->Unspawn(&instance);
  m_InstancePool->Release(1, [&](ObjectPoolBase::Objects unused, int, DateTime) {
    std::erase_if(unused, [&](const auto& object) { return object.Get() != &instance; });
    return unused;
  });
  Refresh(form->Group());
}

void UIManager::ReportFailure(const OpenUIFormInfo& request, const std::string& errorMessage) const {
  Log::Error(
      "Open UI form failure, asset name '{0}', UI group name '{1}', pause covered UI form '{2}', error message '{3}'.",
      request.UIFormAssetName, request.UIGroupName, request.PauseCoveredUIForm, errorMessage);
  OpenUIFormFailureEventArgs::Fire(request, errorMessage);
}

void UIManager::Refresh(UIGroup& group) {
  group.Refresh();
  OnDepthsChanged.Invoke();
}

void UIManager::CloseUIForm(int serialId, const UserData& userData) {
  if (EndLoading(serialId)) return;
  const Ref<UIForm> form = GetUIForm(serialId);
  if (!form) throw ClientCoreException(Format("Can not find UI form '{0}'.", serialId));
  CloseUIForm(*form, userData);
}

void UIManager::CloseUIForm(UIForm& uiForm, const UserData& userData, bool nextUiAlsoClose) {
  const auto info = uiForm.Group().FindInfo(uiForm);
  if (!uiForm.Group().RemoveUIForm(uiForm)) return;
  const Ref<UIForm> form = info->Form;
  std::erase(m_RecordList, form);
  m_RecycleQueue.push_back(form);
  PopUI(form, userData, nextUiAlsoClose);
  form->Controller().OnClose(userData);
  form->Controller().WhileOpen().End();
  Refresh(form->Group());
  CloseUIFormCompleteEventArgs::Fire(form->SerialId(), form->UIFormAssetName(), Handle<UIGroup>(&form->Group()),
                                     userData);
}

void UIManager::PopUI(const Ref<UIForm>& uiForm, const UserData& userData, bool nextUiAlsoClose) {
  const bool wasOnTop = !m_OpenedUIFormStack.empty() && m_OpenedUIFormStack.back() == uiForm;
  std::erase(m_OpenedUIFormStack, uiForm);
  if (!wasOnTop || m_OpenedUIFormStack.empty() || nextUiAlsoClose || userData.Is<ParamDontTrigerGuide>()) return;
  m_OpenedUIFormStack.back()->Controller().OnBack(userData);
}

void UIManager::CloseAllLoadedUIForms(const UserData& userData) {
  for (const auto& form : GetAllLoadedUIForms()) {
    if (IsValidUIForm(*form)) CloseUIForm(*form, userData, true);
  }
}

void UIManager::CloseAllLoadedUIFormsWithOutOne(int serialId, const UserData& userData) {
  bool closedAny = false;
  for (const auto& form : GetAllLoadedUIForms()) {
    if (form->SerialId() == serialId || !IsValidUIForm(*form) || form->Object()->GetComponent<Overlay>()) continue;
    CloseUIForm(*form, userData, true);
    closedAny = true;
  }
  if (const auto kept = GetUIForm(serialId); kept && closedAny) kept->Controller().OnBack({});
  CloseAllLoadingUIForms();
}

void UIManager::RefocusUIForm(UIForm& uiForm, const UserData& userData) {
  // The form still hears of it, as it would of nothing.
  FormControllers().AcceptsOnRefocus(UIForm::ControllerClassOf(uiForm.UIFormAssetName()), userData);
  uiForm.Group().RefocusUIForm(uiForm);
  Refresh(uiForm.Group());
  uiForm.Controller().OnRefocus(userData);
}

}  // namespace velmora
