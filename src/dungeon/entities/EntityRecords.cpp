/*
 * Copies a summoner's state, gives new entities their serial id and merges item counts. The copied
 * attributes are plain numbers, so later changes to the summoner do not reach the record.
 */
#include "dungeon/entities/EntityRecords.h"

#include "dungeon/SavedCounts.h"
#include "dungeon/entities/EntityBase.h"
#include "dungeon/run/Pve.h"

namespace velmora::pve {

SummonerRecord::SummonerRecord(EntityBase& summoner)
    : serialId(summoner.serialId), SummonEntityPos(summoner.entityPosition) {
  for (const auto& [source, properties] : summoner.Attributes().GetAllAttributes()) {
    for (const auto& [attribute, property] : properties) {
      SummonEntityPropertiesDic.try_emplace({source, attribute}, property->GetValue());
    }
  }
  for (const AttributeDefine attribute : summoner.Attributes().GetAttributeDefines()) {
    SummonEntityProFinalValueDic[attribute] = summoner.GetFinalAttribute(attribute);
  }
}

EntitySetupParam::EntitySetupParam(Pve& pve, int tableId, OptionalPosition entityPosition, int priority)
    : pve(pve), tableId(tableId), entityPosition(entityPosition), priority(priority), serialId(pve.NextSerialId()) {}

// Adding 3 of item 7 to {7, 2} gives {7, 5}, while an unlisted item goes to the end. A list filled
// only through here therefore has one entry for each item.
void AddItem(std::vector<DistributeItemInfo>& items, int itemTableId, int itemCount) {
  const auto found = std::ranges::find(items, itemTableId, &DistributeItemInfo::itemTableId);
  if (found == items.end()) {
    items.push_back({itemTableId, itemCount});
  } else {
    found->itemCount = AddToCount(found->itemCount, itemCount);
  }
}

}  // namespace velmora::pve
