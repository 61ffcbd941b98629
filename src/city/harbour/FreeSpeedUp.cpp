/*
 * Decides whether the time left on a queue is short enough to skip for free, and skips it by using
 * one free-time item.
 */
#include "city/harbour/FreeSpeedUp.h"

#include "data/rows/DRSlgprop.h"
#include "messages/Item.h"
#include "models/ModelManager.h"
#include "models/player/UserBagModel.h"
#include "panels/helpers/UIHelper.h"
#include "panels/items/SLGItemHelper.h"

namespace velmora {

// The limit itself still counts as free.
bool IsFreeToFinish(int secondsLeft) { return secondsLeft <= UIHelper::FreeAccelerationTime(); }

void FinishForFree(Msg::ESpeedUpTypeEnum type, int64_t marchId) {
  const auto items = ModelManager::Get<UserBagModel>().GetItemByType({Msg::EItemType::ItFreeTime});
  if (!items.empty()) SLGItemHelper::UseItem2Server(items.front()->Id, marchId, type, 1);
}

}  // namespace velmora
