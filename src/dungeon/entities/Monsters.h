#pragma once

#include "dungeon/entities/Items.h"

namespace velmora::pve {

// A click trades blows with it. Its row gives the proportions of its attributes, and the layer their sum.
class MonsterBase : public Hooked<ItemBase, IOnEntityDie> {
 public:
  void Setup(const EntitySetupParam& setup) override;
  RoundPriority roundPriority() const override;

 protected:
  void BuildDefaultAttributes() override;
  void BuildAttributes() override;
  // The attribute points of a monster of this rank on a layer.
  int GetMonsterValue(int layer) const;

 private:
  void OnEntityDie(EntityBase& decedent) override;
  void DropItems();
};

// What it knows of its summoner is not saved.
class SummonedMonster : public MonsterBase {
 public:
  void Setup(const EntitySetupParam& setup) override;

  int GetSummonEntitySerialId() const { return m_Summoner ? m_Summoner->serialId : 0; }
  EntityPosition GetSummonEntityPos() const { return m_Summoner ? m_Summoner->SummonEntityPos : entityPosition; }
  int GetSummonFinalValue(AttributeDefine attribute) const;
  int GetSummonAttValue(EffectSource source, AttributeDefine attribute) const;

 private:
  Ref<const SummonerRecord> m_Summoner;
};

}  // namespace velmora::pve
