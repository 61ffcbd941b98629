#pragma once

#include "base/Scope.h"
#include "game/HotfixObjectPool.h"
#include "views/economy/ItemGetEffect.h"

namespace velmora {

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
  // A copy of the form's pattern, with its elements.
  ItemGetEffectView::PropEffectItemView m_Keys;
  Scope m_WhileFlying;
};

}  // namespace velmora
