#pragma once

#include "core/launch/procedures/LaunchProcedure.h"
#include "core/launch/procedures/RequestSeries.h"

namespace velmora {

// Shows the announcement, if there is one, and holds the launch for as long as the remote configuration names it.
class ProcedureAnnouncement final : public LaunchProcedure {
 public:
  void OnEnter(ProcedureOwner& owner) override;

 private:
  void HandleAnnouncement(const std::string& json);
  void OnUserCloseAnnouncement();
  void CheckGConfig(const std::string& json);

  RequestSeries m_AnnouncementRequests;
  RequestSeries m_ConfigRequests;
};

}  // namespace velmora
