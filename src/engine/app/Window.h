#pragma once

#include <string>
#include <vector>

#include "engine/scene/Input.h"

struct SDL_Window;
union SDL_Event;

namespace velmora {

// A window with a current OpenGL ES 3 context. It turns what the user does into Input and Application calls.
class Window final : public ITextDevice {
 public:
  // A zero size is the largest portrait one that fits the desktop. Throws DisplayError.
  Window(const std::string& title, Vector2Int size, bool visible);
  ~Window() override;
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  // The largest window of the reference shape that leaves a margin on a desktop of this usable size.
  static Vector2Int SizeToFit(Vector2Int desktop);

  Vector2Int PixelSize() const;
  bool IsMinimized() const;
  void PumpEvents();
  void Present();

  void StartTextInput(const Rect& fieldOnScreen) override;
  void StopTextInput() override;
  std::string Clipboard() const override;
  void SetClipboard(const std::string& text) override;

 private:
  [[noreturn]] void Fail(std::string_view what);
  void Close();
  void Dispatch(const SDL_Event& event);
  void DispatchPointer(const SDL_Event& event);
  void DispatchFinger(const SDL_Event& event);
  // Pixels for each of the window system's units.
  float PixelRatio() const;
  Vector2 ToScreen(int x, int y) const;

  SDL_Window* m_Window = nullptr;
  void* m_Context = nullptr;
  // The device's ids of the fingers that are down; a finger's place here is its id for Input.
  std::vector<std::optional<int64_t>> m_Fingers;
};

}  // namespace velmora
