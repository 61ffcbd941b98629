/*
 * Hands one resting state to the animators and particle systems on an object and, by recursion, on
 * everything beneath it.
 */
#include "engine/render/Resting.h"

#include "engine/motion/Animator.h"
#include "engine/render/ParticleSystem.h"

namespace velmora {

void SetRestingBelow(const SceneObject& object, bool resting) {
  // The loop goes on after a match, so several animators or particle systems on one object are all
  // reached.
  for (const auto& component : object.ComponentSpan()) {
    if (auto* animator = CastComponent<Animator>(component.get())) animator->SetResting(resting);
    if (auto* particles = CastComponent<ParticleSystem>(component.get())) particles->SetResting(resting);
  }
  for (const auto& child : object.ChildSpan()) SetRestingBelow(*child, resting);
}

}  // namespace velmora
