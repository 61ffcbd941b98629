#pragma once

#include "base/Scope.h"
#include "game/HotfixObjectPool.h"

namespace velmora {

class ReferenceCollector;
struct ItemEffectVO;

// One flying icon.
class PropEffectItem : public HotfixObjectBase {
 public:
  explicit PropEffectItem(const Handle<SceneObject>& go);

  void RefreshWith(const ItemEffectVO& entry);
  // Adds the rays and the caption of a ten-draw ticket, if they load before the icon has landed.
  void AddTicketEffect(const ItemEffectVO& entry);
  void OnUnspawn() override;

 private:
  Handle<ReferenceCollector> m_Rc;
  Scope m_WhileFlying;
};

}  // namespace velmora
