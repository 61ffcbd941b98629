/*
 * Builds monsters, lets them fight on a click and settles their death. Setup adds the exchange of
 * blows and registers the death hook; BuildAttributes then scales the proportions of the monster's
 * row to the points of its layer. When the monster dies, the hook drops its loot on the board,
 * sends bag rewards, and fells the other monsters if it was a boss. Summoned monsters take extra
 * values from a record of their summoner, and the cow replaces the scaling with its own.
 */
#include "dungeon/entities/Monsters.h"

#include "dungeon/Rules.h"
#include "dungeon/behaviours/ImmediateBehaviors.h"

namespace velmora::pve {

using enum AttributeDefine;

void MonsterBase::Setup(const EntitySetupParam& setup) {
  ItemBase::Setup(setup);
  m_CampDefine = CampDefine::Monster;
  const int heroId = pve->GetHeroSerialId();
  // One click holds both blows and the step to the next round. The two attacks differ in the order
  // of the ids and in the last flag: the first passes the monster before the hero, the second the
  // hero before the monster.
  Behaviors().AddBehaviors(BehaviorGroupEvent::Click,
                           {NormalAttackBehavior::Create(*this, serialId, heroId, kBaseAttackSkillId, true),
                            NormalAttackBehavior::Create(*this, heroId, serialId, kBaseAttackSkillId, false),
                            NextRoundBehavior::Create(*this)});
  // Without this the monster would not hear OnEntityDie, and so would drop nothing.
  RegistTraitInterface();
}

RoundPriority MonsterBase::roundPriority() const {
  switch (GetMonsterType()) {
    case MonsterType::Boss: return RoundPriority::Boss;
    case MonsterType::Elite: return RoundPriority::Elite;
    case MonsterType::Normal: return RoundPriority::Monster;
    default: return RoundPriority::None;
  }
}

void MonsterBase::BuildDefaultAttributes() {
  ItemBase::BuildDefaultAttributes();
  // These are defaults, added after those of ItemBase. The proportions in BuildAttributes are read
  // later from Attack, Intelligence and HP.
  Attributes().AddAttributes({{Attack, 0},
                              {HP, 1},
                              {Intelligence, 0},
                              {HitRate, 100},
                              {Crit, 150},
                              {CritRateMax, 40},
                              {DodgeRateMax, 40},
                              {HPSubtractByPercentToEnemy, 0},
                              {AllRecoveryEffectAddByPercent, 0},
                              {CureEffectAddByPercent, 0}});
}

int MonsterBase::GetMonsterValue(int layer) const {
  const auto row = TableMgr::GetDataRow<DRMonstervalue>(layer);
  // A missing row is treated as rank None, so the cases that read the row are not reached and the
  // value is 0.
  switch (row ? GetMonsterType() : MonsterType::None) {
    case MonsterType::Boss: return row->BossValue;
    case MonsterType::Elite: return row->EliteValue;
    case MonsterType::Normal: return row->MonsterValue;
    default: return 0;
  }
}

void MonsterBase::BuildAttributes() {
  constexpr int kLastTendency = 4;
  ItemBase::BuildAttributes();
  // Without a tendency the monster keeps the values of its row, however deep it is met.
  const auto card = EntityHelper::GetEntityDefineTable<DRMonstercards>(tableId);
  if (!card || card->AttributeTendency < 1 || card->AttributeTendency > kLastTendency) return;

  const auto instance = EntityHelper::GetEntityDefineTable<DRInstance>(Data().instanceZoneId);
  // The layer counts from the start layer of the dungeon: with a start of 10 and a current layer
  // of 3, row 13 is read. Without an instance row the start is 0.
  const int64_t points = GetMonsterValue((instance ? instance->MonsterStartLayer : 0) + Data().currentDataLayer);
  // All three are read before any is set, as each share depends on the old values.
  const int64_t attack = GetAttribute(Attack), intelligence = GetAttribute(Intelligence), hp = GetAttribute(HP);
  // With attack 2, intelligence 1 and HP 7 the total is 1000. For 50 points the shares are 100 * 2
  // * 50 / 1000 = 10, then 5 and 35. The floor of 1 here prevents a division by zero, and the one
  // in shareOf lifts a share that rounds down to 0.
  const int64_t total = std::max<int64_t>(1, 100 * (attack + intelligence + hp));
  const auto shareOf = [&](int64_t weight) { return std::max(1, static_cast<int>(100 * weight * points / total)); };
  SetAttribute(Attack, shareOf(attack));
  SetAttribute(Intelligence, shareOf(intelligence));
  // HPMax and HP get the same share, so the monster starts unhurt.
  SetAttribute(HPMax, shareOf(hp));
  SetAttribute(HP, shareOf(hp));
}

void MonsterBase::OnEntityDie(EntityBase& decedent) {
  // The hook is told of other deaths too; only its own counts.
  if (&decedent != this) return;
  DropItems();
  if (!distributeItems.empty()) {
    for (const int id : distributeItems) PveLog::Info("\t飞了一堆：{0}", id);
    // The exchange empties the list as it is sent, so the same rewards are not sent twice.
    pve->Board().SendDistributeItemEvent(DistributeItemType::ItemAddToBag, std::exchange(distributeItems, {}),
                                         entityPosition);
  }
  if (Data().instanceZoneId == kNoviceDungeonId) pve->FireEvent(NovicePveKillMonsterClientEvent{tableId});
  if (!IsBoss()) return;
  // All monsters fall with their boss, even those out of sight.
  for (const auto& entity : Data().entitiesInBattle) {
    if (entity->IsMonster()) pve->Board().SendRemoveEntityInBattle(RemoveEntityType::Skill, entity->serialId);
  }
}

// One item for each cell that the monster covered, lucky finds first. The rest is lost.
void MonsterBase::DropItems() {
  constexpr int kHasMagicFind = 1;
  const auto card = EntityHelper::GetEntityDefineTable<DRMonstercards>(tableId);
  if (card && card->SpecialType == kHasMagicFind) {
    const std::vector<int> finds = EntityHelper::GetMagicFindEntityIds(*pve, card->SpecialId);
    // Put in front because cells are filled from the start of the list. With two cells, one find
    // and two ordinary drops, the find and the first drop land.
    dropToGroundItems.insert(dropToGroundItems.begin(), finds.begin(), finds.end());
  }
  const std::vector<EntityPosition> cells = EntityHelper::GetDropPositionDefine(*this);
  AddEntityEvent drops;
  for (size_t i = 0; i < std::min(cells.size(), dropToGroundItems.size()); ++i) {
    drops.entityParams.emplace_back(*pve, dropToGroundItems[i], cells[i]);
    // The cell is also noted in the run's data, by its index.
    Data().DropItemPoss.push_back(cells[i].GetIndex());
    PveLog::Info("\t掉了一地：{0} {1}", dropToGroundItems[i], cells[i].GetIndex());
  }
  if (!drops.entityParams.empty()) pve->FireEvent(std::move(drops));
}

void SummonedMonster::Setup(const EntitySetupParam& setup) {
  // Set before the base Setup, so that whatever runs in there can already ask for the summoner's
  // values.
  m_Summoner = setup.summoner;
  MonsterBase::Setup(setup);
}

// Gives 0 when there is no summoner, or when its record has no entry for the attribute.
int SummonedMonster::GetSummonFinalValue(AttributeDefine attribute) const {
  return m_Summoner ? ValueOr(m_Summoner->SummonEntityProFinalValueDic, attribute) : 0;
}

int SummonedMonster::GetSummonAttValue(EffectSource source, AttributeDefine attribute) const {
  return m_Summoner ? ValueOr(m_Summoner->SummonEntityPropertiesDic, std::pair(source, attribute)) : 0;
}

namespace {

// Each wave of the cow room has more HP than the one before.
class CowMonster final : public MonsterBase {
  static constexpr int kLayer = 52;

