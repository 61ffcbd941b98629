/*
 * Holds the player's heroes as the server reports them and works out the hero badge. The requests
 * change nothing here; the handlers of the answers pass the hero's record through Store and fire
 * an event for the screens. Store updates a known hero in place, so a Ref handed out earlier shows
 * the new values. The badge depends on the heroes and on the bag together, so SetHeroRedPoint
 * judges them all afresh.
 */
#include "models/heroes/UserHeros.h"

#include "base/Containers.h"
#include "data/TableMgr.h"
#include "data/rows/DRConferringneeditem.h"
#include "data/rows/DRStartemplate.h"
#include "messages/Hero.h"
#include "models/ModelManager.h"
#include "models/RequestLayer.h"
#include "models/heroes/HeroScreenParams.h"
#include "models/player/RedPoint.h"
#include "models/player/UserBagModel.h"

namespace velmora {

void UserHeros::InitData(const std::vector<Msg::PbHero>& heros) {
  // With the dictionary empty, Store makes new objects, so a Ref taken before this call no longer
  // follows the updates.
  m_HeroDict.clear();
  for (const Msg::PbHero& hero : heros) {
    // A record with a negative level is left out; level 0 is kept.
    if (hero.Level >= 0) Store(hero);
  }
  SetHeroRedPoint();
  EAHerosDataInit::Fire();
}

void UserHeros::OnClear() {
  m_HeroDict.clear();
  RedPoint::Instance().Reset();
}

Ref<HeroData> UserHeros::GetHeroDataById(int id) const { return ValueOr(m_HeroDict, id); }

void UserHeros::NcHeroEquip(int heroId, int equipId) {
  Msg::NcHeroEquip request;
  request.HeroId = heroId;
  request.EquipId = equipId;
  SendRequest(request);
}

void UserHeros::NcHeroConferring(int id) { SendRequest(Msg::NcHeroConferring({.HeroId = id})); }

void UserHeros::NcCallHero(int id) { SendRequest(Msg::NcCallHero({.HeroId = id})); }

void UserHeros::NcHeroStarUp(int id) { SendRequest(Msg::NcHeroStarUp({.HeroId = id})); }

bool UserHeros::CheckConferRedPoint(int id) const {
  const auto hero = GetHeroDataById(id);
  if (!hero || hero->ConferringId <= 0) return false;
  const auto stage = TableMgr::FindDataRow<DRConferringneeditem>(hero->ConferringId);
  if (!stage) return false;

  bool complete = true;
  for (const int item : stage->NeedItem) {
    // Take needs of 7, 0 and 9 with 7 equipped: 0 is an empty slot and 7 is done. One 9 in the bag
    // gives true at once, whatever the hero's level; without it the stage is incomplete and the
    // result is false.
    if (item <= 0 || hero->HasEquip(item)) continue;
    if (ModelManager::Get<UserBagModel>().GetItemNumById(item) > 0) return true;
    complete = false;
  }
  return complete && hero->Level >= stage->NeedLevel;
}

// A star's cost stands in the row of the star that it reaches.
bool UserHeros::CheckStarRedPoint(int id) const {
  const auto hero = GetHeroDataById(id);
  if (!hero || hero->StarTempId <= 0) return false;
  const auto star = TableMgr::FindDataRow<DRStartemplate>(hero->StarTempId);
  // A NextId of 0 or less means that no star follows, so there is nothing to pay for.
  if (!star || star->NextId <= 0) return false;
  const auto next = TableMgr::FindDataRow<DRStartemplate>(star->NextId);
  return next && ModelManager::Get<UserBagModel>().GetItemNumById(next->ItemId) >= next->ItemNum;
}

bool UserHeros::CheckHeroRedPoint() const {
  return std::any_of(m_HeroDict.begin(), m_HeroDict.end(), [this](const auto& hero) {
    return CheckConferRedPoint(hero.first) || CheckStarRedPoint(hero.first);
  });
}

void UserHeros::SetHeroRedPoint() const {
  RedPoint::Instance().SetRedPoint(RedPoint::RedPointType::Main_Hero, CheckHeroRedPoint());
}

void UserHeros::On(const Msg::NsHeroEquip& message) {
  // Has to come first, as the next line dereferences message.Hero.
  if (!HasRecord(message, message.Hero)) return;
  const int id = Store(*message.Hero).TableId;
  SetHeroRedPoint();
  EAHeroEquip::Fire({.HeroId = id, .EquipId = message.EquipId});
}

void UserHeros::On(const Msg::NsHeroConferring& message) {
  if (!HasRecord(message, message.Hero)) return;
  const int id = Store(*message.Hero).TableId;
  SetHeroRedPoint();
  EAHeroConferring::Fire(id);
}

void UserHeros::On(const Msg::NsHeroStarUp& message) {
  if (!HasRecord(message, message.Hero)) return;
  Store(*message.Hero);
  SetHeroRedPoint();
  EAHeroStarUp::Fire();
}

void UserHeros::On(const Msg::NsHeroUseExpItem& message) {
  if (!HasRecord(message, message.Hero)) return;
  // Only a hero already owned is updated, since Store would add an unknown one. The event fires
  // either way.
  if (HasHeroData(message.Hero->TableId)) Store(*message.Hero);
  EAHeroUseExpItem::Fire();
}

void UserHeros::On(const Msg::NsHeroGet& message) {
  if (!HasRecord(message, message.Hero)) return;
  // Set after Store, which returns the object in the dictionary. Later updates keep the mark.
  Store(*message.Hero).isNew = true;
  EAGainHero::Fire(message.Hero->TableId);
  SetHeroRedPoint();
}

// The summoned hero itself arrives by NsHeroGet.
void UserHeros::On(const Msg::NsCallHero& message) { EAHeroCall::Fire(message.HeroId); }

void UserHeros::On(const Msg::NsShowGetHero& message) {
  HeroGetParam param{.OnlyShow = true};
  // These heroes go only into the event; m_HeroDict stays as it is.
  for (const Msg::PbLootResult& loot : message.Heros) param.Results.push_back(LuckDrawReward::FromLoot(loot, true));
  EAShowHeroes::FireNow(std::move(param));
}

HeroData& UserHeros::Store(const Msg::PbHero& hero) {
  if (const auto known = GetHeroDataById(hero.TableId)) {
    known->UpdateInfo(hero);
    return *known;
  }
  return *(m_HeroDict[hero.TableId] = MakeRef<HeroData>(hero));
}

void UserHeros::NcHeroUseExpItem(const Msg::NcHeroUseExpItem& request) { SendRequest(request); }

}  // namespace velmora
