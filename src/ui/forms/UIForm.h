#pragma once

#include <string>

#include "base/UserData.h"
#include "engine/scene/SceneObject.h"

namespace velmora {

class UIFormController;
class UIGroup;

// On a form's root: keeps the form out of the history, so that the back key passes it by.
class DontRecord final : public Component {
 public:
  VELMORA_COMPONENT(DontRecord)
};

// On a form's root: marks an overlay that the player does not navigate through, such as the loading screen or a
// tutorial step. It stays off the stack of opened forms, so closing it reveals nothing and opening it covers nothing.
class Overlay final : public Component {
 public:
  VELMORA_COMPONENT(Overlay)
};

// Given as the user data of a close, it keeps the form below from hearing OnBack, and so the tutorial from advancing.
struct ParamDontTrigerGuide {};

// One instance of a form's template, with its controller. Both are reused for as long as the pool keeps them.
class UIForm : public Trackable {
 public:
  UIForm(std::string assetName, Handle<SceneObject> object, UIGroup& group);

  // Of the current opening.
  int SerialId() const { return m_SerialId; }
  const std::string& UIFormAssetName() const { return m_UIFormAssetName; }
  // The asset name without folder and extension.
  std::string Name() const { return NameOf(m_UIFormAssetName); }
  static std::string NameOf(std::string_view assetName);
  // The class of the controller of a form of this asset.
  static std::string ControllerClassOf(std::string_view assetName) { return NameOf(assetName) + "FormController"; }
  Handle<SceneObject> Object() const { return m_Object; }
  UIGroup& Group() const { return *m_UIGroup; }
  // 1 at the bottom of the group.
  int DepthInUIGroup() const { return m_DepthInUIGroup; }
  bool PauseCoveredUIForm() const { return m_PauseCoveredUIForm; }

  // A form whose class is not registered has a controller that only shows and hides it.
  UIFormController& Controller() const { return *m_Controller; }
  // Empty when the controller is of another class.
  template <class T>
  Ref<T> ControllerAs() const {
    return m_Controller.As<T>();
  }

 private:
  friend class UIGroup;
  friend class UIManager;
  friend class UIFormInstanceObject;

  void OnInit(int serialId, const UIGroup& group, bool pauseCoveredUIForm, const UserData& userData);
  void OnRecycle();
  void OnRelease();
  void OnDepthChanged(int uiGroupDepth, int depthInUIGroup);
  void CreateController();

  const std::string m_UIFormAssetName;
  const Handle<SceneObject> m_Object;
  const Handle<UIGroup> m_UIGroup;
  Ref<UIFormController> m_Controller;
  int m_SerialId = 0;
  int m_DepthInUIGroup = 0;
  bool m_PauseCoveredUIForm = false;
  bool m_IsInitialized = false;
};

}  // namespace velmora
