#pragma once

#include <string>

#include "dungeon/PveDefine.h"

namespace velmora::pve {

class IPveEntity;
class Pve;

// What the run tells the screens, without waiting for an answer: tips, sounds, pictures, effects, the hero's shows
// and the end of a battle.
class PveNotices {
 public:
  explicit PveNotices(Pve& run) : m_Run(run) {}
  PveNotices(const PveNotices&) = delete;
  PveNotices& operator=(const PveNotices&) = delete;

  // Shows the text of a key as a floating tip.
  void PopTip(std::string key);
  // Only for the hero.
  void SendHeroPopTipsClientEvent(const IPveEntity& entity, std::string tips);
  void SendEntityChangeIcon(int serialId, std::string icon, IconPathType iconPathType);
  void SendHeroPerformanceClientEvent();
  void SendOpenItemBagClientEvent(PveItemBagFormOpenType openType, bool justRefresh);
  void SendPlayMusicEvent(int musicId);
  void SendBattleFinish();
  void SendReviveByItemBag(int tableId);
  // Nothing is played for an empty name.
  // `ownerId` plays it: a card, or the run itself.
  void PlayEffect(int ownerId, int targetId, const std::string& effect, float delay = 0);

 private:
  Pve& m_Run;
};

}  // namespace velmora::pve
