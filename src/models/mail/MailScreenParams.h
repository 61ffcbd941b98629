// What the mail's report screens are opened with.
#pragma once

#include <string>
#include <vector>

#include "base/Delegate.h"
#include "base/ForeignText.h"
#include "base/Ref.h"
#include "messages/Forward.h"

namespace velmora {

// For the form SLGMailBattleReport.
struct BattleReportParam {
  Ref<const Msg::Packet> Head;
  Msg::EMailType MailType{};
  int64_t MailId = 0;
  bool IsShare = false;
  Action OnClickBattle;
  Action OnClickCoordinate;
};

// For the form SLGResourceCollection.
struct ResourceCollectionParam {
  int64_t MailId = 0;
  Ref<const Msg::PbCollectionReportBody> body;
};

// For the form SLGSystemNotification.
struct SystemNotificationParam {
  int64_t MailId = 0;
};

// A correspondent, and the last that was written.
struct LetterParameter {
  int64_t ToUserId = 0;
  ForeignText ToUserName;
  int HeadId = 0;
  // What was last written, in the letter's own words.
  ForeignText LastContent;
};

// For the form SLGMailLetterDetail: a conversation, its letters newest first.
struct MailLetterDetailHead {
  std::vector<int64_t> MailIds;
  int64_t ToUserId = 0;
  ForeignText ToUserName;
  int HeadId = 0;
};

// For the form SLGCreateMailLetter.
struct OpenCreateLetterUIParam {
  // The recipient is then chosen in the form.
  bool IsOpenContactBtn = false;
  LetterParameter m_LtterParameter;
  std::vector<LetterParameter> RecentList;
};

}  // namespace velmora
