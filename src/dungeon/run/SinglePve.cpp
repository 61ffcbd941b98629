/*
 * Runs one dungeon instance: it gives the instance its traits and random groups, puts each planned
 * layer on the board and keeps the settlement score. PveRounds starts a row, whose hooks first
 * book the distance and then place the cards; deaths are booked as they happen. Each score line
 * ties a count to its points, and the points must be booked before SetIntegral sums them into
 * score and coins. Setup serves a new instance and Restore a loaded one, while Retire takes its
 * hooks away. Special dungeons derive from the class and reach the run through the registry at the
 * end.
 */
#include "dungeon/run/SinglePve.h"

#include "dungeon/Rules.h"
#include "dungeon/SavedCounts.h"
#include "dungeon/rules/LayerPositionLogic.h"
#include "dungeon/run/HeroForStep.h"

namespace velmora::pve {
namespace {

// The first row of the type wins; null if the table has none.
Ptr<const DRSettlement> GetSettlementRow(SettlementType type) {
  for (const auto& row : TableMgr::Rows<DRSettlement>()) {
    if (row.Type == EnumValue(type)) return &row;
  }
  return nullptr;
}

std::string LineName(Ptr<const DRSettlement> row) {
  return row && !row->Settlement.key.empty() ? row->Settlement.GetString() : "";
}

}  // namespace

// Each line pairs a settlement type with pointers to its count and points members, so that Book
// and the loops below can treat all four alike.
const SinglePve::ScoreLine SinglePve::kDistance{SettlementType::TravelDistance, &SinglePve::RowMax,
                                                &SinglePve::RowMaxInt};
const SinglePve::ScoreLine SinglePve::kBosses{SettlementType::BossMonster, &SinglePve::MonsterBossCount,
                                              &SinglePve::MonsterBossInt};
const SinglePve::ScoreLine SinglePve::kElites{SettlementType::EliteMonster, &SinglePve::ElitMonsterCount,
                                              &SinglePve::ElitMonsterInt};
const SinglePve::ScoreLine SinglePve::kMonsters{SettlementType::OrdinaryMonster, &SinglePve::MonsterCount,
                                                &SinglePve::MonsterInt};

void SinglePve::Setup(Pve& run, int instanceId) {
  pve = run;
  tableId = instanceId;
  LookUpKind();
  RegistTraitInterface();
  for (const auto& row : TableMgr::Rows<DRTrait>()) {
    if (row.Instanceid == instanceId) EntityHelper::GiveTrait(*this, row.Id);
  }
  for (const auto& row : TableMgr::Rows<DRDynamicrandomgroup>()) {
    // A key that is already present keeps its group, and so the state that group has reached.
    if (row.InstanceId == instanceId) Data().globalDynamicRandomGroup.try_emplace(row.RandomGroupKey, row);
  }
}

// Gives no traits and fills no groups, unlike Setup. The hooks are registered anew, and points and
// list lines are worked out again from the counts.
void SinglePve::Restore() {
  for (const auto& trait : GetTraits()) trait->Restore();
  RegistTraitInterface();
  RefreshSettleValue();
}

void SinglePve::Retire() {
  RemoveAllTraits();
  UnRegistTraitInterface();
}

void SinglePve::BeforeGenerateRowData(PveData& data) {
  // Keeps the furthest row, so starting again at a lower row does not reduce the distance.
  RowMax = std::max(RowMax, data.currentRow);
  Book(kDistance, Booking::AddOne);
  SetIntegral();
}

void SinglePve::OnGenerateRowData(PveData& data) {
  PveLog::Info("层数据：");
  // The plan is moved out, which leaves both lists empty for the next row's hooks.
  const auto layer = LayerPositionLogic::Place(*pve, std::exchange(data.entitiesBeforeRealBattle, {}),
                                               std::exchange(data.dropItemsBeforeRealBattle, {}));
  // One pair of snapshots encloses the whole layer, so the attribute change is worked out once and
  // not card by card.
  pve->snapshots.BuildAttributesBefore();
  for (const LayerPositionLogic::Placed& placed : layer) {
    const auto entity = EntityHelper::CreateEntity(placed.setup);
    if (!entity) continue;
    // Placed rows count from the start of the layer. With currentDataRow 5, row 1 of the layer
    // becomes row 6 of the board, so currentDataRow may be raised only after the loop.
    entity->entityPosition.row += data.currentDataRow;
    GlobalInterfaceHelper::EntityAddToPve(*pve, entity, false);
    // A companion that the dungeon brings walks beside the hero.
    if (entity->GetEntityType() == EntityType::Attendant) entity->entityPosition = {0, 1};
    entity->dropToGroundItems.insert(entity->dropToGroundItems.end(), placed.dropItems.begin(), placed.dropItems.end());
  }
  pve->snapshots.BuildAttributesAfter(AttributeChangeReason::None());

  // Starting from 0, row 1 raises currentDataRow to 5 and row 2 to 10. Rows 3 to 5 leave it there,
  // and row 6 raises it to 15, because 10 is less than 6 + 5.
  if (data.NeedGenerateEntities()) {
    data.currentDataRow += PveData::RowToGenerateEntity;
    ++data.currentDataLayer;
  }
}

// Only the hero's enemies count towards the score.
void SinglePve::OnEntityDie(EntityBase& decedent) {
  const auto hero = HeroForStep(*pve, "scoring a death");
  // Without a hero the rank is None, so nothing is booked.
  const MonsterType rank =
      hero && EntityHelper::IsEnemy(decedent, *hero) ? decedent.GetMonsterType() : MonsterType::None;
  if (rank == MonsterType::Normal || rank == MonsterType::Elite || rank == MonsterType::Boss) {
    const ScoreLine& line = rank == MonsterType::Boss ? kBosses : rank == MonsterType::Elite ? kElites : kMonsters;
    this->*line.count = AddToCount(this->*line.count, 1);
    Book(line, Booking::AddOne);
  }
  SetIntegral();
}

void SinglePve::SetIntegral() {
  constexpr double kCoinsPerPoint = 1.5;
  // The first term is widened to 64 bits, so the whole sum is formed without overflowing int. A
  // score of 100 gives 150 coins.
  GetIntegral = AddToCount(0, int64_t{RowMaxInt} + MonsterBossInt + MonsterInt + ElitMonsterInt);
  GetCoinCount = ToInt(GetIntegral * kCoinsPerPoint);
}

// Points are always worked out from the full count: 20 base points and a count of 3 give 60.
// `booking` affects only the number shown: AddOne raises an existing entry by one, and Set
// replaces it with the count. A line without a name still earns points but does not appear in the
// list.
void SinglePve::Book(const ScoreLine& line, Booking booking) {
  const auto row = GetSettlementRow(line.type);
  const int count = this->*line.count;
  this->*line.points = row ? AddToCount(0, int64_t{row->BaseValues} * count) : 0;

  const std::string name = LineName(row);
  if (name.empty()) return;
  const int value =
      booking == Booking::AddOne && m_AttrValueDic.count(name) ? AddToCount(m_AttrValueDic.at(name), 1) : count;
  m_AttrValueDic[name] = value;
  m_AttrNameDic.try_emplace(EnumValue(line.type) - 1, name);

  // The list always has a line for the distance.
  if (const auto distance = m_AttrNameDic.count(0) ? nullptr : GetSettlementRow(kDistance.type)) {
    m_AttrNameDic[0] = LineName(distance);
    m_AttrValueDic.try_emplace(LineName(distance), count);
  }
}

// Uses Set because nothing new has happened; AddOne would raise the shown numbers on each refresh.
// Lines with a zero count are left untouched.
void SinglePve::RefreshSettleValue() {
  for (const ScoreLine& line : {kDistance, kBosses, kElites, kMonsters}) {
    if (this->*line.count > 0) Book(line, Booking::Set);
  }
}

// Only the counts and coins are copied. The points follow from the counts through
// RefreshSettleValue.
void SinglePve::TakeCountersOf(const SinglePve& other) {
  GetCoinCount = other.GetCoinCount;
  for (const ScoreLine& line : {kDistance, kBosses, kElites, kMonsters}) this->*line.count = other.*line.count;
  RefreshSettleValue();
}

int SinglePve::GetExValue() const {
  const std::map<SettlementType, int> measures = {{SettlementType::TravelDistance, RowMax},
                                                  {SettlementType::BossMonster, MonsterBossCount},
                                                  {SettlementType::Attack, AttackMax},
                                                  {SettlementType::Intelligence, IntelligenceMax}};
  // Summed as a double and converted once at the end, so fractions from several rows can add up.
  double experience = 0;
  for (const auto& row : TableMgr::Rows<DRSettlement>()) {
    const int measure = ValueOr(measures, static_cast<SettlementType>(row.Type));
    experience += row.PlayerExp * static_cast<float>(DivideOrZero(measure, row.ExpValues));
  }
  return ToInt(experience);
}

namespace {

// The scroll screens show skill levels in this dungeon.
class SinglePve_003_Main final : public SinglePve {
  void Setup(Pve& run, int instanceId) override {
    // The base goes first, since it sets the run that Data() depends on.
    SinglePve::Setup(run, instanceId);
    Data().globalDictionary[PveDefine::SinglePve_UseSkillLevel] = 1;
  }
};

// Ten waves of twelve cows, which earn no points. When every one is dead, the last leaves a corpse.
class SinglePve_003_Main_CowDarkRoom final : public Hooked<SinglePve, IBeforeStartRound> {
  static constexpr int kWaves = 10;
  static constexpr int kCowsPerWave = 12;
  static constexpr int kCowId = 1020117;
  static constexpr int kCorpseId = 1140114;

