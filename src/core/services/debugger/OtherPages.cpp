/*
 * Lets a developer change the debugger's own layout and set off clean-up, a shutdown or a change
 * of language. Presses act on live objects while the page is being drawn, except for a shutdown,
 * which is only requested here and carried out by DebuggerComponent::Update once drawing is over.
 */
#include "core/framework/Constant.h"
#include "core/framework/ObjectPoolComponent.h"
#include "core/resources/ResourceComponent.h"
#include "core/services/SettingComponent.h"
#include "core/services/debugger/DebuggerComponent.h"
#include "core/services/debugger/DebuggerPages.h"
#include "core/services/localization/LocalizationComponent.h"

namespace velmora {
namespace {

constexpr float kMinScale = 0.5f;
constexpr float kMaxScale = 4;
constexpr float kScaleStep = 0.5f;
constexpr float kSizeStep = 40;
constexpr float kMinWindowSide = 200;

// Puts the value and its two buttons on one line. The value is written before the buttons are
// asked, so a press shows in the next frame's number.
void DrawStepper(DebuggerGui& gui, const char* name, float& value, float min) {
  gui.Item(name, value);
  // Minus stops at the minimum: 220 gives max(200, 180) = 200. Plus has no upper bound.
  if (gui.Button("-")) value = std::max(min, value - kSizeStep);
  if (gui.Button("+")) value += kSizeStep;
}

void DrawSettings(DebuggerGui& gui) {
  DebuggerLayout& layout = GameCore::Debugger()->Layout;
  gui.Item("Position", "Drag the icon, or the window by its title.");
  DrawStepper(gui, "Width", layout.WindowRect.width, kMinWindowSide);
  DrawStepper(gui, "Height", layout.WindowRect.height, kMinWindowSide);
  gui.NewLine();
  // Steps of 0.5 are exact in binary floating point, so the loop ends on 4 itself and the
  // comparison that marks the current scale can use ==.
  for (float scale = kMinScale; scale <= kMaxScale; scale += kScaleStep) {
    if (gui.Button(Format("{0:F1}x", scale), scale == layout.WindowScale)) layout.WindowScale = scale;
  }
  gui.NewLine();
  // StoreLayout writes the defaults to the settings later in the same frame.
  if (gui.Button("Reset Layout")) layout = {};
}

bool WideButton(DebuggerGui& gui, std::string text) {
  gui.NewLine();
  return gui.Button(std::move(text));
}

void DrawOperations(DebuggerGui& gui) {
  if (WideButton(gui, "Object Pool Release")) GameCore::ObjectPool().Release();
  if (WideButton(gui, "Object Pool Release All Unused")) GameCore::ObjectPool().ReleaseAllUnused();
  if (WideButton(gui, "Unload Unused Assets")) GameCore::Resource().ForceUnloadUnusedAssets(false);
  if (WideButton(gui, "Unload Unused Assets and Garbage Collect")) GameCore::Resource().ForceUnloadUnusedAssets(true);
  for (const ShutdownType type : EnumValues<ShutdownType>()) {
    if (WideButton(gui, Format("Shutdown Client Core ({0})", type))) GameCore::Debugger()->RequestShutdown(type);
  }
}

}  // namespace

void RegisterOtherPages(DebuggerManager& debugger) {
  debugger.RegisterDebuggerWindow("Other/Settings", MakeRef<SimpleDebuggerWindow>(DrawSettings));
  debugger.RegisterDebuggerWindow("Other/Operations", MakeRef<SimpleDebuggerWindow>(DrawOperations));
}

void DrawChangeLanguageDebuggerWindow(DebuggerGui& gui) {
  const std::pair<const char*, Language> choices[] = {{"Chinese Simplified", Language::ChineseSimplified},
                                                      {"Chinese Traditional", Language::ChineseTraditional},
                                                      {"English", Language::English}};
  gui.Heading("Change Language");
  for (const auto& [name, language] : choices) {
    if (!WideButton(gui, name)) continue;
    GameCore::Localization().SetLanguage(language);
    // The choice is stored and saved before the restart is requested, so that it is on hand when
    // the client starts again.
    GameCore::Setting().SetInt(Constant::Setting::Language, EnumValue(language));
    GameCore::Setting().Save();
    GameCore::Debugger()->RequestShutdown(ShutdownType::Restart);
  }
}

}  // namespace velmora
