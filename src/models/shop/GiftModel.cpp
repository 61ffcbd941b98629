/*
 * Holds the gifts from the server until they are taken to be shown. They are asked for when
 * UserInfo fires EAInit, and each answer replaces the list and fires EANewGift.
 */
#include "models/shop/GiftModel.h"

#include <utility>

#include "messages/Item.h"
#include "models/RequestLayer.h"
#include "models/player/UserInfo.h"

namespace velmora {

void GiftModel::OnInit() {
  ServerModel::OnInit();
  WhileAlive().Subscribe<UserInfo::EAInit>(this, &GiftModel::AllReady);
}

void GiftModel::GetGift() { SendRequest(Msg::NcGetPropGift()); }

void GiftModel::SynchronizationGifts() const {
  Msg::NcRevertPropGift request;
  for (const NewGift& gift : m_Gifts)
    request.Gifts.push_back(Msg::PbPropGift({.Id = gift.GiftId, .Num = gift.Num, .Type = gift.Type}));
  SendRequest(request);
}

std::vector<GiftModel::NewGift> GiftModel::TakeGifts() {
  // Emptied before SynchronizationGifts, which sends what m_Gifts still holds; the other way
  // round, the gifts just taken would be reported as still to be shown.
  std::vector<NewGift> taken = std::exchange(m_Gifts, {});
  SynchronizationGifts();
  return taken;
}

void GiftModel::On(const Msg::NsPropGift& message) {
  m_Gifts.clear();
  for (const Msg::PbPropGift& gift : message.Gifts)
    m_Gifts.push_back({.GiftId = gift.Id, .Num = gift.Num, .Type = gift.Type});
  EANewGift::Fire();
}

}  // namespace velmora
