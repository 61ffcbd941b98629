#pragma once

#include <map>
#include <optional>

#include "dungeon/save/Archive.h"

namespace velmora::pve {

class EntityBase;

// A cell of the board. Rows count from 1; row 0 is the hero's line.
struct EntityPosition {
  static constexpr int kColumns = 4;

  int row = 0;
  int column = 0;

  // Index 1 is row 1, column 0. Any number survives the round trip through GetIndex.
  static EntityPosition FromIndex(int index) { return {(index - 1) / kColumns + 1, (index - 1) % kColumns}; }
  int GetIndex() const { return (row - 1) * kColumns + column + 1; }

  bool operator==(const EntityPosition&) const = default;
  PVE_FIELDS(row, column);
};

using OptionalPosition = std::optional<EntityPosition>;

// What a summoned monster remembers of its summoner, as it was at that moment.
struct SummonerRecord {
  explicit SummonerRecord(EntityBase& summoner);

  int serialId;
  EntityPosition SummonEntityPos;
  std::map<std::pair<EffectSource, AttributeDefine>, int> SummonEntityPropertiesDic;
  std::map<AttributeDefine, int> SummonEntityProFinalValueDic;
};

// What a new entity is made from. Making the record uses up a serial id, whether or not the entity ever appears.
struct EntitySetupParam {
  // Only for reading one back.
  EntitySetupParam() = default;
  EntitySetupParam(Pve& pve, int tableId, OptionalPosition entityPosition = {}, int priority = 0);

  Handle<Pve> pve;
  int tableId = 0;
  OptionalPosition entityPosition;
  int priority = 0;
  int serialId = 0;
  Ref<const SummonerRecord> summoner;

  PVE_FIELDS(tableId, entityPosition, priority, serialId);
};

struct EntityProfession {
  int professionTableId = 0;
  // DRProfessionattribute rows: the step reached, and the one that the next level-up leads to.
  int professionAttributeTableId = 0;
  int nextProfessionAttributeTableId = 0;
  int professionLevel = 0;
  EntityProfessionSource professionSource = EntityProfessionSource::None;
  bool isMaxLevel = false;

  PVE_FIELDS(professionTableId, professionAttributeTableId, nextProfessionAttributeTableId, professionLevel,
             professionSource, isMaxLevel);
};

struct DistributeItemInfo {
  int itemTableId = 0;
  int itemCount = 0;

  bool operator==(const DistributeItemInfo&) const = default;
  PVE_FIELDS(itemTableId, itemCount);
};

// Adds to the entry of that item, or appends one.
void AddItem(std::vector<DistributeItemInfo>& items, int itemTableId, int itemCount);

}  // namespace velmora::pve
