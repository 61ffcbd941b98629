// The bases of all form controllers. docs/adding-a-form.md shows one from start to finish.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <typeinfo>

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

  // The value that the form was opened or refocused with, when it is a T; empty when it is not, or when there is none.
  // Each opening and each refocus has by then checked the value against the controller's `Parameters` and logged why
  // it is unfit: of another type, or nothing at the opening of a form that declares a `Sample()`, which cannot show
  // anything true without it. A form that needs its value leaves when this is empty:
  //
  //   const auto question = OpenedWith<ConfirmParameters>(userData);
  //   if (!question) return Close();
  //
  // Asking for a type that the controller does not declare is an error in the log.
  template <class T>
  Ptr<const T> OpenedWith(const UserData& userData) const {
    CheckDeclares(typeid(T));
    return userData.As<T>();
  }
  // The same, with `fallback` in place of an empty value: for a form that shows something true without one.
  template <class T>
  T OpenedWith(const UserData& userData, T fallback) const {
    const auto value = OpenedWith<T>(userData);
    return value ? *value : std::move(fallback);
  }

 private:
  void CheckDeclares(const std::type_info& type) const;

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

// The controllers of the forms: the template "Example" is driven by the class "ExampleFormController", which its
// feature adds with `FormControllers().Add<ExampleFormController>()`. A controller that opens with a value declares
// its type, and, unless the form shows something true without it, an example of it for the test that opens every form:
//
//   using Parameters = ExampleParameters;
//   static Parameters Sample();
//
// One that declares none opens with nothing. Opening a form with a value of another type is an error, unless the
// controller names that type as `AlsoOpensWith`, and so is opening one that declares a sample with nothing, unless it
// also declares `static constexpr bool kOpensEmpty = true;`. A refocus may also bring a value of the type named as
// `RefocusesWith`.
class FormControllerRegistry {
 public:
  template <class T>
  void Add() {
    static_assert(std::is_base_of_v<UIFormController, T>);
    Entry entry;
    if constexpr (requires { typename T::Parameters; }) {
      using Parameters = typename T::Parameters;
      entry.Parameters = &typeid(Parameters);
      if constexpr (requires { Parameters(T::Sample()); }) {
        entry.Sample = [] { return UserData(Parameters(T::Sample())); };
      }
      if constexpr (requires { T::kOpensEmpty; }) entry.OpensEmpty = T::kOpensEmpty;
    }
    if constexpr (requires { typename T::AlsoOpensWith; }) entry.AlsoOpensWith = &typeid(typename T::AlsoOpensWith);
    if constexpr (requires { typename T::RefocusesWith; }) entry.RefocusesWith = &typeid(typename T::RefocusesWith);
    const std::string name = TypeName<T>();
    Add(name.substr(name.rfind(':') + 1), std::move(entry), [] { return Ref<UIFormController>(MakeRef<T>()); });
  }

  // A class that opens with nothing, or with `parameters`.
  void Add(std::string_view name, Registry<UIFormController>::Factory factory,
           const std::type_info* parameters = nullptr) {
    Add(name, Entry{.Parameters = parameters}, std::move(factory));
  }

  bool Contains(std::string_view name) const { return m_Classes.Contains(name); }
  // Empty for a name that is not registered.
  Ref<UIFormController> Create(std::string_view name) const { return m_Classes.Create(name); }
  // In alphabetical order.
  std::vector<std::string> Names() const { return m_Classes.Names(); }

  // For samples: a text long enough to show how a form wraps it.
  static constexpr const char* kLongSampleText =
      "The fleet sails at dawn. Every captain is to bring three days of water, a spare anchor and a cook who can swim.";

  // Null for a class that opens with nothing or is not registered.
  const std::type_info* ParametersOf(std::string_view name) const;
  // Empty for a class that opens with nothing.
  UserData SampleOf(std::string_view name) const;
  // False, with an error in the log, when a form of this class may not open with this value: one of another type, or
  // nothing for a class that declares a sample. Other forms may open with nothing and show what they show by default.
  // The form opens all the same.
  bool Accepts(std::string_view name, const UserData& userData) const;
  // The same for a form brought to the front again, where nothing means that it keeps what it shows.
  bool AcceptsOnRefocus(std::string_view name, const UserData& userData) const;
  // Whether the class declares `type` as what it opens or is refocused with.
  bool Declares(std::string_view name, const std::type_info& type) const;

 private:
  struct Entry {
    const std::type_info* Parameters = nullptr;
    // A second type of value that the form takes, for a form that two kinds of opener open.
    const std::type_info* AlsoOpensWith = nullptr;
    // What else a form that is open already may be told when it is brought to the front: news for what it shows.
    const std::type_info* RefocusesWith = nullptr;
    std::function<UserData()> Sample;
    // A form with a sample that shows something true with nothing too, such as a list that its value only scrolls.
    bool OpensEmpty = false;
  };

  void Add(std::string_view name, Entry entry, Registry<UIFormController>::Factory factory);
  bool AcceptsType(std::string_view name, const Entry& entry, const UserData& userData, bool refocus) const;

  Registry<UIFormController> m_Classes;
  std::map<std::string, Entry, std::less<>> m_Entries;
};

FormControllerRegistry& FormControllers();

}  // namespace velmora
