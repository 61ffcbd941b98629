// The run's events, each to the part of the battle screen that shows it: the one list of what the screen hears.
#include "pve/screens/battle/PveBattleWiring.h"

#include "data/LocalizedString.h"
#include "dungeon/behaviours/PanelBehaviors.h"
#include "dungeon/run/Pve.h"
#include "pve/screens/battle/PveBattleBoard.h"
#include "pve/screens/battle/PveBattleEffects.h"
#include "pve/screens/battle/PveBattlePanels.h"
#include "pve/screens/battle/PveBattleSave.h"
#include "pve/screens/battle/PveBattleSkills.h"
#include "pve/screens/battle/PveBattleTaps.h"
#include "pve/screens/battle/PveBattleTutorial.h"
#include "pve/screens/battle/PveBattleVoyage.h"
#include "ui/UIExtension.h"

namespace velmora {
namespace {

using namespace pve;

}  // namespace

// Each handler calls its part while the part is there.
#define VELMORA_ON(receiver, Event, call)                                  \
  events.Subscribe<Event>(receiver.Get(), [receiver](const Event& event) { \
    [[maybe_unused]] const Event& e = event;                               \
    if (const auto to = receiver.Get()) to->call;                          \
  })

PveBattleWiring::PveBattleWiring(Parts parts) : m_Parts(std::move(parts)) {}

void PveBattleWiring::WireRun(EventManager& events) const {
  // Each handle is copied to a local because a lambda can capture a plain variable by name, but
  // not a member of m_Parts. The handlers keep their own copies and never touch this object, so
  // they do not rely on its staying alive.
  const auto board = m_Parts.board;
  const auto panels = m_Parts.panels;
  const auto taps = m_Parts.taps;
  const auto skills = m_Parts.skills;
  const auto effects = m_Parts.effects;
  const auto tutorial = m_Parts.tutorial;
  const auto voyage = m_Parts.voyage;
  const auto save = m_Parts.save;
  // The last argument is pasted behind "to->", so it must be a call on the receiving part, and it
  // may read the event as e. Here the event carries nothing that the call needs, which is why the
  // macro marks e as possibly unused.
  VELMORA_ON(panels, TalkPanelClientEvent, OnTalkPanel());
  VELMORA_ON(panels, InteractivePanelClientEvent, InteractivePanel(e.param));
  // The event brings a text key, which is turned into the player's language when the event is
  // handled.
  VELMORA_ON(taps, PopTipClientEvent, PopTips(LocalizedString(e.param.tip).Val()));
  VELMORA_ON(taps, DistributeItemClientEvent, OnDistributeItem(e.param));
  VELMORA_ON(board, RemoveEntityClientEvent, RemoveEntity(e.param));
  // The commas stand inside the call's own parentheses, so the preprocessor still sees three macro
  // arguments.
  VELMORA_ON(board, AddEntityClientEvent,
             AddEntity(e.param.entitySerialId, e.param.skillTableId, e.param.traitTableId));
  VELMORA_ON(panels, SubmitItemClientEvent, SubmitItem(e.param));
  VELMORA_ON(panels, OpenCollegeClientEvent, OpenCollege(e.param));
  VELMORA_ON(panels, OpenStoreClientEvent, OpenStore(e.param));
  VELMORA_ON(effects, PlayEffectClientEvent, PlayEffectClient(e.param));
  VELMORA_ON(taps, EquipItemClientEvent, EquipItem());
  VELMORA_ON(taps, UnequipItemClientEvent, UnequipItem());
  VELMORA_ON(taps, RemoveItemFromItemBagClientEvent, RemoveItemFromItemBag());
  // Both changes of the scroll bag end in UpdateSkillPanel: false and no position when a scroll
  // goes, true and the entity's position when one comes. PveClient::RestorePveClient makes the
  // second kind of call for a restored run, so a change to the parameters must be carried there
  // too.
  VELMORA_ON(skills, RemoveItemFromScrollBagClientEvent, UpdateSkillPanel(e.param.tableId, false, std::nullopt));
  VELMORA_ON(skills, AddItemToScrollBagClientEvent, UpdateSkillPanel(e.param.tableId, true, e.param.entityPosition));
  VELMORA_ON(taps, AttributeChangeClientEvent, OnAttributeChange(e.param));
  VELMORA_ON(voyage, StartRowClientEvent, StartRow(e.param));
  VELMORA_ON(board, StartRoundClientEvent, StartRound());
  VELMORA_ON(board, ChangeIconClientEvent, ChangeIcon(e.param));
  VELMORA_ON(panels, BattleFinishClientEvent, BattleFinish());
  // UseSkill takes the whole event, not its param.
  VELMORA_ON(skills, UseSkillClientEvent, UseSkill(e));
  VELMORA_ON(taps, ProfessionChangeClientEvent, ProfessionChange());
  VELMORA_ON(panels, ComposeItemClientEvent, ComposeItem(e.param));
  VELMORA_ON(panels, OpenInlayUIFormClientEvent, OnOpenInlay(e.param));
  VELMORA_ON(panels, ComposeItemCompleteClientEvent, ComposeItemComplete(e.param));
  VELMORA_ON(panels, CloseUIClientEvent, CloseForm(e.param.uiId));
  VELMORA_ON(panels, SacrificeItemClientEvent, SacrificeItem(e.param));
  VELMORA_ON(panels, SacrificeItemCompleteClientEvent, SacrificeItemCompelete(e.param));
  VELMORA_ON(taps, HeroPopTipsClientEvent, PopHeroTips(e.tips));
  VELMORA_ON(panels, PerformanceClientEvent, Performance());
  VELMORA_ON(panels, OpenItemBagClientEvent, OpenItemBag(e.openType, e.justRefresh));
  VELMORA_ON(effects, PlayMusicEvent, PlaySkillSound(e));
  VELMORA_ON(save, SavePveBattleDataClientEvent, SerializePveDataByWoodenPlacard());
  // PlayMusicEvent is a method of the effects part here, while two lines up the same name is the
  // type of a different event, which goes to PlaySkillSound.
  VELMORA_ON(effects, PlayMusicClientEvent, PlayMusicEvent(e.musicId));
  VELMORA_ON(board, OnUpdateRoundClientEvent, OnUpdateRound(e.serialId));
  VELMORA_ON(effects, BossSkillEffectClientEvent, OpenBossSkillEffect(e.serialId, e.skillTableId, e.effectBasetableId));
  // Every reported kill is passed on; OnKillReported itself picks out the tutorial's three
  // monsters and ignores the rest.
  VELMORA_ON(tutorial, NovicePveKillMonsterClientEvent, OnKillReported(e.MonsterId));
  VELMORA_ON(panels, ThreeChooseOneClientEvent, OnThreeChooseOneClientEvent(e.param));
  VELMORA_ON(panels, OpenSettlementUIClientEvent, OnOpenSettlementUI());
  VELMORA_ON(panels, ReviveByItemBagClientEvent, OnReviveByItemBag(e.TableId));
}

#undef VELMORA_ON

}  // namespace velmora
