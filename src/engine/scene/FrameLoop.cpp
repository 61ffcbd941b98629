#include "engine/scene/FrameLoop.h"

#include "base/AppStatic.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Input.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"

namespace velmora {
namespace {

constexpr float kAdvanceStep = 1.0f / 30;

struct PhaseActions {
  std::array<std::vector<Action>, static_cast<size_t>(FramePhase::End) + 1> ByPhase;
};

std::vector<Action>& ActionsOf(FramePhase phase) { return AppStatic<PhaseActions>().ByPhase[EnumValue(phase)]; }

// Runs what had joined the phase when it began. The list is not copied for that, since a copy of every action in
// every phase of every frame brought all of their shared parts into the caches; one that joins during the phase goes
// at the end and waits for the next frame, and each action is copied as it runs, since joining may move the list.
void Run(FramePhase phase) {
  std::vector<Action>& actions = ActionsOf(phase);
  std::erase_if(actions, [](const Action& action) { return !action; });
  for (size_t i = 0, count = actions.size(); i < count && i < actions.size(); ++i) {
    const Action action = actions[i];
    CallGuarded(action);
  }
}

}  // namespace

void FrameLoop::Join(FramePhase phase, Action action) {
  auto& actions = ActionsOf(phase);
  if (std::ranges::find(actions, action) == actions.end()) actions.push_back(std::move(action));
}

void FrameLoop::Step(float unscaledDelta) {
  Time::Advance(unscaledDelta);
  Input::BeginFrame();
  Run(FramePhase::Input);
  RunningBehaviours::Instance().Update();
  RoutineScheduler::Instance().Update();
  Run(FramePhase::Motion);
  RunningBehaviours::Instance().LateUpdate();
  Run(FramePhase::Layout);
  Run(FramePhase::Render);
  Run(FramePhase::End);
  SceneTree::Instance().FreeDestroyed();
}

void FrameLoop::Advance(float seconds) {
  for (double left = seconds; left > 1e-6; left -= kAdvanceStep) Step(std::min(kAdvanceStep, static_cast<float>(left)));
}

}  // namespace velmora
