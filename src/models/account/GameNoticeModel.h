#pragma once

#include <set>
#include <string>
#include <vector>

#include "messages/Notice.h"
#include "models/ServerModel.h"

namespace velmora {

struct GameNoticeValue {
  std::string Id;
  std::string Title;
  std::string Content;
  int64_t BeginTime = 0;  // Unix seconds.
  int Weight = 0;
};

// The operators' notices, and which of them this player has yet to read. The read marks survive a restart.
class GameNoticeModel : public ServerModel<GameNoticeModel> {
 public:
  // The weightiest first.
  const std::vector<GameNoticeValue>& NoticeValueList() const { return m_NoticeValueList; }
  bool HasUnReadNotice() const { return !m_UnReadNoticeIdList.empty(); }
  bool IsNoticeUnRead(const std::string& id) const { return m_UnReadNoticeIdList.contains(id); }
  void SetNoticeAsRead(const std::string& id);

  using Handles = Messages<Msg::NsListGMNotice>;
  void On(const Msg::NsListGMNotice& list);

  // The form opens by itself once in a run, however many logins that has.
  bool HasPopedNoticeUi = false;

 protected:
  void OnClear() override;

 private:
  std::vector<GameNoticeValue> m_NoticeValueList;
  std::set<std::string> m_UnReadNoticeIdList;
};

}  // namespace velmora
