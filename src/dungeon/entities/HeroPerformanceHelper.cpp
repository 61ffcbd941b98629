/*
 * Counts the hero's activations of each trait and sends the show event when a count reaches the
 * number on the hero's card. A card whose flag does not parse as true gets no counting through
 * HeroPerformance.
 */
#include "dungeon/entities/HeroPerformanceHelper.h"

#include "dungeon/Rules.h"

namespace velmora::pve::HeroPerformanceHelper {

void HeroPerformance(const EntityBase& entity, int traitId) {
  if (entity.serialId != entity.pve->GetHeroSerialId()) return;
  const auto card = EntityHelper::GetEntityDefineTable<DRHerocards>(entity.tableId);
  if (!card || TryParse<bool>(card->TraitAnimation) != true) return;
  SendHeroPerformanceEvent(entity, traitId, card->TraitAniTimes);
}

void SendHeroPerformanceEvent(const EntityBase& entity, int traitId, int count) {
  int& activations = entity.pve->TraitCountDic[traitId];
  // With a `count` of 3, the third activation sends the event and the fourth counts as 1 again.
  if (++activations != count) return;
  activations = 0;
  entity.pve->Notices().SendHeroPerformanceClientEvent();
}

void ClearDic(const EntityBase& anyOfTheRun) { anyOfTheRun.pve->TraitCountDic.clear(); }

}  // namespace velmora::pve::HeroPerformanceHelper
