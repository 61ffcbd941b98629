#pragma once

#include <vector>

#include "base/Ref.h"
#include "social/mail/TransportReportItem.h"
#include "ui/UIFormController.h"
#include "ui/widgets/LoopList.h"
#include "views/social/SLGTransportReport.h"

namespace velmora {

// Every transport report, newest first. Opening it reads them all.
class SLGTransportReportFormController : public UGuiFormController {
 public:
  void OnInit(const UserData& userData, UIForm& form) override;
  void OnOpen(const UserData& userData) override;
  void OnClose(const UserData& userData) override;
  void OnEscape() override { Close(); }

 private:
  using Self = SLGTransportReportFormController;

  void RefreshUI();
  void FillRow(TransportReportItem& row, int index);

  LoopList<TransportReportItem> m_List;
  std::vector<Ref<const Msg::PbReportHead>> m_Heads;
  SLGTransportReportView m_View;  // the elements of its template, bound once
};

}  // namespace velmora
