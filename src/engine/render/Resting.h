#pragma once

namespace velmora {

class SceneObject;

// Has every animator and particle system on the object and below it rest, or wake: what moves only to be seen stands
// still while it is far from every view, and catches up as it wakes (Animator::SetResting,
// ParticleSystem::SetResting). What joins the object later keeps its own state.
void SetRestingBelow(const SceneObject& object, bool resting);

}  // namespace velmora
