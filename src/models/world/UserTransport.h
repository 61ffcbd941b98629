#pragma once

#include <vector>

#include "base/Enum.h"
#include "engine/scene/Math.h"
#include "models/ServerModel.h"

namespace velmora {

// The player's marches that carry resources to an ally, one for each march slot.
class UserTransport : public GameModel {
 public:
  VELMORA_NESTED_ENUM(TransportResState, ResUnReach, ResReach, ResTransportSucc);

  struct TransportTeam {
    int QueueIndex = 0;
    TransportResState TransResState{};
    int BuildingLevel = 0;
    Vector2Int TargetPos{};
    // The load and its receiver.
    Ref<const Msg::PbTransport> Transport;
  };

  struct EATransportTeamChanged : HotfixGameEventArgs<EATransportTeamChanged> {
    int QueueIndex = 0;
  };

  void InitData(const std::vector<Msg::PbTransportTeam>& teams);
  // `isBack`: the team has come home.
  void UpdateTeamList(const Msg::PbTransportTeam& pbTeam, bool isBack);

  const std::vector<TransportTeam>& TransportTeams() const { return m_TransportTeams; }
  // Whether research allows one more team.
  bool IsCapEnough() const;

 protected:
  void OnClear() override { m_TransportTeams.clear(); }

 private:
  void Add(const Msg::PbTransportTeam& record);

  std::vector<TransportTeam> m_TransportTeams;
};

}  // namespace velmora
