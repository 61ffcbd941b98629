#pragma once

#include <array>

#include "app/procedures/GameProcedure.h"
#include "game/network/MessageDispatcher.h"
#include "messages/Forward.h"

namespace velmora {

// Loads the scenes and the main screen behind the loading form.
class ProcedureLoadScene : public GameProcedure {
 public:
  void OnInit(ProcedureOwner& fsm) override;
  void OnEnter(ProcedureOwner& fsm) override;
  void OnUpdate(ProcedureOwner& fsm, float elapseSeconds, float realElapseSeconds) override;
  void OnLeave(ProcedureOwner& fsm, bool isShutdown) override;

  float LoadingProgress() const { return m_Load.Progress; }

  // Heard in every procedure: a new account arrives while the connection shakes hands.
  using Handles = Messages<Msg::NsNewAccount, Msg::NsBlock>;
  void On(const Msg::NsNewAccount&) { m_ShowAnimation = true; }
  // The load then goes no further: entering the game would close the dialog that tells the player of it.
  void On(const Msg::NsBlock&) { m_Load.IsAccountFrozen = true; }

 private:
  // The shares of the bar: the scenes' data, then their resources and the main screen.
  static constexpr std::array<float, 2> LoadingSteps = {0.15f, 0.85f};

  struct Load {
    int Step = 0;
    float StepStartProgress = 0;
    int StepTasks = 0;
    float Progress = 0;
    float AnnouncedProgress = 0;
    bool IsMainUILoaded = false;
    bool IsAccountFrozen = false;
    bool IsComplete = false;
  };

  void LoadResources();
  void NextLoadingStep();
  void UpdateLoadingProgress();

  Load m_Load;
  // The server has just created the player's account.
  bool m_ShowAnimation = false;
};

}  // namespace velmora
