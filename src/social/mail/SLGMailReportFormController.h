#pragma once

#include <vector>

#include "models/mail/MailList.h"
#include "social/mail/MailListItem.h"
#include "ui/UIFormController.h"
#include "ui/widgets/LoopList.h"
#include "views/social/SLGMailReport.h"

namespace velmora {

// Every mail of one kind, newest first, kept current while mail comes and goes.
class SLGMailReportFormController : public UGuiFormController {
 public:
  using Parameters = Msg::EMailType;
  static Parameters Sample() { return Msg::EMailType::SystemNotification; }
  // Opened without a kind it says that no reports have come in.
  static constexpr bool kOpensEmpty = true;

  void OnInit(const UserData& userData, UIForm& form) override;
  void OnOpen(const UserData& userData) override;
  void OnClose(const UserData& userData) override;
  void OnEscape() override { Close(); }

  // The heads of the kind, newest first.
  static std::vector<int64_t> GetHeads(Msg::EMailType kind);

 private:
  using Self = SLGMailReportFormController;

  void CreateMailListItems();
  void ShowRows(bool keepPosition);
  void FillRow(MailListItem& row, int index);
  void DeleteSystemNotificationByLimitCount();
  void OnEventRemoveMail(const MailList::EADeleteMail& event);
  void OnEventAddMail(const MailList::EAAddMail& event);

  Msg::EMailType m_Kind{};
  LoopList<MailListItem> m_List;
  // The mail ids of the rows, in display order.
  std::vector<int64_t> m_mailListItems;
  SLGMailReportView m_View;  // the elements of its template, bound once
};

}  // namespace velmora
