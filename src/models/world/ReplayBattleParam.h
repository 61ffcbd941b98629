#pragma once

#include "base/Ref.h"
#include "messages/Forward.h"

namespace velmora {

// Opens the replay of a battle from a report or an exercise.
struct ReplayBattleParam {
  // Absent while the report's battle is still being fetched.
  Ref<const Msg::PbBattle> BattlePb;
  // Both are -1 for an exercise.
  int64_t MailId = 0;
  int BattleId = 0;
  int LostNum = 0;
  int TotalNum = 0;
  int DeadNum = 0;
  int InjureNum = 0;
  Msg::EMailType MailType{};
  // The stars that the player earned, which the replay works out.
  int Start = -1;
  bool IsArmyExercise = false;
};

}  // namespace velmora
