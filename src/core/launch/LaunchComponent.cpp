#include "core/launch/LaunchComponent.h"

#include "core/framework/GameCore.h"
#include "core/launch/procedures/ProcedureAnnouncement.h"
#include "core/launch/procedures/ProcedureCheckGConfig.h"
#include "core/launch/procedures/ProcedureCheckVersion.h"
#include "core/launch/procedures/ProcedureLaunch.h"
#include "core/launch/procedures/ProcedureSplash.h"
#include "core/launch/procedures/ProcedureUnZipObb.h"

namespace velmora {
namespace {

ProcedureManager& Procedures() { return GameModuleManager::GetModule<ProcedureManager>(); }

}  // namespace

void LaunchComponent::Init() {
  Procedures()
      .Initialize<ProcedureSplash, ProcedureLaunch, ProcedureCheckGConfig, ProcedureUnZipObb, ProcedureAnnouncement,
                  ProcedureCheckVersion>(GameCore::Fsm());
}

void LaunchComponent::StartProcedure() { Procedures().StartProcedure<ProcedureLaunch>(); }

Ptr<ProcedureBase> LaunchComponent::CurrentProcedure() const { return Procedures().CurrentProcedure(); }

}  // namespace velmora
