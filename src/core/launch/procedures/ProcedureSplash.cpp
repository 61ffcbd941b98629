/*
 * Branches on one flag of the built-in config. Without updates the procedure stays current until
 * the resource component calls back: completion starts the hot fix, a failure shows the fatal
 * error.
 */
#include "core/launch/procedures/ProcedureSplash.h"

#include "base/Log.h"
#include "core/framework/GameCore.h"
#include "core/launch/BuiltinDataComponent.h"
#include "core/launch/procedures/ProcedureCheckGConfig.h"
#include "core/resources/ResourceComponent.h"
#include "platform/Analytics.h"

namespace velmora {

void ProcedureSplash::OnEnter(ProcedureOwner& owner) {
  LaunchProcedure::OnEnter(owner);
  Analytics::SendEventWithReachability("custom_proceduresplash");
  if (GameCore::BuiltinData().GameConfig.Updatable) {
    GoTo<ProcedureCheckGConfig>();
    return;
  }
  // Registered before the call below, so that a failure reported during that call is heard too.
  GameCore::Resource().ResourceListFailure.Add(&WhileCurrent(), &ShowFatalError);
  GameCore::Resource().InitResources({this, &ProcedureSplash::InitResourcesComplete});
}

void ProcedureSplash::InitResourcesComplete() {
  Log::Info("Init reource ok");
  GameCore::StartHotFix();
}

}  // namespace velmora
