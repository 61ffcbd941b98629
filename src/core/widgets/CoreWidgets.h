#pragma once

namespace velmora {

class CommonButton;
class TemplateAttributes;

// Makes the widgets of the launch screen known to templates, and gives "@Key" its meaning. From then on every <Text> is
// a CommonText.
void RegisterCoreWidgets();

// For the widgets that derive from it.
void ReadCommonButton(CommonButton& button, TemplateAttributes& attributes);

}  // namespace velmora
