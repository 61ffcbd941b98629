#pragma once

#include "core/framework/GameComponentManager.h"
#include "core/framework/GameEventArgs.h"

namespace velmora {

class BaseComponent;
class BuiltinDataComponent;
class CustomComponent;
class DebuggerComponent;
class DownloadComponent;
class EventComponent;
class FsmComponent;
class HotfixComponent;
class LocalizationComponent;
class ObjectPoolComponent;
class ResourceComponent;
class SceneComponent;
class SettingComponent;
class SoundComponent;
class TimerComponent;
class WebRequestComponent;

struct ApplicationFocusEvent : GameEventArgs<ApplicationFocusEvent> {
  bool IsFocus = false;
};

// The hub of the core: it starts the built-in components, drives them, and hands them out. An accessor throws while
// its component does not exist. Include the header of the component that you use.
class GameCore {
  using Components = GameComponentManager;

 public:
  static BuiltinDataComponent& BuiltinData() { return Components::Require<BuiltinDataComponent>("Builtin data"); }
  static BaseComponent& Base() { return Components::Require<BaseComponent>("Base"); }
  static DownloadComponent& Download() { return Components::Require<DownloadComponent>("Download"); }
  static EventComponent& Event() { return Components::Require<EventComponent>("Event"); }
  static FsmComponent& Fsm() { return Components::Require<FsmComponent>("FSM"); }
  static LocalizationComponent& Localization() { return Components::Require<LocalizationComponent>("Localization"); }
  static ObjectPoolComponent& ObjectPool() { return Components::Require<ObjectPoolComponent>("Object pool"); }
  static ResourceComponent& Resource() { return Components::Require<ResourceComponent>("Resource"); }
  static SceneComponent& Scene() { return Components::Require<SceneComponent>("Scene"); }
  static SettingComponent& Setting() { return Components::Require<SettingComponent>("Setting"); }
  static SoundComponent& Sound() { return Components::Require<SoundComponent>("Sound"); }
  static WebRequestComponent& WebRequest() { return Components::Require<WebRequestComponent>("Web request"); }
  static HotfixComponent& Hotfix() { return Components::Require<HotfixComponent>("Hotfix"); }
  static TimerComponent& Timer() { return Components::Require<TimerComponent>("Timer"); }
  static CustomComponent& Custom() { return Components::Require<CustomComponent>("Custom"); }
  // Empty unless somebody has added the debug console.
  static Ptr<DebuggerComponent> Debugger() { return Components::GetComponent<DebuggerComponent>(); }

  // Starts the built-in components and then the launch procedures.
  static void Init();
  // Adds, sets up and initialises the built-in components, and launches nothing.
  static void InitBuiltinComponents();
  static void Update();
  // The game layer is entered at the end of the current frame.
  static void StartHotFix();
  static void OnApplicationFocus(bool focus);
};

}  // namespace velmora
