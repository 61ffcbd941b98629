// What the run tells the screens.
#include "dungeon/run/PveNotices.h"

#include "dungeon/Rules.h"
#include "dungeon/behaviours/ImmediateBehaviors.h"

namespace velmora::pve {

// The serial id decides. A tip for another entity is dropped silently, so a caller need not check
// whose tip it is.
void PveNotices::SendHeroPopTipsClientEvent(const IPveEntity& entity, std::string tips) {
  if (entity.serialId == m_Run.pveData->heroSerialId) m_Run.FireEvent(HeroPopTipsClientEvent{std::move(tips)});
}

void PveNotices::SendEntityChangeIcon(int serialId, std::string icon, IconPathType iconPathType) {
  m_Run.FireEvent(ChangeIconClientEvent{{serialId, std::move(icon), iconPathType}});
}

void PveNotices::SendHeroPerformanceClientEvent() { m_Run.FireEvent(PerformanceClientEvent()); }

void PveNotices::SendOpenItemBagClientEvent(PveItemBagFormOpenType openType, bool justRefresh) {
  m_Run.FireEvent(OpenItemBagClientEvent{openType, justRefresh});
}

void PveNotices::SendPlayMusicEvent(int musicId) { m_Run.FireEvent(PlayMusicClientEvent{musicId}); }

void PveNotices::SendBattleFinish() { m_Run.FireEvent(BattleFinishClientEvent()); }

void PveNotices::SendReviveByItemBag(int tableId) { m_Run.FireEvent(ReviveByItemBagClientEvent{tableId}); }

// Handed to the behaviour class's static function instead of being fired here, so a change to how
// tips are shown belongs there.
void PveNotices::PopTip(std::string key) { PopTipBehavior::ClientPopTip(m_Run, std::move(key)); }

// The owner comes before the target. Both are plain ints, so swapped ids would still compile.
void PveNotices::PlayEffect(int ownerId, int targetId, const std::string& effect, float delay) {
  PlayEffectBehavior::PlayEffect(m_Run, ownerId, targetId, effect, delay);
}

}  // namespace velmora::pve
