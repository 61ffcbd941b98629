/*
 * Rebuilds the notices from each list that the server sends, picking out the unread ones by a user
 * setting stored under the notice's id.
 */
#include "models/account/GameNoticeModel.h"

#include <algorithm>

#include "game/GameSetting.h"

namespace velmora {

void GameNoticeModel::SetNoticeAsRead(const std::string& id) {
  // The setting keeps the mark for later lists; the erase brings the current one up to date.
  GameSetting::SetUserBool(id, true);
  m_UnReadNoticeIdList.erase(id);
}

void GameNoticeModel::On(const Msg::NsListGMNotice& list) {
  OnClear();
  for (const Msg::GMNoticeInfo& notice : list.NoticeInfo) {
    if (notice.Id.empty()) {
      Log::Error("A notice has no id.");
      continue;
    }
    m_NoticeValueList.push_back({notice.Id, notice.Title, notice.Content, notice.BeginTime, notice.Weight});
    if (!GameSetting::GetUserBool(notice.Id)) m_UnReadNoticeIdList.insert(notice.Id);
  }
  // Notices of equal weight keep the server's order.
  std::ranges::stable_sort(m_NoticeValueList, std::greater(), &GameNoticeValue::Weight);
}

void GameNoticeModel::OnClear() {
  m_NoticeValueList.clear();
  m_UnReadNoticeIdList.clear();
}

}  // namespace velmora
