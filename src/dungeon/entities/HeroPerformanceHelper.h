#pragma once

namespace velmora::pve {

class EntityBase;

// Turns the hero's trait activations into shows: for a hero whose card asks for them, every so many activations of
// one trait play one. The counts are the run's (Pve::TraitCountDic).
namespace HeroPerformanceHelper {

// Other entities than the hero are ignored.
void HeroPerformance(const EntityBase& entity, int traitId);
void SendHeroPerformanceEvent(const EntityBase& entity, int traitId, int count);
void ClearDic(const EntityBase& anyOfTheRun);

}  // namespace HeroPerformanceHelper
}  // namespace velmora::pve
