// Icons that fly from where the player gained something to where the main screen counts it. They are only for show.
#pragma once

#include <string>
#include <vector>

#include "base/Enum.h"
#include "data/LootResult.h"
#include "data/rows/Forward.h"
#include "engine/scene/Math.h"
#include "game/HotfixGameEventArgs.h"
#include "messages/Forward.h"

namespace velmora {

VELMORA_ENUM(TargetPosType, TargetPos_BaseResource, TargetPos_DiamondAndGold, TargetPos_LeagueCoin, TargetPos_Exp,
             TargetPos_Items, TargetPos_Customize, TargetPos_Head, TargetPos_LuckDraw);
VELMORA_ENUM(ItemEffectType, ET_ValueData, ET_PropItem);

// One flying icon.
struct ItemEffectVO {
  void SetCustomizeTarget(Vector2 screenPoint) {
    m_TargetPosType = TargetPosType::TargetPos_Customize;
    m_TargetSrceenPos = screenPoint;
  }

  TargetPosType m_TargetPosType{};
  ItemEffectType m_EffectType{};
  std::string m_EffectImagePath = {};
  Msg::EItemType m_ItemType{};
  int m_Num = 0;
  Vector2 m_SrcScreenPos{};
  Vector2 m_TargetSrceenPos{};
  std::string m_Name = {};
};

// A batch of icons. Adding returns the new entry, valid until the next is added, or nothing for an unknown thing.
struct ItemEffectParameters {
  Ptr<ItemEffectVO> AddMoneyType(Msg::EMoneyType moneyType, Vector2 srcScreenPos, int num);
  Ptr<ItemEffectVO> AddExp(int exp, Vector2 srcScreenPos);
  Ptr<ItemEffectVO> AddActionPower(int actionPower, Vector2 srcScreenPos);
  Ptr<ItemEffectVO> AddItem(int itemId, int num, Vector2 srcScreenPos);
  Ptr<ItemEffectVO> AddItem(const DRSlgprop& itemConfig, int num, Vector2 srcScreenPos);
  Ptr<ItemEffectVO> AddPart(const DRPartsown& part, Vector2 srcScreenPos);
  // By the goods' own type: a currency flies to its counter, a ship part to the head, a hero nowhere.
  Ptr<ItemEffectVO> AddLoot(LootGoodsType type, int id, int num, Vector2 srcScreenPos);
  Ptr<ItemEffectVO> AddLoot(const LootResult& loot, Vector2 srcScreenPos) {
    return AddLoot(loot.GoodsType(), loot.Id, loot.Num, srcScreenPos);
  }

  std::vector<ItemEffectVO> ItemEffectList;
};

class ItemGetEffectHelper {
 public:
  // Seconds between two launches, and of one flight.
  static constexpr float EffectInterval = 0.3f;
  static constexpr float EffectCostTime = 1;
  // How far a flight bends to the side.
  static constexpr float CurveCtrl = 150;

  struct EAAddItemGetEffect : HotfixGameEventArgs<EAAddItemGetEffect> {
    ItemEffectParameters Parameters;
  };

  static ItemEffectParameters CreateEffectParameters() { return {}; }
  // The batch is lost while the form ItemGetEffect is closed.
  static void ShowEffect(ItemEffectParameters parameters) { EAAddItemGetEffect::Fire(std::move(parameters)); }
};

}  // namespace velmora
