#pragma once

#include <map>
#include <string>
#include <vector>

#include "dungeon/behaviours/Behavior.h"
#include "dungeon/entities/EntityRecords.h"
#include "dungeon/rules/DynamicRandomGroup.h"

namespace velmora::pve {

class EffectBase;
class EntityBase;
class HeroEntity;
class SinglePve;

// What a new run starts from.
struct PveInitParam {
  // The dungeon's entity id.
  int instanceZoneId = 0;
  // Entity ids of the captain, the first mate and the second mate; 0 for an empty place.
  std::vector<int> heroIds;
  std::vector<int> itemIds;
  int blood = 0;
  int attack = 0;
  int intelligence = 0;
  int layerCount = 0;
  // DRStartemplate rows.
  int captainStar = 0;
  int firstMateStar = 0;
  int secondMateStar = 0;

  int GetHeroStar(size_t index) const { return index == 1 ? firstMateStar : index == 2 ? secondMateStar : captainStar; }
};

// The state of a run, or of the dark room being played within it.
class PveData final : public RunObject {
 public:
  static constexpr int RowToShow = 4;
  static constexpr int ColumnToShow = EntityPosition::kColumns;
  static constexpr int RowToGenerateEntity = 5;

  // The groups that one trigger of one entity set off.
  struct BahaviorGroupInfo final : RunObject {
    std::vector<Ref<BehaviorGroup>> behaviorGroups;
    // The entity that pushed the batch.
    Ref<EntityBase> pveEntity;
    void Fields(Archive& archive) override;
  };

  int64_t UserId = 0;
  int instanceZoneId = 0;
  // Kept for the screens and for other readers of a saved run; the rules neither fill nor read them.
  std::map<int, std::vector<Ref<EntityBase>>> pveEntitiesInBattleDict;
  std::vector<Ref<HeroEntity>> heroesNotInBattle;
  std::vector<Ref<HeroEntity>> allHeros;
  bool IsDarkroom = false;
  Ref<SinglePve> singlePve;
  std::vector<int> heroIdsList;
  int heroSerialId = 0;
  // Everything on the board, whatever its state, in the order added.
  std::vector<Ref<EntityBase>> entitiesInBattle;
  std::vector<Ref<EffectBase>> traits;
  // The last batch is handled first.
  std::vector<Ref<BahaviorGroupInfo>> currentBehaviorGroups;

  int currentRound = 0;
  // The round whose start has been performed.
  int lastRound = 0;
  bool waitForPlayer = true;

  int currentRow = 0;
  // How far the board has been generated, and the number of the next layer.
  int currentDataRow = 0;
  int currentDataLayer = 1;
  int LayerCount = 0;
  // What the row hooks have planned for the next layer. Empty outside Pve::StartRow.
  std::vector<EntitySetupParam> entitiesBeforeRealBattle;
  std::vector<EntitySetupParam> dropItemsBeforeRealBattle;
  // Cells held free for items that are about to drop.
  std::vector<int> DropItemPoss;

  // These two go along into a dark room and come back from it.
  std::map<std::string, int> globalDictionary;
  std::map<std::string, DynamicRandomGroup> globalDynamicRandomGroup;

  int ReviveCount = 0;
  int EnterPveCountPreDay = 0;
  bool IsClearance = false;
  bool IsNovicePveKillBoss = false;
  // Kept here for the screens: the bonuses bought so far.
  OrderedMap<std::string, int> AdditiveDic;

  void AddEntityToBattle(const Ref<EntityBase>& entity, bool calcAttribute);
  void RemoveEntityFromBattle(const EntityBase& entity);

  // Looks on the board, then in the hero's bags.
  Ref<EntityBase> GetEntity(int serialId) const;
  Ref<EntityBase> GetBoardEntity(int serialId) const;
  Ref<HeroEntity> GetHero() const;

  bool NeedGenerateEntities() const { return currentDataRow < 1 || currentDataRow < currentRow + RowToGenerateEntity; }
  // How many rows ahead are still to be made: a whole window for a fresh run, else the gap once it is wide enough.
  int NeedGenerateEntitiesCount() const {
    if (currentDataRow < 1) return 10;
    const int count = currentRow - currentDataRow + 9;
    return count > 4 ? count : 0;
  }
  // On the last floor this also marks the run as cleared.
  bool CanMoveToNextRow();
  bool IsBossInBattle() const;
  bool IsEnemyOnCurrentRow() const;

  void ClearBehaviorGroups() { currentBehaviorGroups.clear(); }

  void Fields(Archive& archive) override;
  void AfterRead() override;

 private:
  // The board by serial id, in step with entitiesInBattle.
  std::map<int, Ref<EntityBase>> entitiesInBattleDic;
};

namespace PveDataHelper {

void InitBattleData(PveData& data, const PveInitParam& param);
void InitDarkRoomData(PveData& main, PveData& darkRoom, int darkRoomTableId);
// Carries the settlement counters and the revive count from one state over to the other.
void GetDarkRoomData(PveData& target, const PveData& source);
// Offers the hero the professions that its traits name.
void BuildHeroProfessions(HeroEntity& hero);
bool ShowSkillLevel(const Pve& pve);

}  // namespace PveDataHelper
}  // namespace velmora::pve
