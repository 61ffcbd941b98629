/*
 * Opens an SDL window with an OpenGL ES context and translates SDL's events for the rest of the
 * engine. PumpEvents drains the queue into Dispatch, which handles quitting, focus and keys itself
 * and leaves mouse and fingers to two helpers. Positions pass from the window system's units,
 * counted from the top, to pixels counted from the bottom. Both kinds of pointer end up as
 * TouchEvents.
 */
#include "engine/app/Window.h"

#include <SDL.h>

#include "base/Format.h"
#include "base/Numeric.h"
#include "engine/app/Application.h"
#include "engine/scene/Screen.h"

namespace velmora {
namespace {

constexpr float kDesktopShare = 0.9f;
constexpr Vector2Int kSmallestSize{270, 480};

Vector2Int SizeForDesktop() {
  SDL_Rect desktop{0, 0, 0, 0};
  if (SDL_GetDisplayUsableBounds(0, &desktop) != 0) return Screen::kReferenceSize / 2;
  return Window::SizeToFit({desktop.w, desktop.h});
}

// With Ctrl or the GUI key held only the shortcuts count, so Ctrl+Left gives nothing. Without them
// a plain "a" gives nothing here and arrives as text input instead.
std::optional<Key> ToKey(const SDL_Keysym& key) {
  using Binding = std::pair<SDL_Keycode, Key>;
  static constexpr Binding kPlain[] = {
      {SDLK_ESCAPE, Key::Back},    {SDLK_AC_BACK, Key::Back}, {SDLK_RETURN, Key::Enter},
      {SDLK_KP_ENTER, Key::Enter}, {SDLK_TAB, Key::Tab},      {SDLK_BACKSPACE, Key::Backspace},
      {SDLK_DELETE, Key::Delete},  {SDLK_LEFT, Key::Left},    {SDLK_RIGHT, Key::Right},
      {SDLK_UP, Key::Up},          {SDLK_DOWN, Key::Down},    {SDLK_HOME, Key::Home},
      {SDLK_END, Key::End}};
  static constexpr Binding kShortcuts[] = {
      {SDLK_a, Key::SelectAll}, {SDLK_c, Key::Copy}, {SDLK_x, Key::Cut}, {SDLK_v, Key::Paste}};

  const bool isShortcut = key.mod & (KMOD_CTRL | KMOD_GUI);
  const auto bindings = isShortcut ? std::span<const Binding>(kShortcuts) : std::span<const Binding>(kPlain);
  const auto found = std::ranges::find(bindings, key.sym, &Binding::first);
  return found != bindings.end() ? std::optional(found->second) : std::nullopt;
}

}  // namespace

Vector2Int Window::SizeToFit(Vector2Int desktop) {
  // The width counts as much as the height: a portrait desktop is narrower than the reference shape, and a window
  // wider than its desktop loses both of its sides.
  const Vector2 room = Vector2(desktop) * kDesktopShare;
  // A usable desktop of 1920 by 1080 leaves room for 1728 by 972; the tighter of the two ratios
  // sets the scale.
  const Vector2 reference(Screen::kReferenceSize);
  const float scale = std::min(room.x / reference.x, room.y / reference.y);
  // The lower bound wins on a very small desktop, even if the window then exceeds the margin. The
  // width is worked out from the clamped height, so the shape survives the clamping.
  const int height = std::clamp(ToInt(reference.y * scale), kSmallestSize.y, Screen::kReferenceSize.y);
  return {height * Screen::kReferenceSize.x / Screen::kReferenceSize.y, height};
}

Window::Window(const std::string& title, Vector2Int size, bool visible) {
  // Otherwise SDL would also report each touch as a mouse event, and one finger would be posted
  // twice.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  // The click that brings the window to the front also reaches the game.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  if (!visible) {
    // The driver is chosen during initialisation, so this hint has to precede SDL_InitSubSystem.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    // Leaves SIGINT and SIGTERM to the process; SDL would turn them into quit events.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  }
  // Thrown directly, not through Fail, because Close would quit a subsystem that never started.
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throw DisplayError(Format("There is no display: {0}", SDL_GetError()));
  // SDL falls back on a driver that shows nothing; a player would be left looking at the terminal.
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  // A driver named in the environment is a deliberate choice and is accepted.
  if (visible && (driver == "offscreen" || driver == "dummy") && !SDL_getenv("SDL_VIDEODRIVER")) {
    // Fail appends SDL's last error to its message, so the reason is put there first.
    SDL_SetError("neither DISPLAY nor WAYLAND_DISPLAY leads to one");
    Fail("There is no display");
  }

  // SDL reads these attributes when it creates the window and the context; set later, they would
  // have no effect on either.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
    SDL_GL_SetAttribute(channel, 8);
  if (size.x <= 0 || size.y <= 0) size = SizeForDesktop();
  const Uint32 flags =
      SDL_WINDOW_OPENGL | (visible ? SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI : SDL_WINDOW_HIDDEN);
  m_Window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y, flags);
  // A failed window leaves the context null too, so one check covers both failures.
  m_Context = m_Window ? SDL_GL_CreateContext(m_Window) : nullptr;
  if (!m_Context) Fail("OpenGL ES 3 is not available");
  if (!visible) return;

