// What the mail's report screens are opened with.
#pragma once

#include "base/Delegate.h"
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

}  // namespace velmora
