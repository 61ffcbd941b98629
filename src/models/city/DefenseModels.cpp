/*
 * In each of the three models the sync message and the change message end in one Set, which
 * replaces the state and then fires the model's change event. The requests leave the local state
 * alone; it changes when one of those messages arrives.
 */
#include "models/city/DefenseModels.h"

#include "base/Log.h"
#include "messages/Defense.h"
#include "models/RequestLayer.h"

namespace velmora {

// Sends nothing when the line-up is unchanged. As the order counts, {2, 1} after {1, 2} is a
// change and is sent.
void UserDefenseHero::RequestUpdateDefenseHeros(const std::vector<int>& heroes) const {
  if (!IsSameHeros(heroes)) SendRequest(Msg::NcUpdateDefenseHeros({.Heroes = heroes}));
}

void UserDefenseHero::On(const Msg::NsSyncDefenseHeros& message) { Set(message.Heroes, message.HeroCapacity); }

void UserDefenseHero::On(const Msg::NsDefenseHerosChanged& message) { Set(message.Heroes, message.HeroCapacity); }

void UserDefenseHero::Set(const std::vector<int>& heroes, int capacity) {
  m_HeroList = heroes;
  m_HeroCapacity = capacity;
  EAUserDefenseHeroChange::Fire();
}

// Adds up the records by resource type: two records with 100 and 50 of one type give a single
// entry of 150. An empty list gives no entries and a PropNum of 0.
UserDefenseReimburse::Total UserDefenseReimburse::GetReimburse() const {
  Total total;
  for (const DefenseReimburse& record : m_ReimburseList) {
    total.PropNum += record.PropNum;
    for (const Msg::PbResource& resource : record.ResourceList) total.Resources[resource.Type] += resource.Num;
  }
  return total;
}

void UserDefenseReimburse::On(const Msg::NsSyncDefenseReimburse& message) { Set(message.ReimburseList); }

void UserDefenseReimburse::On(const Msg::NsDefenseReimburseChanged& message) { Set(message.ReimburseList); }

void UserDefenseReimburse::Set(const std::vector<Msg::PbDefenseReimburse>& list) {
  m_ReimburseList.clear();
  for (const auto& record : list) m_ReimburseList.push_back({record.BattleTicks, record.ResourceList, record.PropNum});
  EAUserDefenseReimburseChange::Fire();
}

void UserDurable::On(const Msg::NsSyncDurable& message) { Set(message.Durable); }

void UserDurable::On(const Msg::NsDurableChanged& message) { Set(message.Durable); }

void UserDurable::Set(const Msg::Nested<Msg::PbDurable>& durable) {
  // Without a record the last known values stay and no event is fired.
  if (!durable) {
    Log::Error("A durability message has no record.");
    return;
  }
  CurValue = durable->DurableValue;
  MaxValue = durable->DurableMax;
  IsOnFire = durable->IsOnFire;
  LastRestoreTicks = durable->LastRestoreTicks;
  IsNeedRebirth = durable->IsNeedRebirth;
  EAUserDurableChange::Fire();
}

void UserDurable::NcPutOutFire() { SendRequest(Msg::NcPutOutFire()); }

void UserDurable::NcCityRebirth() { SendRequest(Msg::NcCityRebirth()); }

void UserDefenseReimburse::NcGetDefenseReimburse() { SendRequest(Msg::NcGetDefenseReimburse()); }

}  // namespace velmora
