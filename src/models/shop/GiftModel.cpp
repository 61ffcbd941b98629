#include "models/shop/GiftModel.h"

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
  for (const NewGift& gift : Gifts)
    request.Gifts.push_back(Msg::PbPropGift({.Id = gift.GiftId, .Num = gift.Num, .Type = gift.Type}));
  SendRequest(request);
}

void GiftModel::On(const Msg::NsPropGift& message) {
  Gifts.clear();
  for (const Msg::PbPropGift& gift : message.Gifts)
    Gifts.push_back({.GiftId = gift.Id, .Num = gift.Num, .Type = gift.Type});
  EANewGift::Fire();
}

}  // namespace velmora
