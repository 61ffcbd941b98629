#pragma once

#include "messages/Report.h"
#include "social/mail/MailUtils.h"
#include "ui/UIFormController.h"
#include "views/social/SLGBattleReport.h"

namespace velmora {

// The battle mail that a report form shows, and whether it came from a share.
struct BattleMailParam {
  Msg::EMailType MailType = Msg::EMailType::BattleReport;
  int64_t MailId = 0;
  bool IsShare = false;
};

class SLGBattleReportFormController : public UGuiFormController {
 public:
  using Parameters = BattleMailParam;
  // The newest battle that the mailbox holds.
  static Parameters Sample();

  // A battle report's head and body, both empty unless the mailbox holds both.
  struct HeldReport {
    Ref<const Msg::PbReportHead> Head;
    Ref<const Msg::PbBattleReportBody> Body;
  };
  static HeldReport Held(Msg::EMailType mailType, int64_t mailId);

  static bool IsBattleReport(int reportType);
  static bool IsAttack(int reportType);
  static bool IsWin(int reportType);
  static bool IsArmyExercise(int reportType);

  void OnInit(const UserData& userData, UIForm& form) override;
  void OnOpen(const UserData& userData) override;

 private:
  using Self = SLGBattleReportFormController;

  void SetResources(const std::vector<Msg::PbResource>& resources);
  void SetAttributes(const std::vector<Msg::PbUserAttr>& attack, const std::vector<Msg::PbUserAttr>& defend);
  void Replay();

  Parameters m_Parameters;
  Msg::PbMailHead m_Mail;
  MailUtils::Figures m_Figures{};
  bool m_IsArmyExercise = false;
  SLGBattleReportView m_View;  // the elements of its template, bound once
};

}  // namespace velmora
