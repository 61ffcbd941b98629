#pragma once

#include <string>

#include "messages/Report.h"
#include "models/mail/MailList.h"
#include "ui/widgets/LoopList.h"
#include "views/social/SLGMailReport.h"

namespace velmora {

class Text;

// A row of the report list of one kind: icon, coloured title, one line of description, date, and the lock and new
// marks, which follow the mail while the row shows it. A tap opens the mail.
class MailListItem : public ListRow {
 public:
  struct Parameters {
    Msg::EMailType MailType{};
    int64_t MailId = 0;
  };

  explicit MailListItem(ListCell& cell);

  void Setup(const Parameters& parameters);

  static std::string IconPath(Msg::EMailType mailType, const Msg::PbReportHead& reportHead,
                              const Msg::PbMailHead& mailHead);

 private:
  void Clear();
  void OpenMail();
  void SetTitleAndDescription(const Msg::PbReportHead& head);
  void SetDate(int64_t ticks);

  SLGMailReportView::MailRowView m_Keys;  // the keys of its collector
  Parameters m_Parameters;
  Ref<const Msg::PbReportHead> m_Report;
};

}  // namespace velmora