  SDL_GL_SetSwapInterval(1);
  SDL_SetWindowMinimumSize(m_Window, kSmallestSize.x, kSmallestSize.y);
  // SDL may begin with text input switched on. Text should arrive only between StartTextInput and
  // StopTextInput.
  SDL_StopTextInput();
}

Window::~Window() { Close(); }

// The message is built before Close, whose SDL calls could replace the error. Close is called here
// because a constructor that throws never gets its destructor run.
void Window::Fail(std::string_view what) {
  const std::string message = Format("{0}: {1}", what, SDL_GetError());
  Close();
  throw DisplayError(message);
}

void Window::Close() {
  if (m_Context) SDL_GL_DeleteContext(m_Context);
  if (m_Window) SDL_DestroyWindow(m_Window);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Vector2Int Window::PixelSize() const {
  Vector2Int size;
  SDL_GL_GetDrawableSize(m_Window, &size.x, &size.y);
  return size;
}

bool Window::IsMinimized() const { return SDL_GetWindowFlags(m_Window) & SDL_WINDOW_MINIMIZED; }

// On a high-density display a window 540 units wide may have 1080 pixels, a ratio of 2. The lower
// limit of 1 avoids dividing by zero.
float Window::PixelRatio() const {
  int width = 1;
  SDL_GetWindowSize(m_Window, &width, nullptr);
  return static_cast<float>(PixelSize().x) / static_cast<float>(std::max(width, 1));
}

// With a ratio of 2 and 1920 pixels of height, y = 100 from the top becomes 1920 - 200 = 1720 from
// the bottom.
Vector2 Window::ToScreen(int x, int y) const { return {x * PixelRatio(), PixelSize().y - y * PixelRatio()}; }

void Window::Present() { SDL_GL_SwapWindow(m_Window); }

void Window::PumpEvents() {
  const bool neverSleep = Application::Instance().NeverSleep;
  // Equal values mean that the saver's state is the opposite of what is wanted, so SDL is called
  // only on a mismatch.
  if (neverSleep == static_cast<bool>(SDL_IsScreenSaverEnabled())) {
    neverSleep ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
  }
  for (SDL_Event event; SDL_PollEvent(&event);) Dispatch(event);
}

void Window::Dispatch(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT: return Application::Instance().Quit();
    case SDL_APP_LOWMEMORY: return Application::Instance().OnLowMemory.Invoke();
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) Application::Instance().SetFocused(true);
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) Application::Instance().SetFocused(false);
      return;
    case SDL_KEYDOWN:
      // Holding Escape would close one form after another.
      if (const auto key = ToKey(event.key.keysym); key && !(event.key.repeat && *key == Key::Back)) {
        Input::Post(KeyEvent{*key, (event.key.keysym.mod & KMOD_SHIFT) != 0});
      }
      return;
    case SDL_TEXTINPUT: return Input::Post(TextEvent{event.text.text, false});
    // The flag marks text still being composed in an input method, as opposed to the committed
    // text above.
    case SDL_TEXTEDITING: return Input::Post(TextEvent{event.edit.text, true});
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: return DispatchFinger(event);
    default: return DispatchPointer(event);
  }
}

