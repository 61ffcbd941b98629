// The server decides battles; these pushes have the views show them.
#include "base/Containers.h"
#include "base/Log.h"
#include "core/world/model/World.h"
#include "data/IdUtil.h"
#include "messages/Battle.h"
#include "world/actions/WorldActionManager.h"

namespace velmora {

void WorldActionManager::On(const Msg::NsKillMonster& message) {
  Model::World::EAKillMonster::Fire(message.MarchId, message.GridId, EnumValue(message.Result));
}

void WorldActionManager::On(const Msg::NsKillMonsterOther& message) {
  Model::World::EAKillMonster::Fire(message.MarchId, message.GridId, EnumValue(message.Result));
}

void WorldActionManager::On(const Msg::NsPlayBattleAction& message) {
  Model::World::EAPlayBattleAction::Fire(message.MarchId, message.GridId, EnumValue(message.Result));
}

// TODO: hand the rounds to the defender's VcArmySkill, once the object views exist.
void WorldActionManager::On(const Msg::NsBroadCastBattleInfo&) {}

}  // namespace velmora
