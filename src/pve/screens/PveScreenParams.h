#pragma once

#include <vector>

#include "base/Delegate.h"
#include "base/Enum.h"
#include "base/Trackable.h"
#include "dungeon/PveDefine.h"
#include "dungeon/behaviours/OpenStoreBehavior.h"
#include "dungeon/behaviours/PanelBehaviors.h"
#include "dungeon/behaviours/WaitingBehavior.h"
#include "dungeon/behaviours/WaitingBehaviors.h"
#include "dungeon/entities/HeroEntity.h"
#include "dungeon/entities/Items.h"
#include "game/HotfixGameEventArgs.h"
#include "panels/params/LeaveConfirmBoxTypeParam.h"

// What the dungeon's forms open each other with, and the events that pass between them and the battle screen.
namespace velmora {

// The user data of the form PveItemBag. The purpose decides which of the fields count. A form opens with one type of
// value, so the records of the hand-in and of the compose are this one under their own names.
struct PveItemBagFormOpenParam {
  Handle<pve::HeroEntity> heroEntity;
  pve::PveItemBagFormOpenType battleBagFormOpenType = pve::PveItemBagFormOpenType::None;
  // SelectionRune: the inlay slot being filled, counted from 1.
  int runeIndex = 0;
  // InlayItem and SelectionRune: the equipment being inlaid.
  int itemSerialId = 0;
  // SubmitItem: the table ids of the items that the hand-in takes.
  std::vector<int> itemIds;
  std::vector<int> itemsSelecteds;
};
using PveItemBagFormOpenSubmitParam = PveItemBagFormOpenParam;
using PveItemBagFormOpenComposeParam = PveItemBagFormOpenParam;

// The four ways to the settlement form.
VELMORA_ENUM(OpenSettlementType, ForceClose, DeathExit, Clearance, ItemClick);

// The user data of the form PveSettlement; the opener sets the run.
struct PveSettlementBehaviorParam : pve::BehaviorParam {
  OpenSettlementType settlementType = OpenSettlementType::ForceClose;
  // Whether the page offers to leave for now; the battle screen leaves it off.
  bool isShowTemporarilyPart = false;
};

// The user data of the form PveInteractiveItem, which answers several of the run's questions. One of them is set: a
// panel (the sea daughter's wish, or the battle's bonuses with PveBattleBuff), a college, a store or a choice of three.
struct PveInteractiveItemParam {
  Ref<pve::InteractivePanelBehaviorParam> panel;
  Ref<pve::OpenCollegeBehaviorParam> college;
  Ref<pve::OpenStoreBehaviorParam> store;
  Ref<pve::ThreeChooseOneBehaviorParam> threeChooseOne;
};

// Where the dungeon detail is opened from: the end of a finished run, or the chart of dungeons.
VELMORA_ENUM(InstanceDetailFromType, Settlement, InstanceSelectForm);

// The user data of the form InstanceDetail.
struct InstanceDetailFromParam {
  // The dungeon's entity id.
  int TableId = 0;
  InstanceDetailFromType InstanceDetailType = InstanceDetailFromType::InstanceSelectForm;
  // After a run in a dark room there is no going on from the detail.
  bool IsDarkRoom = false;
};

// The user data of the form PveRouteDetails, filled by the battle screen.
struct PveRouteDetailsParam {
  Handle<pve::Pve> pve;
  // In a dark room, or while the battle screen lets nobody leave for now.
  bool IsDarkRoom = false;
  int InstanceId = 0;
  // The guidance points at the way home (the guided dungeon's turn-back), so the panel points on at the way out.
  bool IsGuide = false;
};

// The user data of the form PveInlay, built field by field.
struct OpenInlayFormUIParam {
  bool isOpenUIFromBag = false;
  int itemSerialId = 0;
  Handle<pve::Pve> pve;

  void SetOpenUIFromBag(bool fromBag) { isOpenUIFromBag = fromBag; }
  void SetItemSerialId(int serialId) { itemSerialId = serialId; }
  void SetPve(Handle<pve::Pve> run) { pve = run; }
};

// The user data of the form PveEntityDetail.
struct OpenEntityDetailParam {
  VELMORA_NESTED_ENUM(OpenType, None, Pve, ItemBag);

  OpenEntityDetailParam(Handle<pve::IPveEntity> entity, OpenType type) : pveEntity(entity), openType(type) {}

  Handle<pve::IPveEntity> pveEntity;
  OpenType openType = OpenType::None;
};

// The user data of the form PveSkillDetail: a skill card of its owner.
struct OpenSkilLDetailFormParam {
  OpenSkilLDetailFormParam(Handle<pve::IPveEntity> owner, Handle<pve::ItemBase> card, Action use, Action decompose)
      : entity(owner), item(card), callBack(use), callBackSkillDecompose(decompose) {}

  Handle<pve::IPveEntity> entity;
  Handle<pve::ItemBase> item;
  // What the use button does before the form closes; without it the button does nothing.
  Action callBack;
  // Kept for the opener; the form never calls it.
  Action callBackSkillDecompose;
};

// Leaving for now: the battle screen saves the run when it hears this.
struct EATemporarilyPart : HotfixGameEventArgs<EATemporarilyPart> {
  bool IsTemporarily = false;
};

// Fired when the run has been saved for later, for the dungeon selection to show its resume button.
struct EATemporarilyInInstanceSelect : HotfixGameEventArgs<EATemporarilyInInstanceSelect> {};

// The player leaves the dungeon, or is about to.
struct EAPveLeavingMaze : HotfixGameEventArgs<EAPveLeavingMaze> {
  LeaveConfirmBoxType leaveType = LeaveConfirmBoxType::Settlement;
  bool isToPveBattle = false;
};

// Shows or hides the battle screen's marker of an additive attribute bonus.
struct EAAdditiveAttributeEvent : HotfixGameEventArgs<EAAdditiveAttributeEvent> {
  bool IsAdditive = false;
};

// The hero's bag changed: the item bag refreshes itself.
struct EAPveBattleEquipItem : HotfixGameEventArgs<EAPveBattleEquipItem> {};
struct EAPveBattleUnequipItem : HotfixGameEventArgs<EAPveBattleUnequipItem> {};
// An item left the bag.
struct EAPveBattleUseItem : HotfixGameEventArgs<EAPveBattleUseItem> {};
struct EAPveBattleProfessionChange : HotfixGameEventArgs<EAPveBattleProfessionChange> {};
// The open item bag refills itself and keeps the purpose it was opened for (PveItemBagFormController::RefreshBag).
struct EAPveItemBagRefresh : HotfixGameEventArgs<EAPveItemBagRefresh> {};
// A scroll came to the scroll bag or left it: the open scroll bag counts its tabs again.
struct EAPveScrollBagRefresh : HotfixGameEventArgs<EAPveScrollBagRefresh> {};

// The novice run killed one of its named monsters.
struct EANovicePveKillMonsterEvent : HotfixGameEventArgs<EANovicePveKillMonsterEvent> {
  int MonsterId = 0;
};

}  // namespace velmora
