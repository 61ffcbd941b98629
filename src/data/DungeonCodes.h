#pragma once

#include "base/Enum.h"

namespace velmora {

// Rows of Entity that the dungeon rules name.
VELMORA_ENUM(EntityCodeType, SmallHpBottleAttributeItem = 1040001, BigHpBottleAttributeItem = 1040002,
             BigChest = 1050003, TaurenGreateAxeEquipment = 1070003, ClewNormalProp = 1080001, ClewSeniorProp = 1080002,
             ClewUltimateProp = 1080003, FeatherProp = 1080004, WhiteCattleProp = 1080010, BackCityBookProp = 1080155,
             FaraDecoration = 1110101, DeckardCainDecoration = 1140100, GeglashDecoration = 1140102,
             GreizDecoration = 1140103);

// Rows of Pveskill that they name.
VELMORA_ENUM(PveSkillCodeType, ReducedShieldSkill = 10201, BaseAttackSkill = 10701);

}  // namespace velmora
