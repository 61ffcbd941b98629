/*
 * Turns posted events into the touches, pointer, wheel and typing that a frame reads. Post only
 * queues; BeginFrame clears what lasted one frame, then applies events from the front of the queue
 * until one has to wait. Wheel turns that nobody consumed become two made-up touches, provided
 * that no real touch is listed. All calls share one InputState, so the spans from Touches and
 * Typed are good only until the next BeginFrame.
 */
#include "engine/scene/Input.h"

#include <deque>

#include "base/AppStatic.h"

namespace velmora {
namespace {

bool IsOver(const Touch& touch) { return touch.Phase == TouchPhase::Ended || touch.Phase == TouchPhase::Canceled; }

// Plays wheel notches as two fingers that land, glide apart or together, and lift.
class WheelPinch {
 public:
  bool IsActive() const { return m_Down || m_Pending != 0; }
  void Add(float notches) { m_Pending += notches * kPixelsPerNotch; }

  void Advance(Vector2 pointer, std::vector<Touch>& touches) {
    if (!IsActive()) return;
    TouchPhase phase = TouchPhase::Moved;
    float step = 0;
    // The fingers land with the whole turn still pending, so their first frame shows no movement.
    // One notch adds 16 pixels: the gap starts at 400, then grows by 5.6 to 405.6 with 10.4 left.
    if (!m_Down) {
      phase = TouchPhase::Began;
      m_Center = pointer;
      m_Gap = kStartGap;
      m_Down = true;
    } else if (m_Pending == 0 || m_Gap <= kSmallestGap) {
      // Fingers that have met lift even with distance left. IsActive then stays true, and the next
      // frame lands a new pair 400 apart to go on with the rest.
      phase = TouchPhase::Ended;
      m_Down = false;
    } else {
      // Below one pixel the rest goes in one step, which leaves exactly 0, the value that ends the
      // pinch.
      step = std::abs(m_Pending) < 1 ? m_Pending : m_Pending * kSharePerFrame;
      m_Pending -= step;
      m_Gap = std::max(m_Gap + step, kSmallestGap);
    }
    touches.push_back({kFirstFingerId, phase, m_Center - Vector2(m_Gap / 2, 0), {-step / 2, 0}, true});
    touches.push_back({kFirstFingerId + 1, phase, m_Center + Vector2(m_Gap / 2, 0), {step / 2, 0}, true});
  }

 private:
  static constexpr float kPixelsPerNotch = 16;
  static constexpr float kStartGap = 400;
  static constexpr float kSmallestGap = 20;
  static constexpr float kSharePerFrame = 0.35f;
  static constexpr int kFirstFingerId = 1000;

  bool m_Down = false;
  float m_Pending = 0;
  float m_Gap = 0;
  Vector2 m_Center;
};

struct InputState {
  std::deque<InputEvent> Queue;
  std::vector<Touch> Touches;
  std::vector<InputEvent> Typed;
  std::vector<Key> Consumed;
  Vector2 Pointer;
  float Wheel = 0;
  WheelPinch Pinch;
  ITextDevice* Device = nullptr;
  std::string Clipboard;

  // Each Apply returns false for an event that has to wait for the next frame.
  bool Apply(const TouchEvent& event) {
    const auto touch = std::ranges::find(Touches, event.FingerId, &Touch::FingerId);
    if (touch == Touches.end()) {
      if (Touches.empty()) Pointer = event.Position;
      if (event.Phase == TouchPhase::Began) Touches.push_back({event.FingerId, event.Phase, event.Position, {}});
      return true;
    }
    const bool isMove = event.Phase != TouchPhase::Ended && event.Phase != TouchPhase::Canceled;
    // A resting touch takes any change, and a moving one takes further moves, which add up in
    // Delta. A press and a lift posted together thus show Began in one frame and Ended in the
    // next, and a finger that lands again waits until its ended touch is erased.
    const bool isFree = touch->Phase == TouchPhase::Stationary || (isMove && touch->Phase == TouchPhase::Moved);
    if (!isFree) return false;
    if (isMove && event.Position == touch->Position) return true;

    touch->Phase = isMove ? TouchPhase::Moved : event.Phase;
    touch->Delta += event.Position - touch->Position;
    touch->Position = event.Position;
    if (touch == Touches.begin()) Pointer = event.Position;
    return true;
  }

