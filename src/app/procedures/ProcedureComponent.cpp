/*
 * Connects the game layer's procedures to the core's procedure manager. Setup fetches the manager
 * that all other methods go through, so it has to run first; Init then registers the procedures on
 * the core's state machine, and StartProcedure enters ProcedurePreload.
 */
#include "app/procedures/ProcedureComponent.h"

#include "app/procedures/ProcedureConnect.h"
#include "app/procedures/ProcedureLoadScene.h"
#include "app/procedures/ProcedureLogin.h"
#include "app/procedures/ProcedureMain.h"
#include "app/procedures/ProcedurePreload.h"
#include "app/procedures/SpareProcedures.h"
#include "core/framework/GameCore.h"
#include "core/framework/GameModuleManager.h"

namespace velmora {

void ProcedureComponent::Setup() { m_ProcedureManager = GameModuleManager::GetModule<ProcedureManager>(); }

void ProcedureComponent::Init() {
  // Registration does not enter a procedure; that waits for StartProcedure.
  m_ProcedureManager->Initialize<ProcedurePreload, ProcedureLogin, ProcedureConnect, ProcedureLoadScene, ProcedureMain,
                                 ProcedureChangeScene, ProcedureOpenAnimation>(GameCore::Fsm());
}

void ProcedureComponent::StartProcedure() { m_ProcedureManager->StartProcedure<ProcedurePreload>(); }

}  // namespace velmora
