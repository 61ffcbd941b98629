/*
 * Turns the gifts waiting in GiftModel into one batch of flying icons and fires it. This happens
 * on each EANewGift, or when PlayNewGift is called directly.
 */
#include "panels/effects/GiftManager.h"

#include "messages/Player.h"
#include "models/ModelManager.h"
#include "panels/effects/ItemGetEffectHelper.h"

namespace velmora {
namespace {

constexpr int kGoldGift = 1;
constexpr Vector2 kScreenCorner{0, 0};

void CreatAwarded(const GiftModel::NewGift& gift, ItemEffectParameters& effect) {
  // Gold is shown by its amount alone; the gift's id matters only for items, and an id without an
  // item row adds no icon.
  if (gift.Type == kGoldGift) {
    effect.AddMoneyType(Msg::EMoneyType::MtGold, kScreenCorner, gift.Num);
  } else {
    effect.AddItem(gift.GiftId, gift.Num, kScreenCorner);
  }
}

}  // namespace

bool GiftManager::CheckHaveNewGifts() const { return !ModelManager::Get<GiftModel>().Gifts().empty(); }

void GiftManager::PlayNewGift() {
  // Keeps an empty batch from being fired.
  if (!CheckHaveNewGifts()) return;
  auto effect = ItemGetEffectHelper::CreateEffectParameters();
  for (const auto& gift : ModelManager::Get<GiftModel>().TakeGifts()) CreatAwarded(gift, effect);
  ItemGetEffectHelper::ShowEffect(std::move(effect));
}

}  // namespace velmora
