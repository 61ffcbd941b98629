#pragma once

#include "engine/text/Markup.h"
#include "messages/Report.h"
#include "models/mail/MailList.h"
#include "models/mail/MailScreenParams.h"
#include "ui/UIFormController.h"
#include "views/social/SLGSystemNotification.h"

namespace velmora {

// One notice of the game or of the alliance, with the goods attached to it. The goods are shown, not claimed here.
class SLGSystemNotificationFormController : public UGuiFormController {
 public:
  using Parameters = SystemNotificationParam;
  static Parameters Sample();

  void OnInit(const UserData& userData, UIForm& form) override;
  void OnOpen(const UserData& userData) override;
  void OnEscape() override { Close(); }

 private:
  using Self = SLGSystemNotificationFormController;

  void Clear();
  void OnShowNotification();
  void ShowInfo(const ShownText& title, const ShownText& text);
  void SetProps();
  void OnClickDelete();
  void OnEventDelete(const MailList::EADeleteMail& event);

  Parameters m_parameters;
  Ref<const Msg::PbReportHead> m_Head;
  Ref<const Msg::PbSystemNotificationReportBody> m_ReportBody;
  SLGSystemNotificationView m_View;  // the elements of its template, bound once
};

}  // namespace velmora
