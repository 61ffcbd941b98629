#include "app/StartupScene.h"

#include "core/launch/Main.h"
#include "core/launch/PlatformMessageListener.h"
#include "engine/scene/SceneObject.h"

namespace velmora {

void CreateStartupScene() {
  // TODO: The interface's camera and root canvas.
  SceneObject::Create("PoolRoot");
  SceneObject::Create("PlatformMessageListener")->AddComponent<PlatformMessageListener>();
  SceneObject::Create("Main")->AddComponent<Main>();
}

}  // namespace velmora
