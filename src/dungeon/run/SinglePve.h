#pragma once

#include <string>

#include "base/OrderedMap.h"
#include "dungeon/entities/IPveEntity.h"
#include "dungeon/rules/HookRegistry.h"

namespace velmora::pve {

// The dungeon or dark room being played. It carries the dungeon's own traits, builds each layer from what they have
// planned, and keeps the score.
class SinglePve : public Hooked<ITraitEntity, IOnEntityDie>, public IBeforeGenerateRowData, public IOnGenerateRowData {
 public:
  // Counts, and the points that each is worth.
  int RowMax = 0;
  int RowMaxInt = 0;
  int MonsterCount = 0;
  int MonsterInt = 0;
  int ElitMonsterCount = 0;
  int ElitMonsterInt = 0;
  int MonsterBossCount = 0;
  int MonsterBossInt = 0;
  // All points together, and the coins that they earn.
  int GetIntegral = 0;
  int GetCoinCount = 0;
  // The best attack and intelligence that the hero has shown, noted with every attribute snapshot; read by the
  // experience formula.
  int AttackMax = 0;
  int IntelligenceMax = 0;

  virtual void Setup(Pve& run, int instanceId);
  void Restore();
  void Retire();

  // The score list: the lines' names in the order shown, and the value of each name.
  const OrderedMap<int, std::string>& GetSettlementAttrNameDic() const { return m_AttrNameDic; }
  const OrderedMap<std::string, int>& GetSettlementAttrValueDic() const { return m_AttrValueDic; }
  // The admiral's experience for the run so far.
  int GetExValue() const;

  void TakeCountersOf(const SinglePve& other);

  PVE_SAVED(ITraitEntity, RowMax, RowMaxInt, MonsterCount, MonsterInt, ElitMonsterCount, ElitMonsterInt,
            MonsterBossCount, MonsterBossInt, GetIntegral, GetCoinCount, AttackMax, IntelligenceMax);

 private:
  // A line of the score list, with the members that hold its count and its points.
  struct ScoreLine {
    SettlementType type;
    int SinglePve::*count;
    int SinglePve::*points;
  };
  static const ScoreLine kDistance, kBosses, kElites, kMonsters;

  enum class Booking { AddOne, Set };

  void BeforeGenerateRowData(PveData& data) override;
  void OnGenerateRowData(PveData& data) override;
  void OnEntityDie(EntityBase& decedent) override;
  void Book(const ScoreLine& line, Booking booking);
  void RefreshSettleValue();
  void SetIntegral();

  OrderedMap<int, std::string> m_AttrNameDic;
  OrderedMap<std::string, int> m_AttrValueDic;
};

}  // namespace velmora::pve
