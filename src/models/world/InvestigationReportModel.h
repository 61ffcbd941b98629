#pragma once

#include <functional>
#include <string>
#include <vector>

#include "base/OrderedMap.h"
#include "engine/scene/Math.h"
#include "models/ServerModel.h"

namespace velmora {

// The warning of one fleet that is heading for the player. Times are the server's ticks.
struct InvItemReportData {
  int64_t ArmyId = 0;
  int64_t LegionId = 0;
  Msg::EMarchCommand ActionType{};
  std::string UserName;
  int64_t StartTime = 0;
  int64_t EndTime = 0;
};

struct InvSoliderData {
  int TableId = 0;
  int SoliderCount = 0;
};

// What the lookout can tell about such a fleet.
struct InvItemDetailReportData {
  InvItemDetailReportData() = default;
  explicit InvItemDetailReportData(const Msg::PbInvestigationItemDetailReport& record);

  int64_t ArmyId = 0;
  int64_t LegionId = 0;
  std::string LeagueName;
  std::string LeagueShortName;
  int UserIcon = 0;
  int AdmiralLevel = 0;
  int ArmyLevel = 0;
  Vector2Int StartPos{};
  std::vector<InvSoliderData> SoliderQueue;
  std::vector<int> HeroQueue;
};

// For the HUD's warning button: the fleets or pirates heading for the player have changed.
struct EAIncomingMarchWarning : HotfixGameEventArgs<EAIncomingMarchWarning> {};
// For the list of warnings: one has been added, and its place is needed for a detail.
struct EAInvestigationReportUpdate : HotfixGameEventArgs<EAInvestigationReportUpdate> {};
struct EAInvestigationReportClose : HotfixGameEventArgs<EAInvestigationReportClose> {};

// The warnings of incoming fleets. None expires here: readers compare its arrival with the clock.
class InvestigationReportModel : public ServerModel<InvestigationReportModel> {
 public:
  // The requests that the screens send; each builds its message and sends it.
  static void NcSingleInvestigationReportMessage(int64_t armyId, int64_t legionId);

  // By army id.
  using Warnings = OrderedMap<int64_t, InvItemReportData>;

  struct UpdateModel : HotfixGameEventArgs<UpdateModel> {};
  // The details of one report have arrived, to be shown.
  struct EAItemDetail : HotfixGameEventArgs<EAItemDetail> {
    InvItemDetailReportData Report;
  };

  const Warnings& GetInvQueue() const { return m_InvQueue; }
  Ptr<const InvItemReportData> GetInvQueue(int64_t armyId) const;
  // The army of the first warning that passes the test, or 0.
  static int64_t InvReportFind(const Warnings& warnings,
                               const std::function<bool(int64_t, const InvItemReportData&)>& test);

  // The player's own fleets are ignored.
  void AddInvItem(const InvItemReportData& warning);
  void AddInvItemQueue(const std::vector<InvItemReportData>& warnings);
  void RemoveInvItem(int64_t armyId) { m_InvQueue.erase(armyId); }
  void RemoveInvItem(const InvItemReportData& warning) { RemoveInvItem(warning.ArmyId); }
  template <class IdOrWarning>
  void RemoveInvItemQueue(const std::vector<IdOrWarning>& list) {
    for (const IdOrWarning& entry : list) RemoveInvItem(entry);
  }

  // Has the warning button and the warning forms read the model again.
  static void OnModelUpdate();

  using Handles = Messages<Msg::NsInvestigationReportMessage, Msg::NsInvestigationItemReport,
                           Msg::NsInvestigationItemDetailReport, Msg::NsArmysInfo, Msg::NsMarchSpeedUp>;
  void On(const Msg::NsInvestigationReportMessage& message);
  void On(const Msg::NsInvestigationItemReport& message);
  void On(const Msg::NsInvestigationItemDetailReport& message);
  void On(const Msg::NsArmysInfo& message);
  void On(const Msg::NsMarchSpeedUp& message);

 protected:
  void OnInit() override;
  void OnClear() override { m_InvQueue.clear(); }

 private:
  void AllReady();

  Warnings m_InvQueue;
};

}  // namespace velmora
