/*
 * Runs in the input phase of the frame loop and turns touches, the wheel and typed keys into calls
 * on handler interfaces. A press raycasts for a hit and climbs from it to the nearest objects that
 * handle presses, drags and focus. The Pointer kept under the finger's id carries those targets
 * through Move and BeginDrag until Release, while typing goes to the focused object. Handlers may
 * hide or destroy objects in between, so targets are held as handles and looked at again before
 * each call.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>

#include "base/AppStatic.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Screen.h"
#include "engine/ui/Canvas.h"

namespace velmora {
namespace {

// How far a press may wander and still be a tap, as a fraction of the screen's height.
constexpr float kDragThreshold = 0.008f;

template <class Handler>
std::vector<Handle<Behaviour>> HandlersOn(const Handle<SceneObject>& object) {
  std::vector<Handle<Behaviour>> handlers;
  if (!object) return handlers;
  for (const auto& component : object->ComponentSpan()) {
    auto* behaviour = dynamic_cast<Behaviour*>(component.get());
    if (behaviour && behaviour->IsActiveAndEnabled() && dynamic_cast<Handler*>(behaviour))
      handlers.emplace_back(behaviour);
  }
  return handlers;
}

template <class Handler>
Handle<SceneObject> Nearest(Handle<SceneObject> object) {
  while (object && HandlersOn<Handler>(object).empty()) object = object->Parent();
  return object;
}

// A handler may hide or destroy its object, which the later ones must not then be told about.
template <class Handler, class... Parameters, class... Args>
void Send(const Handle<SceneObject>& object, void (Handler::*notice)(Parameters...), const Args&... args) {
  // The list is complete before the first call, so a handler that adds or removes components does
  // not disturb the walk over them. A null object gives an empty list, and nothing is sent.
  for (const auto& behaviour : HandlersOn<Handler>(object)) {
    if (!behaviour || !behaviour->IsActiveAndEnabled()) continue;
    CallGuarded([&] { (dynamic_cast<Handler&>(*behaviour).*notice)(args...); });
  }
}

// Climbs from the start to the first object with a handler that wants this drag, so an inner one
// can leave it to an outer one. If all refuse, the start gets it after all.
Handle<SceneObject> DragTarget(const PointerEventData& event, const Handle<SceneObject>& start) {
  const auto wants = [&](const auto& behaviour) { return dynamic_cast<IDragHandler&>(*behaviour).WantsDrag(event); };
  for (auto object = start; object; object = Nearest<IDragHandler>(object->Parent())) {
    if (std::ranges::any_of(HandlersOn<IDragHandler>(object), wants)) return object;
  }
  return start;
}

}  // namespace

EventSystem::EventSystem() { FrameLoop::Join(FramePhase::Input, {this, &EventSystem::Update}); }

EventSystem& EventSystem::Instance() { return AppStatic<EventSystem>(); }

std::vector<Handle<SceneObject>> EventSystem::RaycastAll(Vector2 screenPoint) {
  Canvas::UpdateAll();
  std::vector<Handle<SceneObject>> hits;
  for (const Canvas* canvas : Canvas::FrontToBack()) canvas->Raycast(screenPoint, hits);
  return hits;
}

Handle<SceneObject> EventSystem::Raycast(Vector2 screenPoint) {
  Canvas::UpdateAll();
  std::vector<Handle<SceneObject>> hits;
  for (const Canvas* canvas : Canvas::FrontToBack()) {
    canvas->Raycast(screenPoint, hits);
    if (!hits.empty()) return hits.front();
  }
  return nullptr;
}

Handle<SceneObject> EventSystem::PressTarget(const Handle<SceneObject>& hit) { return Nearest<IPointerHandler>(hit); }

void EventSystem::Click(const Handle<SceneObject>& target, const PointerEventData& event) {
  Send(PressTarget(target), &IPointerHandler::OnPointerClick, event);
}

void EventSystem::SetFocus(const Handle<SceneObject>& object) {
  if (m_Focused == object) return;
  // The new focus is stored before the old object hears of it. If its OnDeselect moves the focus
  // elsewhere, that choice stands, and the check below keeps this object from a late OnSelect.
  Send(std::exchange(m_Focused, object), &IFocusHandler::OnDeselect);
  if (m_Focused == object) Send(object, &IFocusHandler::OnSelect);
}

void EventSystem::Update() {
  for (const Touch& touch : Input::Touches()) {
    if (touch.FromWheel) continue;
    if (touch.Phase == TouchPhase::Began && Enabled) Press(touch);
    const auto found = m_Pointers.find(touch.FingerId);
    if (found == m_Pointers.end()) continue;
    Move(found->second, touch);
    if (touch.Phase == TouchPhase::Ended || touch.Phase == TouchPhase::Canceled) {
      // Extracting takes the pointer out of the map before any handler runs, and the extracted
      // node keeps it alive until Release returns.
      Release(m_Pointers.extract(found).mapped(), touch.Phase == TouchPhase::Canceled);
    }
  }
  if (Input::Wheel() != 0 && Enabled) TurnWheel();
  Type();
}

void EventSystem::Press(const Touch& touch) {
  Pointer& pointer = m_Pointers[touch.FingerId] = {};
  pointer.Event = {touch.FingerId, touch.Position, {0, 0}, touch.Position, false, Raycast(touch.Position)};
  // The focus moves before the press is delivered: InputField relies on OnSelect coming ahead of
  // OnPointerDown. A press on nothing that takes focus clears it.
  SetFocus(Nearest<IFocusHandler>(pointer.Event.Hit));

  pointer.Pressed = PressTarget(pointer.Event.Hit);
  pointer.Dragged = Nearest<IDragHandler>(pointer.Event.Hit);
  Send(pointer.Pressed, &IPointerHandler::OnPointerDown, pointer.Event);
  Send(pointer.Dragged, &IDragHandler::OnInitializePotentialDrag, pointer.Event);
}

void EventSystem::Move(Pointer& pointer, const Touch& touch) {
  PointerEventData& event = pointer.Event;
  event.Delta = touch.Position - event.Position;
  if (event.Delta == Vector2(0, 0)) return;
  event.Position = touch.Position;
  event.Hit = Raycast(touch.Position);

  const float travelled = glm::distance(event.Position, event.PressPosition);
  // On a screen 1000 high the drag starts once the finger is more than 8 from where it was
  // pressed. The same move then sends OnBeginDrag and OnDrag.
  if (!event.Dragging && pointer.Dragged && travelled > kDragThreshold * Screen::Height()) BeginDrag(pointer);
  if (event.Dragging) Send(pointer.Dragged, &IDragHandler::OnDrag, event);

  const bool onPressed = pointer.Pressed && event.Hit && event.Hit->IsChildOf(*pointer.Pressed);
  // OnPressed starts as true, so the first notice after a press can only be an exit.
  if (std::exchange(pointer.OnPressed, onPressed) != onPressed) {
    Send(pointer.Pressed, onPressed ? &IPointerHandler::OnPointerEnter : &IPointerHandler::OnPointerExit, event);
  }
}

void EventSystem::BeginDrag(Pointer& pointer) {
  pointer.Event.Dragging = true;
  pointer.Dragged = DragTarget(pointer.Event, pointer.Dragged);
  // If another object takes the drag, the pressed one gets its OnPointerUp now and is forgotten,
  // so that no click follows on release. An object that handles both keeps its press.
  if (pointer.Pressed != pointer.Dragged) {
    Send(std::exchange(pointer.Pressed, nullptr), &IPointerHandler::OnPointerUp, pointer.Event);
  }
  Send(pointer.Dragged, &IDragHandler::OnBeginDrag, pointer.Event);
}

void EventSystem::Release(const Pointer& pointer, bool canceled) {
  // A form may have come up over the object since it was pressed.
  const bool clicks = !canceled && pointer.Pressed && PressTarget(Raycast(pointer.Event.Position)) == pointer.Pressed;
  // Whether it is a click was settled above, before this call, since the handler may change what
  // lies under the finger.
  Send(pointer.Pressed, &IPointerHandler::OnPointerUp, pointer.Event);
  if (clicks) Send(pointer.Pressed, &IPointerHandler::OnPointerClick, pointer.Event);
  if (pointer.Event.Dragging) Send(pointer.Dragged, &IDragHandler::OnEndDrag, pointer.Event);
}

void EventSystem::TurnWheel() {
  const auto target = Nearest<IWheelHandler>(Raycast(Input::PointerPosition()));
  if (!target) return;
  // The wheel is consumed only when a handler was found for it; otherwise it stays for others to
  // read.
  Send(target, &IWheelHandler::OnWheel, Input::Wheel());
  Input::ConsumeWheel();
}

void EventSystem::Type() {
  for (const InputEvent& event : Input::Typed()) {
    if (const auto* key = std::get_if<KeyEvent>(&event)) Send(m_Focused, &IFocusHandler::OnKey, *key);
    if (const auto* text = std::get_if<TextEvent>(&event)) Send(m_Focused, &IFocusHandler::OnText, *text);
  }
}

}  // namespace velmora
