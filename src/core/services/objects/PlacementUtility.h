#pragma once

#include <vector>

#include "core/services/objects/SceneObjectExtension.h"
#include "engine/motion/Tween.h"

namespace velmora {

class Camera;
class RectTransform;

namespace Utility {

// Moves a rectangle's anchored position through the points.
Tween DOAnchoredPath(const Handle<RectTransform>& target, std::vector<Vector3> path, float duration,
                     PathType pathType = PathType::Linear, int resolution = 10);

// Without a camera, a rectangle is seen as its own canvas shows it.
namespace UI {

// The screen point of the rectangle's centre.
Vector2 RectTransform2ScreenP(const Handle<RectTransform>& rect, Handle<Camera> camera = nullptr);
// The anchored position that puts the rectangle's centre on the screen point.
Vector2 ScreenP2AnchoredPosition(const Handle<RectTransform>& rect, Vector2 screenPos, Handle<Camera> camera = nullptr);
// The anchored position that puts the centre of `to` over that of `from`.
Vector2 SwitchToRectTransform(const Handle<RectTransform>& from, const Handle<RectTransform>& to);

}  // namespace UI
}  // namespace Utility
}  // namespace velmora
