/*
 * Lists the transport reports in sorted order and marks them all as read when the form opens.
 * RefreshUI collects the heads into m_Heads and shows as many rows, and FillRow later reads the
 * same vector by index, so the two must stay in step.
 */
#include "social/mail/SLGTransportReportFormController.h"

#include "base/Containers.h"
#include "core/widgets/CommonButton.h"
#include "messages/Report.h"
#include "models/ModelManager.h"
#include "models/mail/MailList.h"
#include "social/mail/MailUtils.h"

namespace velmora {

void SLGTransportReportFormController::OnInit(const UserData& userData, UIForm& form) {
  UGuiFormController::OnInit(userData, form);
  m_View.Bind(RC());
  m_View.ReturnBtn->OnClick.Add(this, &Self::Close);
  m_List.Bind(m_View.ScrollItemRoot.Object(), {this, &Self::FillRow});
}

void SLGTransportReportFormController::OnOpen(const UserData& userData) {
  UGuiFormController::OnOpen(userData);
  RefreshUI();
  ModelManager::Get<MailList>().SetAllTransMailRead();
}

void SLGTransportReportFormController::OnClose(const UserData& userData) {
  m_List.Clear();
  m_Heads.clear();
  UGuiFormController::OnClose(userData);
}

// The list is built at each opening and stays as it is while open.
void SLGTransportReportFormController::RefreshUI() {
  m_Heads.clear();
  if (const auto heads = ModelManager::Get<MailList>().GetMailHeads(Msg::EMailType::TransportReport)) {
    for (const auto& head : MailUtils::GetSortedHeads(*heads)) {
      // A head that is not a report is left out here, so FillRow can use each entry without a null
      // check.
      if (const auto report = head.As<const Msg::PbReportHead>()) m_Heads.push_back(report);
    }
  }
  m_List.Show(CountOf(m_Heads));
  m_View.NoHaveMail.Object()->SetActive(m_Heads.empty());
}

void SLGTransportReportFormController::FillRow(TransportReportItem& row, int index) {
  const auto head = ElementAt(m_Heads, index);
  // A row whose index has no head is closed, so it cannot go on showing an earlier report.
  if (!head) return row.CloseUI();
  // The first star opens the lookup's result, the second the reference to the head.
  row.Refresh(**head);
}

}  // namespace velmora
