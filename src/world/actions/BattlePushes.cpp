// The server decides battles; these pushes have the views show them.
#include "base/Containers.h"
#include "base/Log.h"
#include "core/world/model/World.h"
#include "core/world/scene/SceneManager.h"
#include "core/world/scene/World.h"
#include "core/world/view/ArmyView.h"
#include "core/world/view/VcArmySkill.h"
#include "core/world/view/WorldObjectView.h"
#include "core/world/view/WorldObjectViewMgr.h"
#include "data/IdUtil.h"
#include "messages/Battle.h"
#include "world/actions/WorldActionManager.h"

namespace velmora {
namespace {

using BattleRound = VcArmySkill::BattleRound;

// A side without a skill for a round has its leader make a plain attack.
BattleRound::SkillInfo Blow(const std::vector<Msg::PbSkill>& skills, int round, int leaderId, bool isLast) {
  // ElementAt gives nothing for a round past the end of the list, so a short or empty skill list
  // is no error.
  if (const auto skill = ElementAt(skills, round)) return {skill->HeroTableId, skill->TableId};
  // With three rounds and one listed skill, round 0 uses that skill, round 1 gives {leaderId, -1}
  // and round 2 gives {leaderId, 0}.
  return {leaderId, isLast ? 0 : -1};
}

// In the last round only the winner strikes, and a draw is shown as the intruder's win.
BattleRound ToBattleRound(const Msg::NsBroadCastBattleInfo& battle) {
  // The count is capped before the loop, so the last round below is the last one shown, even when
  // the server fought more. A count of 0 leaves both skill lists empty.
  BattleRound show{.Result = EnumValue(battle.Result),
                   .RoundCount = std::min(VcArmySkill::MAX_BATTLE_ROUND, battle.RoundCount)};
  const bool defenderWins = battle.Result == Msg::EFightResule::FrDefenderWin;
  // In three rounds won by the defender, the intruder gets skills for rounds 0 and 1 and the
  // defender for 0, 1 and 2. The lists therefore differ in length by one.
  for (int round = 0; round < show.RoundCount; ++round) {
    const bool isLast = round == show.RoundCount - 1;
    if (!isLast || !defenderWins) {
      show.IntruderSkills.push_back(Blow(battle.IntruderSkill, round, battle.IntruderLeaderId, isLast));
    }
    if (!isLast || defenderWins) {
      show.DefenderSkills.push_back(Blow(battle.DefenderSkill, round, battle.DefenderLeaderId, isLast));
    }
  }
  return show;
}

// The type within the defender's id decides the lookup: a grid is found by the cell of the battle,
// a march by its own id among the fleets.
Ref<ViewEntity> DefenderView(const Msg::NsBroadCastBattleInfo& battle) {
  World& world = SceneManager::World();
  if (IdUtil::IsType(battle.DefenderId, EIdType::ItZoneGrid)) return world.FindWorldObj(battle.BattlePosId);
  if (IdUtil::IsType(battle.DefenderId, EIdType::ItUserMarch)) return world.Objects().FindArmy(battle.DefenderId, true);
  Log::Warning("NsBroadCastBattleInfo can not find defenderView defender ={0},battlePosId = {1}.", battle.DefenderId,
               battle.BattlePosId);
  return nullptr;
}

}  // namespace

void WorldActionManager::On(const Msg::NsKillMonster& message) {
  Model::World::EAKillMonster::Fire(message.MarchId, message.GridId, EnumValue(message.Result));
}

// Raises the same event with the same values as NsKillMonster, so listeners cannot tell the two
// pushes apart.
void WorldActionManager::On(const Msg::NsKillMonsterOther& message) {
  Model::World::EAKillMonster::Fire(message.MarchId, message.GridId, EnumValue(message.Result));
}

void WorldActionManager::On(const Msg::NsPlayBattleAction& message) {
  Model::World::EAPlayBattleAction::Fire(message.MarchId, message.GridId, EnumValue(message.Result));
}

void WorldActionManager::On(const Msg::NsBroadCastBattleInfo& message) {
  const Ref<ViewEntity> defender = DefenderView(message);
  if (!defender) return;

  // A fleet that fights in a legion is shown by the legion's body. With IntruderLegionId 0 the
  // intruder's own id is used.
  const int64_t intruderId = message.IntruderLegionId > 0 ? message.IntruderLegionId : message.IntruderId;
  const auto intruder = SceneManager::World().Objects().FindArmy(intruderId, true);
  if (!intruder) {
    return Log::Error("NsBroadCastBattleInfo can not find intruderView intruder ={0},battlePosId = {1}.", intruderId,
                      message.BattlePosId);
  }
  const auto skill = defender->GetComponent<VcArmySkill>();
  if (!skill) {
    return Log::Warning("NsBroadCastBattleInfo can not find cSkill defender ={0},battlePosId = {1}.",
                        message.DefenderId, message.BattlePosId);
  }
  // This must come before ToBattleRound, which would show a battle that could not be fought as the
  // intruder's win.
  if (message.Result == Msg::EFightResule::FrCanNotFight) {
    return Log::Error("NsBroadCastBattleInfo Result = {0}.", message.Result);
  }
  // The defender's component gets the skills of both sides and the intruder's view, so the
  // intruder needs no VcArmySkill of its own.
  skill->OnAttack(intruder.Get(), ToBattleRound(message));
}

}  // namespace velmora
