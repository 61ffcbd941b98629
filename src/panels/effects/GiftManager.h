#pragma once

#include "base/Scope.h"
#include "models/shop/GiftModel.h"

namespace velmora {

// Shows the gifts that the server pushes as flying icons, and reports them as shown.
class GiftManager : public Trackable {
 public:
  using EANewGift = GiftModel::EANewGift;

  GiftManager() { m_WhileListening.Subscribe<EANewGift>(this, &GiftManager::PlayNewGift); }

  void RemoveEvent() { m_WhileListening.End(); }
  bool CheckHaveNewGifts() const;
  void PlayNewGift();

 private:
  Scope m_WhileListening;
};

}  // namespace velmora
