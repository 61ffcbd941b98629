/*
 * Connects template tags to widget components. RegisterCoreWidgets enters each tag name in the
 * shared TemplateComponents table with its component type and, for many of them, a reader that
 * copies the tag's attributes into the component. Readers build on one another: ReadDragButton
 * starts with ReadCommonButton, which starts with ReadButton. Text keys are resolved by TextOfKey,
 * and BroadcastChangeLangue later walks an object tree so that its texts and images can follow a
 * new dictionary.
 */
#include "core/widgets/CoreWidgets.h"

#include "core/framework/GameComponentManager.h"
#include "core/services/localization/LocalizationComponent.h"
#include "core/widgets/CaptainText.h"
#include "core/widgets/CommonCheckBox.h"
#include "core/widgets/CommonImage.h"
#include "core/widgets/CommonInput.h"
#include "core/widgets/CommonSwitchShow.h"
#include "core/widgets/CommonTab.h"
#include "core/widgets/CommonText.h"
#include "core/widgets/CommonTimer.h"
#include "core/widgets/ComponentHandlers.h"
#include "engine/prefab/TemplateComponents.h"

namespace velmora {
namespace {

// Looks the component up on each call, so while there is no LocalizationComponent the key itself
// comes back as the text. An empty key gives an empty string without a lookup.
std::string TextOfKey(std::string_view key) {
  const auto localization = GameComponentManager::GetComponent<LocalizationComponent>();
  return localization && !key.empty() ? localization->GetString(key) : std::string(key);
}

void ReadCommonText(CommonText& text, TemplateAttributes& attributes) {
  ReadText(text, attributes);
  attributes.Read("localize", text.Localized);
  // With a missing or empty key, SetKey is not called and the text keeps what ReadText gave it.
  if (std::string key = attributes.GetTextKey("text"); !key.empty()) text.SetKey(std::move(key));
}

void ReadCommonImage(CommonImage& image, TemplateAttributes& attributes) {
  ReadImage(image, attributes);
  attributes.Read("localize", image.Localized);
  attributes.Read("picture-key", image.PictureKey);
  attributes.Read("native-size", image.UsesNativeSize);
}

void ReadDragButton(CommonDragButton& button, TemplateAttributes& attributes) {
  ReadCommonButton(button, attributes);
  attributes.Read("drag-click", button.allowDragClick);
}

void ReadCheckBox(CommonCheckBox& box, TemplateAttributes& attributes) {
  box.CheckImage = attributes.Part("check");
  box.SetCheck(attributes.Get("on", false));
}

void ReadTab(CommonTab& tab, TemplateAttributes& attributes) {
  // The part named as page may be a plain object: it gains a CommonPage if it has none. Without
  // the attribute the tab's page is left as it was.
  if (attributes.Has("page")) tab.page = attributes.Part("page")->GetOrAddComponent<CommonPage>();
  ReadToggle(tab, attributes);
  attributes.Read("tab-tag", tab.tag);
  tab.LockOverlay = attributes.Part("lock");
  // The overlay is hidden first, then SetLock applies the template's value, or false when "locked"
  // is absent.
  if (tab.LockOverlay) tab.LockOverlay->SetActive(false);
  tab.SetLock(attributes.Get("locked", false));
}

void ReadSwitchShow(CommonSwitchShow& show, TemplateAttributes& attributes) {
  // Without an "objects" attribute, the children of the widget's own object are taken, in the
  // order Children() gives them.
  show.Objects = attributes.Has("objects") ? attributes.Parts("objects") : show.Object().Children();
  attributes.Read("seconds", show.SwitchSecond);
}

void ReadTimer(CommonTimer& timer, TemplateAttributes& attributes) {
  timer.Bar = attributes.Part<ProgressBar>("progress");
}

void ReadProgressBar(ProgressBar& bar, TemplateAttributes& attributes) {
  bar.ProgressPointers = attributes.Parts("pointers");
}

void ReadZoomHandler(ComponentZoomHandler& handler, TemplateAttributes& attributes) {
  attributes.Read("sensitivity", handler.DiscreteZoomSensitivity);
}

}  // namespace

void RegisterCoreWidgets() {
  TemplateComponents& components = TemplateComponents::Instance();
  components.Localize = TextOfKey;
  for (const char* name : {"Text", "CommonText"}) components.Add<CommonText>(name, ReadCommonText);
  // Shares the reader of CommonText, so CaptainText must stay usable as a CommonText&.
  components.Add<CaptainText>("CaptainText", ReadCommonText);
  for (const char* name : {"Image", "CommonImage"}) components.Add<CommonImage>(name, ReadCommonImage);
  components.Add<CommonButton>("CommonButton", ReadCommonButton);
  components.Add<CloseSelfButton>("CloseSelfButton", ReadCommonButton);
  components.Add<CommonDragButton>("CommonDragButton", ReadDragButton);
  components.Add<CommonCheckBox>("CommonCheckBox", ReadCheckBox);
  // Added without a reader, so no attribute handling of its own is registered here.
  components.Add<CommonPage>("CommonPage");
  components.Add<CommonTab>("CommonTab", ReadTab);
  components.Add<CommonTabGroup>("CommonTabGroup", ReadToggleGroup);
  components.Add<CommonSwitchShow>("CommonSwitchShow", ReadSwitchShow);
  components.Add<CommonTimer>("CommonTimer", ReadTimer);
  components.Add<ProgressBar>("ProgressBar", ReadProgressBar);
  components.Add<CommonInput>("CommonInput");
  components.Add<ComponentClickHandler>("ComponentClickHandler");
  components.Add<ComponentDragHandler>("ComponentDragHandler");
  components.Add<ComponentZoomHandler>("ComponentZoomHandler", ReadZoomHandler);
}

void ReadCommonButton(CommonButton& button, TemplateAttributes& attributes) {
  ReadButton(button, attributes);
  attributes.Read("disable-gray", button.disableGray);
}

void BroadcastChangeLangue(const SceneObject& root) {
  for (const auto& text : root.GetComponentsInChildren<CommonText>()) text->ChangeLangue();
  for (const auto& image : root.GetComponentsInChildren<CommonImage>()) image->ChangeLangue();
}

}  // namespace velmora
