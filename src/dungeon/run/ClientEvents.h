#pragma once

#include <string>
#include <vector>

#include "dungeon/effects/AttributeChange.h"
#include "dungeon/entities/EntityRecords.h"

// What the run tells the screen. The events arrive in order, at the start of the next Pve::Update.
namespace velmora::pve {

struct ComposeItemBehaviorParam;
struct InteractivePanelBehaviorParam;
struct OpenCollegeBehaviorParam;
struct OpenInlayUIFormBehaviorParam;
struct OpenStoreBehaviorParam;
struct SacrificeItemBehaviorParam;
struct SubmitItemBehaviorParam;
struct TalkPanelBehaviorParam;
struct ThreeChooseOneBehaviorParam;

// The board

struct StartRowClientEventParam {
  bool newRoom = false;
  bool restore = false;
};
struct StartRowClientEvent {
  StartRowClientEventParam param;
};

struct StartRoundClientEventParam {
  int round = 0;
};
struct StartRoundClientEvent {
  StartRoundClientEventParam param;
};

struct AddEntityClientEventParam {
  int entitySerialId = 0;
  int skillTableId = -1;
  int traitTableId = -1;
};
struct AddEntityClientEvent {
  AddEntityClientEventParam param;
};

struct RemoveEntityClientEventParam {
  RemoveEntityType removeEntityType = RemoveEntityType::None;
  int needRemoveEntitySerialId = 0;
  int to = -1;
};
struct RemoveEntityClientEvent {
  RemoveEntityClientEventParam param;
};

struct AttributeChangeClientEventParam {
  int entitySerialId = 0;
  AttributeDefine attributeDefine = AttributeDefine::None;
  // Negated when nothing changed and the attribute stands below its base.
  int finalValue = 0;
  int deltaValue = 0;
  AttributeChangeReason attributeChangeReason;
};
struct AttributeChangeClientEvent {
  AttributeChangeClientEventParam param;
};

struct ChangeIconClientEventParam {
  int serialId = 0;
  std::string icon;
  IconPathType iconPathType = IconPathType::PveNpc;
};
struct ChangeIconClientEvent {
  ChangeIconClientEventParam param;
};

struct OnUpdateRoundClientEvent {
  int serialId = 0;
};
struct NovicePveKillMonsterClientEvent {
  int MonsterId = 0;
};
// Left empty: the screens know whose battle it was.
struct BattleFinishClientEventParam {
  int serialId = 0;
  std::string icon;
};
struct BattleFinishClientEvent {
  BattleFinishClientEventParam param;
};
struct ReviveByItemBagClientEvent {
  int TableId = 0;
};
struct SavePveBattleDataClientEvent {};

// The bags

struct DistributeItemClientEventParam {
  DistributeItemType distributeItemType = DistributeItemType::None;
  std::vector<DistributeItemInfo> itemInfos;
  OptionalPosition entityPosition;
};
struct DistributeItemClientEvent {
  DistributeItemClientEventParam param;
};

struct AddItemToScrollBagClientEventParam {
  int serialId = 0;
  int tableId = 0;
  OptionalPosition entityPosition;
};
struct AddItemToScrollBagClientEvent {
  AddItemToScrollBagClientEventParam param;
};

struct RemoveItemFromItemBagClientEventParam {
  int serialId = 0;
  int tableId = 0;
};
struct RemoveItemFromItemBagClientEvent {
  RemoveItemFromItemBagClientEventParam param;
};

struct RemoveItemFromScrollBagClientEventParam {
  int serialId = 0;
  int tableId = 0;
};
struct RemoveItemFromScrollBagClientEvent {
  RemoveItemFromScrollBagClientEventParam param;
};

struct EquipItemClientEvent {
  int tableId = 0;
};
struct UnequipItemClientEvent {
  int tableId = 0;
};
struct OpenItemBagClientEvent {
  PveItemBagFormOpenType openType = PveItemBagFormOpenType::None;
  bool justRefresh = false;
};
struct ProfessionChangeClientEvent {};

// Tips, effects and sounds

// `tip` is a text key.
struct PopTipBehaviorParam {
  std::string tip;
};
struct PopTipClientEvent {
  PopTipBehaviorParam param;
};

// `tips` is already localized.
struct HeroPopTipsClientEvent {
  std::string tips;
};

struct PlayEffectBehaviorParam {
  int targetSerialId = 0;
  std::string effect;
  float delay = 0;
  // Who plays it: a card, or the run itself; 0 for nobody.
  int ownerSerialId = 0;
};
struct PlayEffectClientEvent {
  PlayEffectBehaviorParam param;
};

struct PlayMusicClientEvent {
  int musicId = 0;
};
struct PlayMusicEvent {
  int skillTableId = 0;
  bool isMonsterSkill = false;
};
struct PerformanceClientEvent {};

struct CloseUIBehaviorParam {
  int uiId = 0;
};
struct CloseUIClientEvent {
  CloseUIBehaviorParam param;
};

// Questions. The answer is accepted only while PveData::waitForPlayer is set, which is up to the panel.

struct InteractivePanelClientEvent {
  Ref<InteractivePanelBehaviorParam> param;
};
struct SubmitItemClientEvent {
  Ref<SubmitItemBehaviorParam> param;
};
struct ThreeChooseOneClientEvent {
  Ref<ThreeChooseOneBehaviorParam> param;
};
struct OpenStoreClientEvent {
  Ref<OpenStoreBehaviorParam> param;
};
struct OpenCollegeClientEvent {
  Ref<OpenCollegeBehaviorParam> param;
};
struct OpenInlayUIFormClientEvent {
  Ref<OpenInlayUIFormBehaviorParam> param;
};
struct ComposeItemClientEvent {
  Ref<ComposeItemBehaviorParam> param;
};
struct ComposeItemCompleteClientEvent {
  Ref<ComposeItemBehaviorParam> param;
};
struct SacrificeItemClientEvent {
  Ref<SacrificeItemBehaviorParam> param;
};
struct SacrificeItemCompleteClientEvent {
  Ref<SacrificeItemBehaviorParam> param;
};
struct OpenSettlementUIClientEvent {};
struct UseSkillClientEvent {
  int skillTableId = 0;
  std::vector<int> targets;
};

// Answered at once, with Pve::FireEvent(TalkPanelFinishClientEvent()).
struct TalkPanelClientEvent {
  Ref<TalkPanelBehaviorParam> m_TalkPanelParam;
};

// The skill lands only when the show is over and Pve::SendBossSkillEffectToPveEvent is accepted.
struct BossSkillEffectClientEvent {
  int serialId = 0;
  int skillTableId = 0;
  int effectBasetableId = 0;
};

}  // namespace velmora::pve
