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
#include "dungeon/run/PveData.h"
#include "dungeon/run/PveHelper.h"

namespace velmora::pve {

// One dungeon run: everything but its looks. See docs/dungeon.md.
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

  void SendUseSkillEvent(int casterId, int defenderId, int skillTableId, SkillSource source, int sourceEx,
                         bool isCounterAttack = false, bool isAppendSkill = false);
  void SendAddEntityInBattle(EntitySetupParam setup, AddEntityPosition position, int skillTableId = -1,
                             int traitTableId = -1);
  void SendRemoveEntityInBattle(RemoveEntityType type, int id, bool immediately = false);
  // Handled before it returns.
  void SendRemoveEntityInBattleImidiately(RemoveEntityType type, int id, bool immediately);
  void SendDamageEvent(int casterSerialId, int targetSerialId, DamageType damageType, int damage,
                       const Ref<SkillBase>& skill, bool isCounterattack, bool appendDamage = false,
                       bool isAntiInjury = false);
  // Queued, or handled before the call returns.
  void SendAttributeChangeEvent(int serialId, int senderSerialId, AttributeDefine attribute, int value,
                                AttributeChangeType type, AttributeChangeReason reason, bool fireEventNow = false);
  void SendAddTraitEvent(int targetSerialId, std::vector<int> traits);
  void SendPickupItemEvent(int ownerSerialId, int entitySerialId);
  void SendItemRemoveFromItemBagEvent(int ownerSerialId, int itemSerialId);
  void SendItemRemoveFromScrollBagEvent(int ownerSerialId, int itemSerialId, bool isUse);
  // A skill's buff is first shown to the traits that may make it infective.
  void SendAddBuffEvent(int targetId, const Ref<IBuff>& buff, int skillTableId);
  void SendDistributeItemEvent(DistributeItemType type, int itemTableId, OptionalPosition from, int count);
  // Equal ids become one entry with a count.
  void SendDistributeItemEvent(DistributeItemType type, const std::vector<int>& itemTableIds, OptionalPosition from);
  // Shows the text of a key as a floating tip.
  void PopTip(std::string key);
  // Only for the hero.
  void SendHeroPopTipsClientEvent(const IPveEntity& entity, std::string tips);
  void SendEntityChangeIcon(int serialId, std::string icon, IconPathType iconPathType);
  void SendHeroPerformanceClientEvent();
  void SendOpenItemBagClientEvent(PveItemBagFormOpenType openType, bool justRefresh);
  void SendPlayMusicEvent(int musicId);
  void SendBattleFinish();
  void SendReviveByItemBag(int tableId);
  // Nothing is played for an empty name.
  // `ownerId` plays it: a card, or the run itself.
  void PlayEffect(int ownerId, int targetId, const std::string& effect, float delay = 0);

  // Both are requests, which a later step carries out.
  void EnterDarkroom(int darkRoomTableId) { m_DarkroomId = darkRoomTableId; }
  void ExitDarkroom() { m_ExitDarkroom = true; }
  // Ends the player's turn without an action of theirs.
  void IncreaseRound();

  // The player's inputs. They are accepted, and journalled, only while PveData::waitForPlayer is set. A click and a
  // cast use up the turn.

  void SendClickItemEventToPve(int itemSerialId, bool isAutoClick = false);
  void SendItemCastEventToPve(bool success, int itemSerialId);
  void SendUseSkillEventToPve(bool success, int targetSerialId);
  void SendNextRowToPve();
  void SendReviveClientToPveEvent();
  void SendUseItemEventToPve(int itemSerialId);
  void SendEquipItemEventToPve(int itemSerialId);
  void SendUnequipItemEventToPve(int itemSerialId);
  void SendDecomposeItemEventToPve(int itemSerialId, int count);
  void SendDecomposeSkillEventToPve(int skillSerialId, int count);
  void SendNpcAttChangeToPve(int npcSerialId);
  void SendInteractivePanelFinishEventToPve(bool success, int index);
  void SendSubmitItemFinishEventToPve(bool success, int itemSerialId, int count);
  void SendLearnProfessionEventToPve(bool success, int professionTableId, int professionAttributeTableId);
  void SendOpenCollegeFinishClientEvent(bool success, int professionTableId, bool isUp);
  void SendComposeItemFinishClientEvent(bool success, const std::map<int, int>& commitItems);
  void SendSacrificeItemFinishClientEvent(bool success, int sacrificeItemSerialId);
  void SendOpenStoreFinishClientEvent(bool success, int itemSerialId);
  void SendInlayRunewordToItemClientEvent(int runeTableId, int runeSerialId, bool isSuccess, int equipmentId);
  void SendThreeChooseOneToPveEvent(bool success, int lootWeightId);
  void SendOpenSettlementFinishClientEvent(bool success);
  void SendBossSkillEffectToPveEvent(int bossSerialId, int skillTableId, int effectTableId);
  void SendRotateEventToPve(int cardSerialId);
  void SendQuornvelKillBossClientEvent(int bossSerialId);
  // Cancels a waiting inlay whoever's turn it is, and is not journalled.
  void SendCloseOpenInlayUIBehavior();

