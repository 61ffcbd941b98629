#pragma once

#include <span>
#include <string>
#include <variant>

#include "engine/scene/Math.h"

namespace velmora {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

// The keys that mean something to the client. Back is Escape, or the device's back button.
enum class Key { Back, Enter, Tab, Backspace, Delete, Left, Right, Up, Down, Home, End, SelectAll, Copy, Cut, Paste };

// A finger on the screen, or the mouse with its button down.
struct Touch {
  int FingerId = 0;
  TouchPhase Phase = TouchPhase::Began;
  Vector2 Position;
  // The movement since the last frame.
  Vector2 Delta;
  // One of the two fingers that the wheel is turned into. It is there to be measured and presses nothing.
  bool FromWheel = false;
};

struct TouchEvent {
  int FingerId = 0;
  // Moved, for a finger that is not down, only moves the pointer.
  TouchPhase Phase = TouchPhase::Began;
  Vector2 Position;
};
struct WheelEvent {
  // Positive away from the user, which spreads the fingers.
  float Notches = 0;
  Vector2 Position;
};
// A press, or its repetition while the key is held.
struct KeyEvent {
  Key Code = Key::Back;
  bool Shift = false;
};
struct TextEvent {
  std::string Text;
  // True for what an input method is still composing: it replaces the composition before it.
  bool IsComposition = false;
};
using InputEvent = std::variant<TouchEvent, WheelEvent, KeyEvent, TextEvent>;

// The device's side of typing. Without a window there is none, and the clipboard is private to the application.
class ITextDevice {
 public:
  virtual ~ITextDevice() = default;
  virtual void StartTextInput(const Rect& fieldOnScreen) = 0;
  virtual void StopTextInput() = 0;
  virtual std::string Clipboard() const = 0;
  virtual void SetClipboard(const std::string& text) = 0;
};

// The raw input of this frame.
class Input {
 public:
  // The window posts what the user does, and a test or the journey driver may post the same. Events take effect in
  // order from the next frame on. Each step of a touch (down, a run of moves, up) gets a frame of its own.
  static void Post(InputEvent event);
  // True until everything posted has taken effect and a wheel pinch has ended.
  static bool IsBusy();

  // In the order in which they began. A touch that ended is listed for that one frame.
  static std::span<const Touch> Touches();
  static int TouchCount() { return static_cast<int>(Touches().size()); }
  // The first finger, or the mouse.
  static Vector2 PointerPosition();
  static bool PointerDown();
  static bool PointerHeld();
  static bool PointerUp();

  // The notches turned in this frame. They become a two-finger pinch over the next frames, unless a list that
  // scrolls by them consumes them.
  static float Wheel();
  static void ConsumeWheel();

  static bool KeyDown(Key key);
  // A key that a focused control has used up, such as Back leaving an input field, is no longer down.
  static void ConsumeKey(Key key);
  // This frame's KeyEvents and TextEvents, in order.
  static std::span<const InputEvent> Typed();

  static void StartTextInput(const Rect& fieldOnScreen);
  static void StopTextInput();
  static std::string Clipboard();
  static void SetClipboard(const std::string& text);
  static void SetTextDevice(ITextDevice* device);

  // Only the frame loop calls it.
  static void BeginFrame();
};

}  // namespace velmora
