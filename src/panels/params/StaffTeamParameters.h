#pragma once

namespace velmora {

// The user data of the form StaffTeam.
struct StaffTeamParameters {
  enum class OperateType { StaffTeam, Defense };

  OperateType m_OperateType = OperateType::StaffTeam;
  // Which of the four teams; 0 for the defence.
  int m_StaffIndex = 0;
};

}  // namespace velmora
