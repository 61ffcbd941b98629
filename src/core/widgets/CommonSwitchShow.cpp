/*
 * Shows one object of a list at a time, moved on by a timer task that StopSwitch removes by the
 * same object and method.
 */
#include "core/widgets/CommonSwitchShow.h"

#include "core/framework/GameCore.h"
#include "core/framework/TimerComponent.h"

namespace velmora {

void CommonSwitchShow::StartSwitch() {
  GameCore::Timer().AddTask(static_cast<float>(SwitchSecond), true, {this, &Self::ShowNext});
  ShowNext();
}

void CommonSwitchShow::StopSwitch() { GameCore::Timer().RemoveTask({this, &Self::ShowNext}); }

void CommonSwitchShow::ShowNext() {
  // Starts over after the last object: three objects show as 0, 1, 2, 0. It also covers a list
  // that has shrunk.
  if (m_Next >= Objects.size()) m_Next = 0;
  for (size_t i = 0; i < Objects.size(); ++i) {
    // An empty slot still takes its turn, with nothing shown.
    if (Objects[i]) Objects[i]->SetActive(i == m_Next);
  }
  ++m_Next;
}

VELMORA_DEFINE_COMPONENT(CommonSwitchShow);

}  // namespace velmora
