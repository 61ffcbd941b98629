#pragma once

#include <string>
#include <vector>

#include "base/ForeignText.h"
#include "base/Scope.h"
#include "base/Trackable.h"
#include "views/social/MailLetterItem.h"

namespace velmora {

class SceneObject;

// A conversation as one row: the date, whether the player wrote last or it is read, a selection mark and the count
// of unread letters. A tap opens the conversation.
class MailLetterItem : public Trackable {
 public:
  explicit MailLetterItem(const Handle<SceneObject>& go);

  // `ids` are the conversation's letters; the row describes the last of them.
  void RefreshUI(const std::vector<int64_t>& ids, int unreadCount);
  void ClickSelecteBtn();
  void OnSelected(bool selected);
  void SetIcon(bool isSendOut, bool isRead);
  void SetRedPoint(bool shown);
  void SetBgIcon(bool isNoRead);
  void SetSendMailIcon(int64_t userId);
  void OnOpenMailLetterDetailUI();
  void CloseUI();

  bool isSelected = false;
  ForeignText talkToName;
  int64_t talkToId = 0;

 private:
  Handle<SceneObject> Go;
  std::vector<int64_t> m_HeadIdList;
  MailLetterItemView m_View;  // the elements of its template, bound once
};

}  // namespace velmora