  void BuildAttributes() override {
    MonsterBase::BuildAttributes();
    // The layer is fixed, so cows do not depend on how deep the room is met; only the round
    // changes their HP.
    const int64_t points = GetMonsterValue(kLayer);
    const int64_t hpPerRound = 1000 * points / 200 / 100;
    SetAttribute(Attack, std::max(1, static_cast<int>(100 * points / 200 / 100)));
    SetAttribute(Intelligence, 1);
    // With 4000 points, hpPerRound is 200 and the attack 20. In round 3 the HP is 3 * 200 * 5 / 10
    // = 300.
    SetAttribute(HP, std::max(1, static_cast<int>(Data().currentRound * hpPerRound * 5 / 10)));
  }
};

class KulTirasConventional2LittleMonster final : public SummonedMonster {
  void BuildAttributes() override {
    SummonedMonster::BuildAttributes();
    // A quarter of the recorded value, rounded down: 30 gives 7. It replaces the HPMax set by the
    // base class.
    SetAttribute(HPMax, GetSummonAttValue(EffectSource::None, HPMax) * 25 / 100);
  }
};

}  // namespace

void RegisterMonsters(ClassRegistry& classes) {
  classes.AddAs<MonsterBase>({"MonsterBase", "DefaultMonster", "MinoCattleMonster", "SoldierMonster"});
  classes.Add<SummonedMonster, CowMonster, KulTirasConventional2LittleMonster>();
}

}  // namespace velmora::pve
