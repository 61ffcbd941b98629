#include "core/widgets/CoreWidgets.h"

#include "core/framework/GameCore.h"
#include "core/services/localization/LocalizationComponent.h"
#include "core/widgets/CommonButton.h"
#include "core/widgets/CommonText.h"
#include "core/widgets/ProgressBar.h"
#include "engine/prefab/TemplateAttributes.h"
#include "engine/prefab/TemplateComponents.h"

namespace velmora {
namespace {

void ReadCommonText(CommonText& text, TemplateAttributes& attributes) {
  ReadText(text, attributes);
  attributes.Read("localize", text.IsLocalized);
  text.SetKey(attributes.GetTextKey("text"));
}

void ReadProgressBar(ProgressBar& bar, TemplateAttributes& attributes) {
  bar.ProgressPointers = attributes.Parts("pointers");
}

}  // namespace

void ReadCommonButton(CommonButton& button, TemplateAttributes& attributes) {
  ReadButton(button, attributes);
  attributes.Read("disable-gray", button.disableGray);
}

void RegisterCoreWidgets() {
  TemplateComponents& components = TemplateComponents::Instance();
  components.Localize = [](std::string_view key) { return GameCore::Localization().GetRawString(key); };
  components.Add<CommonButton>("CommonButton", ReadCommonButton);
  components.Add<CommonText>("CommonText", ReadCommonText);
  components.Add<CommonText>("Text", ReadCommonText);
  components.Add<ProgressBar>("ProgressBar", ReadProgressBar);
}

}  // namespace velmora
