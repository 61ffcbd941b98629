#pragma once

#include "base/AppStatic.h"
#include "base/Delegate.h"
#include "base/UserData.h"
#include "engine/scene/Math.h"
#include "messages/Forward.h"

namespace velmora {

// The march form belongs to the world's interface, which fills this in when it registers its forms. The other
// features open the form through it: an alliance rally that the player joins, for one.
struct MarchHooks {
  static MarchHooks& Instance() { return AppStatic<MarchHooks>(); }

  // Warns of a shield that the march would break, checks the way and opens the march form. See
  // WorldActionManager::OpenMarchController for what `destinationInfo` holds; `latency` is how long a rally waits.
  Delegate<void(Msg::EMarchCommand command, Vector2Int startPoint, Vector2Int destination, bool forceAttack,
                UserData destinationInfo, int latency)>
      OpenMarchController;
};

}  // namespace velmora