  bool Apply(const WheelEvent& event) {
    Wheel += event.Notches;
    if (Touches.empty()) Pointer = event.Position;
    return true;
  }

  // Typing goes to what a tap focuses, so it waits until the tap has been seen.
  template <class Typing>
  bool Apply(const Typing& event) {
    if (std::ranges::any_of(Touches, [](const Touch& t) { return t.Phase == TouchPhase::Began || IsOver(t); })) {
      return false;
    }
    Typed.push_back(event);
    return true;
  }
};

InputState& State() { return AppStatic<InputState>(); }

const Touch* FirstFinger() {
  const auto& touches = State().Touches;
  return touches.empty() || touches.front().FromWheel ? nullptr : &touches.front();
}

}  // namespace

void Input::Post(InputEvent event) { State().Queue.push_back(std::move(event)); }

bool Input::IsBusy() { return !State().Queue.empty() || State().Wheel != 0 || State().Pinch.IsActive(); }

std::span<const Touch> Input::Touches() { return State().Touches; }
Vector2 Input::PointerPosition() { return State().Pointer; }
bool Input::PointerDown() { return FirstFinger() && FirstFinger()->Phase == TouchPhase::Began; }
bool Input::PointerHeld() { return FirstFinger() && !IsOver(*FirstFinger()); }
bool Input::PointerUp() { return FirstFinger() && IsOver(*FirstFinger()); }
float Input::Wheel() { return State().Wheel; }
void Input::ConsumeWheel() { State().Wheel = 0; }
std::span<const InputEvent> Input::Typed() { return State().Typed; }

bool Input::KeyDown(Key key) {
  // Consuming hides every press of the key for the rest of the frame, while Typed still lists
  // them.
  if (std::ranges::find(State().Consumed, key) != State().Consumed.end()) return false;
  return std::ranges::any_of(State().Typed, [key](const InputEvent& event) {
    const auto* pressed = std::get_if<KeyEvent>(&event);
    return pressed && pressed->Code == key;
  });
}

void Input::ConsumeKey(Key key) { State().Consumed.push_back(key); }

void Input::StartTextInput(const Rect& fieldOnScreen) {
  if (State().Device) State().Device->StartTextInput(fieldOnScreen);
}

void Input::StopTextInput() {
  if (State().Device) State().Device->StopTextInput();
}

std::string Input::Clipboard() { return State().Device ? State().Device->Clipboard() : State().Clipboard; }

void Input::SetClipboard(const std::string& text) {
  State().Clipboard = text;
  if (State().Device) State().Device->SetClipboard(text);
}

void Input::SetTextDevice(ITextDevice* device) { State().Device = device; }

void Input::BeginFrame() {
  InputState& state = State();
  state.Typed.clear();
  state.Consumed.clear();
  // Ended touches have had their one frame. Wheel touches go as well, since Advance adds both anew
  // in each frame of the pinch.
  std::erase_if(state.Touches, [](const Touch& touch) { return IsOver(touch) || touch.FromWheel; });
  for (Touch& touch : state.Touches) {
    touch.Phase = TouchPhase::Stationary;
    touch.Delta = {};
  }
  // Taken before the events are applied, as those add this frame's notches: a list has the rest of
  // the frame to consume a turn before it becomes a pinch.
  const float unconsumedWheel = std::exchange(state.Wheel, 0);

  // An event that returns false stays at the front and holds back all behind it, which keeps the
  // order.
  const auto apply = [&](const auto& event) { return state.Apply(event); };
  while (!state.Queue.empty() && std::visit(apply, state.Queue.front())) state.Queue.pop_front();

  if (state.Touches.empty()) {
    state.Pinch.Add(unconsumedWheel);
    state.Pinch.Advance(state.Pointer, state.Touches);
  } else {
    state.Pinch = {};
  }
}

}  // namespace velmora
