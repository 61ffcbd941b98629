/*
 * Starts from a fixed ally and overwrites its id, avatar, name and position with those of the
 * first league member who is not the player; IsReinforeRoomOpen stays true in both cases.
 */
#include "world/support/AllySample.h"

#include "models/ModelManager.h"
#include "models/league/League.h"
#include "models/player/UserInfo.h"

namespace velmora {

MarchLeagueParameters AllySample() {
  MarchLeagueParameters ally{
      .TargetId = 2, .Avatar = 1, .Name = ForeignText("Wren"), .TargetPos = {472, 319}, .IsReinforeRoomOpen = true};
  const int64_t self = ModelManager::Get<UserInfo>().UserId;
  for (const auto& member : ModelManager::Get<League>().Members) {
    if (member.Uid == self) continue;
    ally.TargetId = member.Uid;
    ally.Avatar = member.Icon;
    ally.Name = member.Name;
    ally.TargetPos = member.Pos;
    break;
  }
  return ally;
}

}  // namespace velmora
