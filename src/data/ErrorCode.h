#pragma once

#include "base/Enum.h"

namespace velmora {

// Why the server or the client refuses something. Each code has its toast in the table Message; the server may send
// codes that only the table knows.
// clang-format off
VELMORA_ENUM(ErrorCode,
  ErrSuccess = 0,
  ErrUnknown = 1001,
  ErrNoTable = 1003,
  ErrNotEnoughItem = 1010,
  ErrNotEnoughMoney = 1014,
  HeroIntensify01 = 1029,
  ErrNotEnoughFish = 1042,
  ErrNotEnoughWood = 1043,
  ErrNotEnoughIron = 1044,
  ErrNotEnoughStone = 1045,
  ErrNotEnoughDiamond = 1050,
  ErrFunctionUnavailable = 1051,
  HeroIntensify02 = 1053,
  ErrNotHaveQueue = 1061,
  ErrLackOfActionPower = 1063,
  ErrLackOfMoney = 1064,
  ErrInventoryFull = 1065,
  NoStaffAvailable = 1070,
  NoSoilderAvailable = 1071,
  ArmyOutside = 1072,
  ErrSameName = 1076,
  ErrEmptyName = 1077,
  ErrCantUpgradeTechnologyByCollege = 1085,
  ErrNoFreeBuildQueue = 1094,
  ErrActionPowerFull = 1095,
  ErrNotEnoughtCurrency = 1097,
  ErrMaxLevel = 1098,
  ErrHeroOnMarch = 1099,
  ErrNoEmptyStaffSlot = 1100,
  ErrNotHaveArmy = 1107,
  ErrTransportNull = 1109,
  ErrTransportCapNotEnough = 1110,
  ErrTransportVolumeLimit = 1111,
  ErrCannotSiegeEnemyInShield = 1114,
  ErrNotInLeague = 1124,
  ErrTransportInMarch = 1126,
  ErrStaffTeamOnMarch = 1133,
  ErrRemoveMailLocked = 1137,
  ErrLegionAlreadyExist = 1142,
  ErrInvalidOperation = 1156,
  ErrNotEnoughLeagueCoin = 1158,
  ErrAccountVerifyFailed = 1159,
  ErrLoginRequestFailed = 1160,
  ErrCollegeTech = 1164,
  ErrNotEnoughGold = 1167);
// clang-format on

}  // namespace velmora
