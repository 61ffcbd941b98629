/*
 * Keeps the drawing size in shared state, at kReferenceSize until SetSize runs; the clamp keeps
 * Aspect's divisor above zero.
 */
#include "engine/scene/Screen.h"

#include "base/AppStatic.h"

namespace velmora {
namespace {

struct ScreenState {
  Vector2Int Size = Screen::kReferenceSize;
};

}  // namespace

Vector2Int Screen::Size() { return AppStatic<ScreenState>().Size; }

void Screen::SetSize(Vector2Int size) { AppStatic<ScreenState>().Size = glm::max(size, Vector2Int(1)); }

}  // namespace velmora
