// The city's defence. The initial sync fills these three, and every later message replaces their whole state.
#pragma once

#include <algorithm>
#include <vector>

#include "base/OrderedMap.h"
#include "messages/Common.h"
#include "models/ServerModel.h"

namespace velmora {

// The heroes that man the walls.
class UserDefenseHero : public ServerModel<UserDefenseHero> {
 public:
  struct EAUserDefenseHeroChange : HotfixGameEventArgs<EAUserDefenseHeroChange> {};

  const std::vector<int>& HeroList() const { return m_HeroList; }
  int HeroCapacity() const { return std::max(m_HeroCapacity, 0); }
  bool IsFull() const { return std::ssize(m_HeroList) >= HeroCapacity(); }
  bool Extendable() const { return m_HeroCapacity < kMaxCapacity; }
  // The order counts.
  bool IsSameHeros(const std::vector<int>& heroes) const { return heroes == m_HeroList; }
  void RequestUpdateDefenseHeros(const std::vector<int>& heroes) const;

  using Handles = Messages<Msg::NsSyncDefenseHeros, Msg::NsDefenseHerosChanged>;
  void On(const Msg::NsSyncDefenseHeros& message);
  void On(const Msg::NsDefenseHerosChanged& message);

 protected:
  void OnClear() override { *this = {}; }

 private:
  static constexpr int kMaxCapacity = 10;

  void Set(const std::vector<int>& heroes, int capacity);

  std::vector<int> m_HeroList;
  int m_HeroCapacity = -1;
};

// What the player may collect to make up for attacks on the city.
class UserDefenseReimburse : public ServerModel<UserDefenseReimburse> {
 public:
  static void NcGetDefenseReimburse();

  struct DefenseReimburse {
    int64_t BattleTicks = 0;
    std::vector<Msg::PbResource> ResourceList;
    int PropNum = 0;
  };

  struct Total {
    // Amounts by resource type.
    OrderedMap<int, int> Resources;
    int PropNum = 0;
  };

  struct EAUserDefenseReimburseChange : HotfixGameEventArgs<EAUserDefenseReimburseChange> {};

  const std::vector<DefenseReimburse>& ReimburseList() const { return m_ReimburseList; }
  Total GetReimburse() const;

  using Handles = Messages<Msg::NsSyncDefenseReimburse, Msg::NsDefenseReimburseChanged>;
  void On(const Msg::NsSyncDefenseReimburse& message);
  void On(const Msg::NsDefenseReimburseChanged& message);

 protected:
  void OnClear() override { m_ReimburseList.clear(); }

 private:
  void Set(const std::vector<Msg::PbDefenseReimburse>& list);

  std::vector<DefenseReimburse> m_ReimburseList;
};

// The state of the walls. The numbers are -1 until the server has sent them.
class UserDurable : public ServerModel<UserDurable> {
 public:
  // The requests that the screens send; each builds its message and sends it.
  static void NcPutOutFire();
  static void NcCityRebirth();

  struct EAUserDurableChange : HotfixGameEventArgs<EAUserDurableChange> {};

  void Reset() { *this = {}; }

  using Handles = Messages<Msg::NsSyncDurable, Msg::NsDurableChanged>;
  void On(const Msg::NsSyncDurable& message);
  void On(const Msg::NsDurableChanged& message);

  int CurValue = -1;
  int MaxValue = -1;
  bool IsOnFire = false;
  int64_t LastRestoreTicks = -1;
  bool IsNeedRebirth = false;

 protected:
  void OnClear() override { Reset(); }

 private:
  void Set(const Msg::Nested<Msg::PbDurable>& durable);
};

}  // namespace velmora
