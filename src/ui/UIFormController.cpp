/*
 * Checks the values that forms are opened with and gives canvas forms their shared behaviour. The
 * registry keeps a factory and the declared value types under each class name, and its checks log
 * a misfit and return false without stopping anything themselves. A controller's OnInit has to run
 * first, since it stores the form and the canvas that the later calls use. From then on the canvas
 * orders follow the form's place in its group, and opening or coming back to the form asks the
 * guide.
 */
#include "ui/UIFormController.h"

#include "base/AppStatic.h"
#include "base/Log.h"
#include "core/widgets/CommonButton.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "ui/UIComponent.h"

namespace velmora {

FormControllerRegistry& FormControllers() { return AppStatic<FormControllerRegistry>(); }

// Factory and entry go in under the same name, so that a class that can be created can also be
// checked. An entry that is already there is left as it is by emplace.
void FormControllerRegistry::Add(std::string_view name, Entry entry, Registry<UIFormController>::Factory factory) {
  m_Classes.Add(name, std::move(factory));
  m_Entries.emplace(name, std::move(entry));
}

const std::type_info* FormControllerRegistry::ParametersOf(std::string_view name) const {
  const auto found = m_Entries.find(name);
  return found == m_Entries.end() ? nullptr : found->second.Parameters;
}

UserData FormControllerRegistry::SampleOf(std::string_view name) const {
  const auto found = m_Entries.find(name);
  return found == m_Entries.end() || !found->second.Sample ? UserData() : found->second.Sample();
}

bool FormControllerRegistry::Accepts(std::string_view name, const UserData& userData) const {
  const auto found = m_Entries.find(name);
  // A name without an entry has no declared type to compare with, so it passes.
  if (found == m_Entries.end()) return true;
  // Sample is set just where Parameters is set too, so the message has a type to name.
  if (!userData && found->second.Sample && !found->second.OpensEmpty) {
    Log::Error("'{0}' needs {1} to show anything, and was opened with nothing.", name,
               TypeName(*found->second.Parameters));
    return false;
  }
  return AcceptsType(name, found->second, userData, false);
}

bool FormControllerRegistry::AcceptsOnRefocus(std::string_view name, const UserData& userData) const {
  const auto found = m_Entries.find(name);
  return found == m_Entries.end() || AcceptsType(name, found->second, userData, true);
}

bool FormControllerRegistry::AcceptsType(std::string_view name, const Entry& entry, const UserData& userData,
                                         bool refocus) const {
  // An empty value has no type to look at. Whether nothing is allowed was settled by Accepts, and
  // a refocus allows it.
  if (!userData) return true;
  const std::type_info& type = *userData.Type();
  // Compares the type_info objects and not their addresses, because one type can have several of
  // them across shared libraries.
  const auto is = [&](const std::type_info* declared) { return declared && *declared == type; };
  if (is(entry.Parameters) || is(entry.AlsoOpensWith) || (refocus && is(entry.RefocusesWith))) return true;
  if (refocus) {
    Log::Error("'{0}' is refocused with {1}, which it does not declare.", name, TypeName(type));
  } else {
    Log::Error("'{0}' opens with {1}, not with {2}.", name, entry.Parameters ? TypeName(*entry.Parameters) : "nothing",
               TypeName(type));
  }
  return false;
}

bool FormControllerRegistry::Declares(std::string_view name, const std::type_info& type) const {
  const auto found = m_Entries.find(name);
  if (found == m_Entries.end()) return false;
  const Entry& entry = found->second;
  // RefocusesWith counts here at any time, because a controller that reads a value does not say
  // whether it came from an opening or a refocus.
  return (entry.Parameters && *entry.Parameters == type) || (entry.AlsoOpensWith && *entry.AlsoOpensWith == type) ||
         (entry.RefocusesWith && *entry.RefocusesWith == type);
}

// Form() and Object() dereference this handle, so an override has to call the base before it uses
// either.
void UIFormController::OnInit(const UserData&, UIForm& form) { m_UIForm = &form; }

// Only logs. OpenedWith goes on to read the value whatever the outcome.
void UIFormController::CheckDeclares(const std::type_info& type) const {
  const std::string name = UIForm::ControllerClassOf(Form().UIFormAssetName());
  if (!FormControllers().Declares(name, type)) {
    Log::Error("'{0}' reads a {1}, which it does not declare as what it opens with.", name, TypeName(type));
  }
}

bool UIFormController::IsOpen() const { return m_UIForm && m_UIForm->Group().HasUIForm(*m_UIForm); }

void UGuiFormController::OnInit(const UserData& userData, UIForm& form) {
  // Must come first: Object() below goes through the form that this stores.
  UIFormController::OnInit(userData, form);
  const auto root = Object();
  root->GetOrAddComponent<RectTransform>()->FillParent();
  m_CachedCanvas = root->GetOrAddComponent<Canvas>();
  m_CachedCanvas->SetOverrideSorting(true);
  // Read before any depth change has shifted the canvas, so it is the template's own order.
  // OnDepthChanged counts from it each time.
  m_OriginalDepth = m_CachedCanvas->SortingOrder();
  root->GetOrAddComponent<CanvasGroup>()->SetAlpha(1);
  // Added here because OnInit runs once for an instance. In OnOpen, a pooled form would gain
  // another listener at each opening and close several times on one click.
  for (const auto& button : root->GetComponentsInChildren<CloseSelfButton>()) {
    button->OnClick.Add(this, &UGuiFormController::CloseSelfClick);
  }
  m_Rc = root->GetOrAddComponent<ReferenceCollector>();
}

void UGuiFormController::OnOpen(const UserData& userData) {
  UIFormController::OnOpen(userData);
  // The base has made the object active by now, but an override that calls this first has not yet
  // filled in its own content.
  CheckGuide(GuideRequestType::UIOpen);
}

void UGuiFormController::OnBack(const UserData&) { CheckGuide(GuideRequestType::UIOnBack); }

namespace {

// Each kind of component is asked once whether it is a canvas: a cast of every component of a large form's tree,
// hidden pages and pooled rows included, was a third of the form's first opening.
void ShiftCanvases(const SceneObject& object, int shift) {
  for (const auto& component : object.ComponentSpan()) {
    // The type check is what makes the static_cast below valid.
    if (!ComponentIs<Canvas>(*component) || component->IsDestroyed()) continue;
    auto& canvas = static_cast<Canvas&>(*component);
    canvas.SetSortingOrder(canvas.SortingOrder() + shift);
  }
  for (const auto& child : object.ChildSpan()) ShiftCanvases(*child, shift);
}

}  // namespace

void UGuiFormController::OnDepthChanged(int uiGroupDepth, int depthInUIGroup) {
  // Nested canvases keep their distance from the form's own.
  const int shift = uiGroupDepth * UIGroup::DepthFactor + depthInUIGroup * DepthFactor + m_OriginalDepth - Depth();
  // With group depth 0, place 3 in the group, a template order of 5 and a present order of 105,
  // the target is 300 + 5 = 305 and the shift is 200, so a nested canvas at 107 moves to 307.
  // Subtracting the present order makes a repeated call with the same depths give 0, which spares
  // the walk through the tree.
  if (shift != 0) ShiftCanvases(*Object(), shift);
}

int UGuiFormController::Depth() const { return m_CachedCanvas->SortingOrder(); }

void UGuiFormController::Close() { HotfixMain::UI().CloseUIForm(Form()); }

namespace {
struct MainFontSetting {
  std::optional<FontFamily> Font;
};
}  // namespace

void UGuiFormController::SetMainFont(std::optional<FontFamily> font) {
  // Leaves the font set earlier in place.
  if (!font) return Log::Error("Main font is invalid.");
  AppStatic<MainFontSetting>().Font = font;
  const Handle<SceneObject> warmUp = SceneObject::Create("MainFont");
  const Handle<Text> text = warmUp->AddComponent<Text>();
  TextStyle style;
  style.Family = *font;
  text->SetStyle(style);
  text->SetText("Velmora");
  // The text was there just to put the font to use once, so its object does not stay in the scene.
  warmUp->Destroy();
}

std::optional<FontFamily> UGuiFormController::MainFont() { return AppStatic<MainFontSetting>().Font; }

// Differs from Close just in the marker that it sends along as the close's user data.
void UGuiFormController::CloseDontTrigerGuide() { HotfixMain::UI().CloseUIForm(Form(), ParamDontTrigerGuide()); }

void UGuiFormController::CheckGuide(GuideRequestType requestType) {
  // IGuideBase is not a base of this class. The cast looks across to it in the derived controller
  // and gives null when it is not there.
  if (auto* guided = dynamic_cast<IGuideBase*>(this)) {
    HotfixMain::UI().CheckGuide(Form().UIFormAssetName(), *guided, requestType);
  }
}

void UGuiFormController::FinishStep() { HotfixMain::UI().FinishStep(); }

}  // namespace velmora
