#pragma once

#include <map>
#include <string>
#include <vector>

#include "dungeon/entities/IPveEntity.h"
#include "dungeon/rules/AttributeSnapshots.h"
#include "dungeon/rules/HookRegistry.h"
#include "dungeon/run/CoreEvents.h"
#include "dungeon/run/IPveClient.h"
#include "dungeon/run/InputEvents.h"
#include "dungeon/run/PveBoard.h"
#include "dungeon/run/PveCombat.h"
#include "dungeon/run/PveCommands.h"
#include "dungeon/run/PveData.h"
#include "dungeon/run/PveHelper.h"
#include "dungeon/run/PveInputs.h"
#include "dungeon/run/PveNotices.h"
#include "dungeon/run/PveRounds.h"

namespace velmora::pve {

// One dungeon run: everything but its looks. See docs/dungeon.md. The run holds the state, the random streams, the
// hooks and the event queue, steps the work, and owns the parts that do each job: rounds, combat, the board, the
// player's inputs and what to do with them, and the notices for the screens.
//
//   auto run = MakeRef<Pve>();
//   run->Init(client, seed, userId);
//   run->StartBattle(param);  // or: run = SaveFile::Read(path).run; run->RestoreEntityPve(client, run->pveSeed);
//   run->Update();            // once a frame
//
// The run counts as an entity so that it can own a tip or an effect.
class Pve final : public IPveEntity {
 public:
  Pve();
  ~Pve() override;

  // The dark room's state while one is played.
  Ref<PveData> pveData;
  int pveSeed = 0;
  bool canUpdateBattle = false;
  Handle<IPveClient> pveClient;
  HookRegistry hooks;
  AttributeSnapshots snapshots{*this};
  // How often each of the hero's traits has fired since the hero last performed for it.
  std::map<int, int> TraitCountDic;

  // With `isTemporarily` the object only stands in for a saved run, and gets no rules.
  void Init(IPveClient& client, int seed, int64_t userId, bool isTemporarily = false);
  // False, with an error in the log, when the dungeon or the captain has no row.
  bool StartBattle(const PveInitParam& param);
  // Brings a run that was read from a file to life. Both random streams start again from the seed.
  void RestoreEntityPve(IPveClient& client, int seed);

  // Lets the client deliver its events, then does one unit of work. True when the run is idle.
  bool Update();
  bool UpdateBattle();
  // Steps until no core event is queued.
  void DeliverQueuedEvents();

  // The state of the dungeon itself, whether or not a dark room is being played.
  PveData& MainData() const { return m_BakPveData ? *m_BakPveData : *pveData; }
  Ref<EntityBase> GetEntity(int id) const { return pveData->GetEntity(id); }
  Ref<HeroEntity> GetHero() const;
  int GetHeroSerialId() const { return pveData->heroSerialId; }
  int NextSerialId() { return entitySerialId++; }

  // Chance

  int Random(int min, int max) { return helper.Random(min, max); }
  bool CompareValue2RandomRate(int percent) { return helper.CompareValue2RandomRate(percent); }
  // One draw, even from a list of one. The list must not be empty.
  template <class List>
  auto& Pick(List& list) {
    return list.at(Random(0, static_cast<int>(list.size()) - 1));
  }
  std::vector<LootResult> GetLootGoodList(int type, int id);
  std::vector<LootResult> GetFilterLootList(int type, int id, LootGoodsType filterType);
  // The ids of the same, one for each result whatever its count.
  std::vector<int> RollLootIds(int type, int id, LootGoodsType filterType);
  // For the few picks that are meant to differ between runs of one seed. Seeded from the clock; tests reseed it.
  velmora::Random clockRandom;

  // Events

  template <class E>
  void FireEvent(E event) {
    if constexpr (RunEvent<E>) {
      m_EventManager.Fire(BaseEvent::Of(std::move(event)));
    } else if (pveClient) {
      pveClient->FireEvent(BaseEvent::Of(std::move(event)));
    }
  }

  template <class E>
  void FireEventNow(E event) {
    if constexpr (RunEvent<E>) {
      m_EventManager.FireNow(BaseEvent::Of(std::move(event)));
    } else if (pveClient) {
      pveClient->FireEventNow(BaseEvent::Of(std::move(event)));
    }
  }

  EventManager& Events() { return m_EventManager; }
  int EventCount() const { return m_EventManager.EventCount(); }
  // Drops every queued event and every handler.
  void ShutdownEvent() { m_EventManager.Shutdown(); }

  // The run's parts. Each does one job of the run's, and reaches the rest of the run through it.

  // Rounds, rows and dark rooms.
  PveRounds& Rounds() { return m_Rounds; }
  // Skill uses, hits, attribute changes and death.
  PveCombat& Combat() { return m_Combat; }
  // Entities coming and going, their traits and buffs, and the items that reach the hero's bags.
  PveBoard& Board() { return m_Board; }
  const PveBoard& Board() const { return m_Board; }
  // The player's inputs.
  PveInputs& Inputs() { return m_Inputs; }
  // What the run tells the screens.
  PveNotices& Notices() { return m_Notices; }

  void Fields(Archive& archive) override;
  // Whether a run that was read has the parts that every reader relies on.
  bool IsComplete() const;

 private:
  static constexpr int kFirstSerialId = 100;

  void BaseDataInit(IPveClient& client, int seed);
  void InitBattleEvent();
  void RestoreAllPve();
  bool HasPendingWork() const { return EventCount() > 0 || !pveData->currentBehaviorGroups.empty(); }
  void UpdateBehaviorGroup();

  PveHelper helper;
  EventManager m_EventManager;
  // The main state, set aside while a dark room is played.
  Ref<PveData> m_BakPveData;
  int entitySerialId = kFirstSerialId;

  PveRounds m_Rounds{*this, m_BakPveData};
  PveCombat m_Combat{*this};
  PveBoard m_Board{*this};
  PveInputs m_Inputs{*this};
  PveCommands m_Commands{*this};
  PveNotices m_Notices{*this};
};

}  // namespace velmora::pve
