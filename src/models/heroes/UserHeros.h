#pragma once

#include "base/OrderedMap.h"
#include "models/ServerModel.h"
#include "models/heroes/HeroData.h"
#include "models/heroes/HeroScreenParams.h"

namespace velmora {

// The heroes that the player owns, by their row of Mainhero. A hero stays the same object through every update.
class UserHeros : public ServerModel<UserHeros> {
 public:
  // The requests that the screens send; each builds its message and sends it.
  static void NcHeroUseExpItem(const Msg::NcHeroUseExpItem& request);

  struct EAHerosDataInit : HotfixGameEventArgs<EAHerosDataInit> {};
  struct EAHeroEquip : HotfixGameEventArgs<EAHeroEquip> {
    int HeroId = 0;
    int EquipId = 0;
  };
  struct EAHeroConferring : HotfixGameEventArgs<EAHeroConferring> {
    int HeroId = 0;
  };
  struct EAGainHero : HotfixGameEventArgs<EAGainHero> {
    int HeroId = 0;
  };
  struct EAHeroCall : HotfixGameEventArgs<EAHeroCall> {
    int HeroId = 0;
  };
  struct EAHeroStarUp : HotfixGameEventArgs<EAHeroStarUp> {};
  struct EAHeroUseExpItem : HotfixGameEventArgs<EAHeroUseExpItem> {};
  // Nothing raises these two yet.
  struct EAHeroLevelUp : HotfixGameEventArgs<EAHeroLevelUp> {
    int HeroId = 0;
    int NewLevel = 0;
  };
  struct EAHeroUpdate : HotfixGameEventArgs<EAHeroUpdate> {};
  // Heroes that the server shows the player, who does not gain them here.
  struct EAShowHeroes : HotfixGameEventArgs<EAShowHeroes> {
    HeroGetParam Heroes;
  };

  // The bag must be filled first, since the badges read it.
  void InitData(const std::vector<Msg::PbHero>& heros);

  const OrderedMap<int, Ref<HeroData>>& HerosDict() const { return m_HeroDict; }
  int HeroCount() const { return static_cast<int>(m_HeroDict.size()); }
  Ref<HeroData> GetHeroDataById(int id) const;
  bool HasHeroData(int id) const { return m_HeroDict.contains(id); }

  static void NcHeroEquip(int heroId, int equipId);
  static void NcHeroConferring(int id);
  // Summons a hero from its fragments.
  static void NcCallHero(int id);
  static void NcHeroStarUp(int id);

  // There is something to equip, or the stage is complete and the hero may advance.
  bool CheckConferRedPoint(int id) const;
  bool CheckStarRedPoint(int id) const;
  bool CheckHeroRedPoint() const;
  void SetHeroRedPoint() const;

  using Handles = Messages<Msg::NsHeroEquip, Msg::NsHeroConferring, Msg::NsHeroGet, Msg::NsCallHero, Msg::NsHeroStarUp,
                           Msg::NsHeroUseExpItem, Msg::NsShowGetHero>;
  void On(const Msg::NsHeroEquip& message);
  void On(const Msg::NsHeroConferring& message);
  void On(const Msg::NsHeroGet& message);
  void On(const Msg::NsCallHero& message);
  void On(const Msg::NsHeroStarUp& message);
  void On(const Msg::NsHeroUseExpItem& message);
  void On(const Msg::NsShowGetHero& message);

 protected:
  void OnClear() override;

 private:
  HeroData& Store(const Msg::PbHero& hero);

  OrderedMap<int, Ref<HeroData>> m_HeroDict;
};

}  // namespace velmora