void Window::DispatchPointer(const SDL_Event& event) {
  if (event.type == SDL_MOUSEMOTION) {
    // The mouse acts as touch 0, and its moves are posted whether or not a button is down.
    Input::Post(TouchEvent{0, TouchPhase::Moved, ToScreen(event.motion.x, event.motion.y)});
  } else if (event.type == SDL_MOUSEWHEEL) {
    Vector2Int mouse;
    SDL_GetMouseState(&mouse.x, &mouse.y);
    Input::Post(WheelEvent{event.wheel.preciseY, ToScreen(mouse.x, mouse.y)});
  } else if ((event.type == SDL_MOUSEBUTTONDOWN || event.type == SDL_MOUSEBUTTONUP) &&
             event.button.button == SDL_BUTTON_LEFT) {
    const TouchPhase phase = event.type == SDL_MOUSEBUTTONDOWN ? TouchPhase::Began : TouchPhase::Ended;
    Input::Post(TouchEvent{0, phase, ToScreen(event.button.x, event.button.y)});
  }
}

void Window::DispatchFinger(const SDL_Event& event) {
  const SDL_TouchFingerEvent& finger = event.tfinger;
  if (SDL_GetTouchDeviceType(finger.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;  // A touch pad is a mouse.
  const bool isNew = event.type == SDL_FINGERDOWN;
  // A place is added only when none is free. If fingers 0 and 1 are down and 0 lifts, the next
  // finger takes place 0 while the other keeps 1, so ids stay stable during a touch.
  if (isNew && std::ranges::count(m_Fingers, std::optional<int64_t>()) == 0) m_Fingers.emplace_back();
  const auto slot = std::ranges::find(m_Fingers, isNew ? std::nullopt : std::optional<int64_t>(finger.fingerId));
  // A move or lift of a finger whose press was not recorded is dropped.
  if (slot == m_Fingers.end()) return;

  const bool isLifted = event.type == SDL_FINGERUP;
  *slot = isLifted ? std::nullopt : std::optional<int64_t>(finger.fingerId);
  const TouchPhase phase = isNew ? TouchPhase::Began : (isLifted ? TouchPhase::Ended : TouchPhase::Moved);
  // SDL gives finger positions as fractions of the window from 0 to 1, counted from the top.
  const Vector2 position = Vector2(finger.x, 1 - finger.y) * Vector2(PixelSize());
  Input::Post(TouchEvent{static_cast<int>(slot - m_Fingers.begin()), phase, position});
}

void Window::StartTextInput(const Rect& fieldOnScreen) {
  const float ratio = PixelRatio();
  // The reverse of ToScreen: the field's upper edge is its largest y, which becomes the distance
  // from the top in window units.
  const SDL_Rect area{ToInt(fieldOnScreen.x / ratio), ToInt((PixelSize().y - fieldOnScreen.Max().y) / ratio),
                      ToInt(fieldOnScreen.width / ratio), ToInt(fieldOnScreen.height / ratio)};
  SDL_SetTextInputRect(&area);
  SDL_StartTextInput();
}

void Window::StopTextInput() { SDL_StopTextInput(); }

std::string Window::Clipboard() const {
  const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
  return text ? text.get() : "";
}

void Window::SetClipboard(const std::string& text) { SDL_SetClipboardText(text.c_str()); }

}  // namespace velmora
