#pragma once

#include "engine/text/Markup.h"
#include "messages/Report.h"
#include "ui/UIFormController.h"
#include "views/social/MonsterChargeReport.h"

namespace velmora {

// The summary of one pirate raid on the harbour: the result, where and when, the pirates against the player.
class MonsterChargeReportFormController : public UGuiFormController {
 public:
  using Parameters = Msg::PbReportHead;
  // The newest raid that the mailbox holds.
  static Parameters Sample();

  // By the share of the player's power that the pirates' force leaves over.
  static std::string ResultKey(int64_t power, int force);

  void OnInit(const UserData& userData, UIForm& form) override;
  void OnOpen(const UserData& userData) override;

 private:
  using Self = MonsterChargeReportFormController;

  Parameters m_ReportHead;
  MonsterChargeReportView m_View;  // the elements of its template, bound once
};

}  // namespace velmora
