#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "base/Signal.h"
#include "core/framework/GameModuleManager.h"
#include "core/framework/ObjectPool.h"
#include "ui/UIEvents.h"
#include "ui/forms/UIGroup.h"

namespace velmora {

class Asset;
class Prefab;
class UIFormInstanceObject;

// Opens and closes forms by asset name. Screens go through UIExtension and form ids instead.
class UIManager : public ClientCoreModule {
 public:
  void Update(float elapseSeconds, float realElapseSeconds) override;
  void Shutdown() override;

  // False when there is one of that name.
  bool AddUIGroup(std::string_view uiGroupName, int depth = 0);
  bool HasUIGroup(std::string_view uiGroupName) const { return static_cast<bool>(GetUIGroup(uiGroupName)); }
  Ptr<UIGroup> GetUIGroup(std::string_view uiGroupName) const;
  const std::vector<Ref<UIGroup>>& GetAllUIGroups() const { return m_UIGroups; }
  int UIGroupCount() const { return static_cast<int>(m_UIGroups.size()); }
  Handle<SceneObject> uiInstanceRoot() const { return m_InstanceRoot; }

  // These see open forms only: group by group, each from the top down.
  std::vector<Ref<UIForm>> GetAllLoadedUIForms() const;
  Ref<UIForm> GetUIForm(int serialId) const;
  Ref<UIForm> GetUIForm(std::string_view uiFormAssetName) const;
  std::vector<Ref<UIForm>> GetUIForms(std::string_view uiFormAssetName) const;
  bool HasUIForm(int serialId) const { return static_cast<bool>(GetUIForm(serialId)); }
  bool HasUIForm(std::string_view uiFormAssetName) const { return !GetUIForms(uiFormAssetName).empty(); }
  bool IsLoadedUIForm(int serialId) const { return HasUIForm(serialId); }
  bool IsValidUIForm(const UIForm& uiForm) const { return uiForm.Group().HasUIForm(uiForm); }

  std::vector<int> GetAllLoadingUIFormSerialIds() const;
  bool IsLoadingUIForm(int serialId) const;
  bool IsLoadingUIForm(std::string_view uiFormAssetName) const;

  // The serial id of the request. A form from the pool is open on return; any other once its template has loaded.
  int OpenUIForm(const std::string& uiFormAssetName, std::string_view uiGroupName, int priority = 0,
                 bool pauseCoveredUIForm = false, const UserData& userData = {});
  // Cancels the request while it loads.
  void CloseUIForm(int serialId, const UserData& userData = {});
  void CloseUIForm(UIForm& uiForm, const UserData& userData = {}, bool nextUiAlsoClose = false);
  void CloseAllLoadedUIForms(const UserData& userData = {});
  void CloseAllLoadingUIForms() { m_UIFormsBeingLoaded.clear(); }
  void CloseLoadingUIForms(std::string_view uiFormAssetName);
  // Cancels the loading ones too, and spares the overlays, which are never stacked.
  void CloseAllLoadedUIFormsWithOutOne(int serialId, const UserData& userData = {});
  void RefocusUIForm(UIForm& uiForm, const UserData& userData = {});
  // The form that the back key goes to; empty without any. It stays in the history until it closes.
  Ref<UIForm> PopUIRecord() const { return m_RecordList.empty() ? nullptr : m_RecordList.back(); }

  // Lets go of the templates kept for the next openings, as at low memory. Open forms are copies and keep going; the
  // next opening of any other loads its template again.
  void DropTemplates();

  // Keeps closed forms for their next opening.
  ObjectPoolBase& InstancePool() const;
  float InstanceAutoReleaseInterval() const { return InstancePool().AutoReleaseInterval(); }
  void SetInstanceAutoReleaseInterval(float seconds) { InstancePool().SetAutoReleaseInterval(seconds); }
  int InstanceCapacity() const { return InstancePool().Capacity(); }
  void SetInstanceCapacity(int capacity) { InstancePool().SetCapacity(capacity); }
  float InstanceExpireTime() const { return InstancePool().ExpireTime(); }
  void SetInstanceExpireTime(float seconds) { InstancePool().SetExpireTime(seconds); }
  int InstancePriority() const { return InstancePool().Priority(); }
  void SetInstancePriority(int priority) { InstancePool().SetPriority(priority); }
  void SetUIFormInstanceLocked(const UIForm& uiForm, bool locked) { InstancePool().SetLocked(uiForm.Object(), locked); }
  void SetUIFormInstancePriority(const UIForm& uiForm, int priority) {
    InstancePool().SetPriority(uiForm.Object(), priority);
  }

  // Raised at the start of every request.
  Signal<> OnOpenForm;
  // Raised when a group's forms have taken new depths.
  Signal<> OnDepthsChanged;

  bool EnableOpenUIFormUpdateEvent = false;
  bool EnableOpenUIFormDependencyAssetEvent = false;

 protected:
  void SetUp(Handle<SceneObject> instanceRoot);

 private:
  void LoadUIForm(const OpenUIFormInfo& request, int priority);
  void LoadUIFormSuccessCallback(const std::string& assetName, const Ref<Asset>& asset, float duration,
                                 const UserData& info);
  // False when the request has been cancelled.
  bool EndLoading(int serialId);
  UIFormInstanceObject& NewInstance(const std::string& assetName, const Ref<Prefab>& parsed,
                                    const OpenUIFormInfo& request);
  void InternalOpenUIForm(const OpenUIFormInfo& request, UIFormInstanceObject& instance, float duration);
  void Discard(UIFormInstanceObject& instance);
  void ReportFailure(const OpenUIFormInfo& request, const std::string& errorMessage) const;
  void Refresh(UIGroup& group);
  void PopUI(const Ref<UIForm>& uiForm, const UserData& userData, bool nextUiAlsoClose);

  Handle<SceneObject> m_InstanceRoot;
  Handle<ObjectPool<UIFormInstanceObject>> m_InstancePool;
  std::vector<Ref<UIGroup>> m_UIGroups;
  std::vector<OpenUIFormInfo> m_UIFormsBeingLoaded;
  // Closed forms wait a frame, so that the code which closed them can still use them.
  std::vector<Ref<UIForm>> m_RecycleQueue;
  // In both, the newest is last.
  std::vector<Ref<UIForm>> m_RecordList;
  std::vector<Ref<UIForm>> m_OpenedUIFormStack;
  int m_Serial = 0;
  struct KeptTemplate {
    Ref<Prefab> Parsed;
    int64_t LastOpening = 0;
  };

  // Makes room for one more template by letting go of the one that was opened longest ago.
  void KeepRoomForTemplate();

  // The templates of the forms opened lately, each parsed at its form's first opening and kept with the use that its
  // load handed out: an instance that leaves the pool is made again as a copy. They go when memory runs low.
  std::map<std::string, KeptTemplate, std::less<>> m_Templates;
  int64_t m_Openings = 0;
};

}  // namespace velmora