  // Lists the board on the console, with everyone's traits and items. For calling from a debugger.
  void DebugEntityInBattleInfo() const;

  void Fields(Archive& archive) override;
  // Whether a run that was read has the parts that every reader relies on.
  bool IsComplete() const;

 private:
  static constexpr int kFirstSerialId = 100;

  // Pve.cpp
  void BaseDataInit(IPveClient& client, int seed);
  void InitBattleEvent();
  void RestoreAllPve();
  bool HasPendingWork() const { return EventCount() > 0 || !pveData->currentBehaviorGroups.empty(); }
  void UpdateBehaviorGroup();

  // PveRounds.cpp
  void UpdateRound();
  void StartRound();
  void EndRound();
  Ref<EntityBase> NextEntityToAct();
  void StartRow(int row);
  void EndRow();
  void NextRow();
  void SetEntityStateInNewRow();
  void RealEnterDarkroom();
  void RealExitDarkroom();
  void OnNextRowToPveEvent(NextRowToPveEvent&);
  void OnEnterOtherLayerEvent(EnterOtherLayerEvent& event);

  // PveCombat.cpp
  void OnUseSkillEvent(UseSkillEvent& event);
  void OnDamageEvent(DamageEvent& hit);
  DamageSubType ResolveHit(EntityBase& caster, EntityBase& defender, DamageEvent& hit);
  void OnAttributeChangeEvent(AttributeChangeEvent& event);
  void HandleDeath(EntityBase& target, int hpBefore, const AttributeChangeEvent& cause);

  // PveBoard.cpp
  void OnAddEntityEvent(AddEntityEvent& event);
  void PlaceEntity(const EntitySetupParam& setup, const AddEntityEvent& event);
  void OnRemoveEntityEvent(RemoveEntityEvent& event);
  void OnAddTraitEvent(AddTraitEvent& event);
  void OnAddBuffEvent(AddBuffEvent& event);
  void OnDistributeItemEvent(DistributeItemEvent& event);
  void OnPickupItemEvent(PickupItemEvent& event);
  void OnItemRemoveFromItemBagEvent(ItemRemoveFromItemBagEvent& event);
  void OnItemRemoveFromScrollBagEvent(ItemRemoveFromScrollBagEvent& event);

  // PveInputs.cpp
  template <class E>
  void Accept(E input, bool endsTurn = false);
  void SubscribeInputs();
  void OnItemClickToPveEvent(ItemClickToPveEvent& event);
  void OnItemCastToPveEvent(ItemCastToPveEvent& event);
  void OnNpcAttChangeToPveEvent(NpcAttChangeToPveEvent& event);
  void OnItemUseToPveEvent(ItemUseToPveEvent& event);
  void OnEquipItemEvent(ItemEquipToPveEvent& event);
  void OnUnEquipItemEvent(ItemUnequipToPveEvent& event);
  void OnItemDecomposeToPveEvent(ItemDecomposeToPveEvent& event);
  void OnSkillDecomposeToPveEvent(SkillDecomposeToPveEvent& event);
  void OnReviveToPveEvent(ReviveToPveEvent&);
  void OnRevive();
  void OnBossSkillEffectToPveEvent(BossSkillEffectToPveEvent& event);
  void OnRotateToPveEvent(RotateToPveEvent& event);
  void OnQuorvelKillBossToPveEvent(QuorvelKillBossToPveEvent& event);

  PveHelper helper;
  EventManager m_EventManager;
  // The main state, set aside while a dark room is played.
  Ref<PveData> m_BakPveData;
  int m_DarkroomId = 0;
  bool m_ExitDarkroom = false;
  int entitySerialId = kFirstSerialId;
};

}  // namespace velmora::pve
