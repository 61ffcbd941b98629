#pragma once

namespace velmora {

class CommonButton;
class SceneObject;
class TemplateAttributes;

// Lets templates name the widgets of this folder, and gives their "@Key" texts the dictionary.
void RegisterCoreWidgets();

// For the buttons of higher folders.
void ReadCommonButton(CommonButton& button, TemplateAttributes& attributes);

// Calls ChangeLangue on every text and image at or below `root`, once a new dictionary has loaded.
void BroadcastChangeLangue(const SceneObject& root);

}  // namespace velmora
