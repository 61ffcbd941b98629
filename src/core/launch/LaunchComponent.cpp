#include "core/launch/LaunchComponent.h"

#include "core/framework/GameCore.h"
#include "core/launch/procedures/ProcedureLaunch.h"
#include "core/launch/procedures/ProcedureSplash.h"

namespace velmora {
namespace {

ProcedureManager& Procedures() { return GameModuleManager::GetModule<ProcedureManager>(); }

}  // namespace

void LaunchComponent::Init() { Procedures().Initialize<ProcedureSplash, ProcedureLaunch>(GameCore::Fsm()); }

void LaunchComponent::StartProcedure() { Procedures().StartProcedure<ProcedureLaunch>(); }

Ptr<ProcedureBase> LaunchComponent::CurrentProcedure() const { return Procedures().CurrentProcedure(); }

}  // namespace velmora