  int m_TotalAddEntitiesRound = 0;
  int m_TotalKilledMonsterCount = 0;
  int m_LastDeadMonsterPosition = 0;
  bool m_AlreadyAddCowCorpse = false;
  PVE_SAVED(SinglePve, m_TotalAddEntitiesRound, m_TotalKilledMonsterCount, m_LastDeadMonsterPosition,
            m_AlreadyAddCowCorpse);

  // One wave comes at each round start, whether or not the last one is dead, so ten rounds bring
  // 120 cows. The corpse follows at a later round start, once all 120 are counted as killed, in
  // the cell of the last one. The flag keeps it from coming twice.
  void BeforeStartRound(PveData&) override {
    if (m_TotalAddEntitiesRound < kWaves) {
      for (int cell = 1; cell <= kCowsPerWave; ++cell) Spawn(kCowId, cell);
      ++m_TotalAddEntitiesRound;
    } else if (m_TotalKilledMonsterCount >= kWaves * kCowsPerWave && !m_AlreadyAddCowCorpse &&
               m_LastDeadMonsterPosition > 0) {
      Spawn(kCorpseId, m_LastDeadMonsterPosition);
      m_AlreadyAddCowCorpse = true;
    }
  }

  // Does not call the base method, which is why deaths in this room add nothing to the score.
  void OnEntityDie(EntityBase& decedent) override {
    if (decedent.tableId != kCowId) return;
    ++m_TotalKilledMonsterCount;
    m_LastDeadMonsterPosition = decedent.entityPosition.GetIndex();
  }

  void Spawn(int entityId, int cell) {
    pve->Board().SendAddEntityInBattle(EntitySetupParam(*pve, entityId, EntityPosition::FromIndex(cell)),
                                       AddEntityPosition::Fix);
  }
};

}  // namespace

// The special dungeons are local to this file, so other code can get at them only through this
// registration.
void RegisterInstances(ClassRegistry& classes) {
  classes.AddAs<SinglePve>({"DefaultSinglePve"});
  classes.Add<SinglePve_003_Main, SinglePve_003_Main_CowDarkRoom>();
}

}  // namespace velmora::pve
