// The bases of all form controllers. docs/adding-a-form.md shows one from start to finish.
#pragma once

#include <optional>

#include "base/Registry.h"
#include "base/Scope.h"
#include "engine/prefab/ReferenceCollector.h"
#include "engine/text/Font.h"
#include "ui/Guide.h"
#include "ui/forms/UIForm.h"

namespace velmora {

class Canvas;

class UIFormController : public Trackable {
 public:
  // Once for each instance, before its first OnOpen.
  virtual void OnInit(const UserData& userData, UIForm& form);
  // When the pool drops the instance.
  virtual void OnRelease() {}
  virtual void OnOpen(const UserData& /*userData*/) { Object()->SetActive(true); }
  virtual void OnClose(const UserData& /*userData*/) { Object()->SetActive(false); }
  // The form that was opened after this one has closed.
  virtual void OnBack(const UserData& /*userData*/) {}
  virtual void OnPause() { Object()->SetActive(false); }
  virtual void OnResume() { Object()->SetActive(true); }
  virtual void OnCover() {}
  virtual void OnReveal() {}
  virtual void OnRefocus(const UserData& /*userData*/) {}
  virtual void OnUpdate(float /*elapseSeconds*/, float /*realElapseSeconds*/) {}
  virtual void OnDepthChanged(int /*uiGroupDepth*/, int /*depthInUIGroup*/) {}
  // The back key.
  virtual void OnEscape() {}

  UIForm& Form() const { return *m_UIForm; }
  Handle<SceneObject> Object() const { return m_UIForm->Object(); }
  bool IsOpen() const;
  // Ends after OnClose.
  Scope& WhileOpen() { return m_WhileOpen; }

 private:
  Handle<UIForm> m_UIForm;
  Scope m_WhileOpen;
};

// A controller that also derives from this one gets no blur behind its form.
class IShieldSimpleBlur {
 protected:
  ~IShieldSimpleBlur() = default;
};

// A form on a canvas of its own, which the back key and its CloseSelfButtons close.
class UGuiFormController : public UIFormController {
 public:
  // Canvas orders from one form of a group to the next.
  static constexpr int DepthFactor = 100;

  void OnInit(const UserData& userData, UIForm& form) override;
  void OnOpen(const UserData& userData) override;
  void OnBack(const UserData& userData) override;
  void OnDepthChanged(int uiGroupDepth, int depthInUIGroup) override;
  void OnEscape() override { Close(); }

  void Close();
  // What the form's CloseSelfButtons do.
  void CloseSelfClick() { Close(); }
  // The form below does not hear of it.
  void CloseDontTrigerGuide();

  // The font of the forms' texts. Setting it briefly adds a text in that font to the scene.
  static void SetMainFont(std::optional<FontFamily> font);
  static std::optional<FontFamily> MainFont();

  // The keyed elements of the template.
  ReferenceCollector& RC() const { return *m_Rc; }
  // The canvas order now, and the one that the template gave it.
  int Depth() const;
  int OriginalDepth() const { return m_OriginalDepth; }

 protected:
  // Does nothing unless the controller is an IGuideBase.
  virtual void CheckGuide(GuideRequestType requestType);
  virtual void FinishStep();

 private:
  Handle<Canvas> m_CachedCanvas;
  Handle<ReferenceCollector> m_Rc;
  int m_OriginalDepth = 0;
};

// The template "Example" is driven by the class "ExampleFormController". Each feature adds its own.
Registry<UIFormController>& FormControllers();

}  // namespace velmora
