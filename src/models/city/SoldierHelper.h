#pragma once

#include <string>

#include "engine/text/Markup.h"
#include "messages/Common.h"

namespace velmora {

// A soldier's id is its type * 100 + its level, on the wire and in the table Soldier.
struct SoldierHelper {
  static constexpr int kIdsPerType = 100;

  static int GetSoldierTableId(Msg::ESoldierType type, int level) { return EnumValue(type) * kIdsPerType + level; }
  static Msg::ESoldierType GetSoldierType(int tableId) { return Msg::ESoldierType{tableId / kIdsPerType}; }
  static int GetSoldierLevel(int tableId) { return tableId % kIdsPerType; }

  // All three are empty for what is not a real type.
  static Markup GetSoldierName(Msg::ESoldierType type);
  static std::string GetSoldierTypeIconPath(Msg::ESoldierType type);
  static std::string GetSoldierTypeImagePath(Msg::ESoldierType type);

  // The order in which soldiers are shown. Sort by the key: an id without a row comes last.
  static int SortKey(int tableId);
  static int SoldierCompareByTableId(int a, int b);
};

// The soldiers of one id.
struct SoldierVO {
  static SoldierVO Create(int tableId, int health, int injured) { return {tableId, health, injured}; }
  static SoldierVO Create(Msg::ESoldierType type, int level, int health, int injured) {
    return {SoldierHelper::GetSoldierTableId(type, level), health, injured};
  }

  Msg::ESoldierType SoldierType() const { return SoldierHelper::GetSoldierType(TableId); }
  int Level() const { return SoldierHelper::GetSoldierLevel(TableId); }

  int TableId = 0;
  int Health = 0;
  int Injurey = 0;
};

struct CurrentProduceingSoldier {
  Msg::ESoldierType CurrentSoldierType = Msg::ESoldierType::StNum;
  int64_t LastProduceTime = 0;
  int64_t ProduceEndTime = 0;
  bool IsInProduce = false;
  int TableId = 0;
  int64_t TotalTime = 0;
};

}  // namespace velmora
