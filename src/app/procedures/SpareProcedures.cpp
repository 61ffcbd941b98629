/*
 * Does the entry work of two procedures: one clears away sounds and scenes, the other opens a form
 * and waits for its close event to move on to ProcedureMain.
 */
#include "app/procedures/SpareProcedures.h"

#include "app/procedures/ProcedureMain.h"
#include "core/framework/BaseComponent.h"
#include "core/framework/GameCore.h"
#include "core/resources/SceneComponent.h"
#include "core/services/sound/SoundComponent.h"
#include "ui/UIExtension.h"
#include "ui/ids/Tutorial.h"

namespace velmora {

void ProcedureChangeScene::OnEnter(ProcedureOwner& fsm) {
  GameProcedure::OnEnter(fsm);
  // Sounds still loading are stopped too, or they could start after the loaded ones fell silent.
  GameCore::Sound().StopAllLoadingSounds();
  GameCore::Sound().StopAllLoadedSounds();
  for (const std::string& scene : GameCore::Scene().GetLoadedSceneAssetNames()) GameCore::Scene().UnloadScene(scene);
  GameCore::Base().SetGameSpeed(1);
}

void ProcedureOpenAnimation::OnEnter(ProcedureOwner& fsm) {
  GameProcedure::OnEnter(fsm);
  UIExtension::OpenUIForm(UIFormId::OpenAnimation);
  WhileCurrent().Subscribe<EAOpenAnimationClose>(this, [this] { GoTo<ProcedureMain>(); });
}

}  // namespace velmora
