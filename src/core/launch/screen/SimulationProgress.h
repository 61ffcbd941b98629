#pragma once

#include "engine/scene/Routine.h"

namespace velmora {

class ProgressBar;
class Text;

// Moves the bar while the game layer loads, whose real progress nobody knows: fast at first, then creeping.
class SimulationProgress : public Trackable {
 public:
  SimulationProgress(Handle<ProgressBar> progressBar, Handle<Text> progressText)
      : m_ProgressBar(std::move(progressBar)), m_ProgressText(std::move(progressText)) {}

  void StartProgress();
  void StopProgress() { m_Routine.Stop(); }

 private:
  Routine Run();

  Handle<ProgressBar> m_ProgressBar;
  Handle<Text> m_ProgressText;
  RoutineHandle m_Routine;
};

}  // namespace velmora
