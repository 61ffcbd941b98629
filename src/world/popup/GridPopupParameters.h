// What the cell pop-up and its detail panels are opened with.
#pragma once

#include <string>
#include <variant>

#include "base/Delegate.h"
#include "base/Enum.h"
#include "base/ForeignText.h"
#include "base/UserData.h"
#include "engine/scene/Math.h"
#include "world/popup/SquareArmyInfo.h"

namespace velmora {

VELMORA_ENUM(GridPopupType, SquareDetail, TerritoryDetail, DefenderDetail, ResourceDetail, MonsterDetail,
             PlayerCityDetail, CollecterDetail, OccupyDetail, NpcCityDetail, NpcCityRecommend, ArmyInfo, GrabDetail);

struct GridPopupParameters {
  GridPopupType DetailType{};
  SquareArmyInfo::Parameters m_Army = {};
  Vector2Int m_Pos{};
  // Whose territory the cell is.
  ForeignText m_OwnerName = {};
  int m_OwnerLevel = 0;
  // What a bookmark of the cell is first called: the pop-up's title, the game's name of the place or its owner's.
  std::variant<std::string, ForeignText> m_SignName = {};
  // One of the records below; the row of Npccity for NpcCityDetail; the march slot for ArmyInfo.
  UserData m_ContentAreaParam = {};
};

struct GridDetailResourceParam {
  std::string Icon = {};
  // A row of Collectionyard.
  int m_TableId = 0;
  // What is left.
  int m_Last = 0;
};

struct GridDetailMonsterParam {
  // A row of Monsterslg.
  int m_TableId = 0;
};

struct GridDetailCollecterParam {
  SquareArmyInfo::Parameters m_Army = {};
  int m_TableId = 0;
  int m_Last = 0;
  int m_ArmyWeight = 0;
  Action CloseAction = {};
};

struct GridDetailOccupyParam {
  SquareArmyInfo::Parameters m_Army = {};
  std::string m_Description = {};
};

struct GridDetailPlayerParam {
  int m_Level = 0;
  int m_VipLevel = 0;
  int64_t m_LeagueId = 0;
  // The tag of the owner's alliance.
  ForeignText m_LeagueName = {};
  int64_t m_PlayerId = 0;
  ForeignText m_PlayerName = {};
  int m_BattlePower = 0;
  bool m_InBirthShield = false;
  bool m_inWarShield = false;
  int64_t m_ShieldExpirationTime = 0;
  int m_Icon = 0;
  // The player reinforces this city.
  bool m_IsReceiveContexReinfore = false;
  bool m_IsReinforeRoomOpen = false;
  bool m_IsBeingReinforced = false;
};

}  // namespace velmora
