#pragma once

#include <memory>
#include <vector>

#include "messages/Mail.h"
#include "models/mail/MailList.h"
#include "models/mail/MailScreenParams.h"
#include "social/mail/MailLetterDetailItem.h"
#include "ui/UIFormController.h"
#include "ui/widgets/ShortList.h"
#include "views/social/SLGMailLetterDetail.h"

namespace velmora {

class RectTransform;

// The letters exchanged with one correspondent, oldest at the top, and a reply. While the player reads further up, a
// new letter shows a button that leads down to it instead of moving the list.
class SLGMailLetterDetailFormController : public UGuiFormController {
 public:
  using Parameters = MailLetterDetailHead;
  static Parameters Sample();

  SLGMailLetterDetailFormController();
  ~SLGMailLetterDetailFormController() override;

  void OnInit(const UserData& userData, UIForm& form) override;
  void OnOpen(const UserData& userData) override;
  void OnClose(const UserData& userData) override;
  void OnEscape() override { CloseUI(); }

  // Beyond this, the player has scrolled away from the newest letter.
  static constexpr float m_DeltY = 300;

 private:
  using Self = SLGMailLetterDetailFormController;

  struct Letter {
    int64_t MailId = 0;
    Ref<const Msg::PbMailLetterBody> Body;
  };
  // A letter on show, and how far below the top of the list its view stands.
  struct View {
    int64_t MailId = 0;
    Ref<const Msg::PbMailLetterBody> Body;
    float Offset = 0;
  };

  void CloseUI() { Close(); }
  void OnRefresh();
  void RequestBodyFromServer(int64_t mailId);
  void SortByTicks();
  void OnShowMailBody();
  void AddItem(const Letter& letter);
  void FillItem(MailLetterDetailItem& item, int index);
  void AddGrid(float height);
  void ClearItem();
  void MoveRootTo(float y);
  float RootY();
  bool IsOfContact(const Msg::PbMailLetterBody& body) const;
  bool IsBetweenUs(int64_t senderId, int64_t receiverId) const;
  void DeleteMailLetterByLimitCount();
  void SendMailLetter();
  void OnReadNewMailLetter();
  void OnOpenExplain();
  void OnChangePos();

  void OnEventAddMail(const MailList::EAAddMail& event);
  void OnEventGetMailBody(const MailList::EAGetBody& event);
  void OnEventDelete(const MailList::EADeleteMail& event);

  std::vector<int64_t> m_HeadIdList;
  std::vector<int64_t> m_NoBodyHeadIdList;
  std::vector<Letter> m_MailLetterBodyList;
  std::vector<View> m_LetterDetailItemList;
  ShortList<MailLetterDetailItem> m_Items;
  Handle<RectTransform> m_Root;
  float m_CurGridHeight = 0;
  float m_ScrollViewHeigt = 0;
  bool m_HaveBody = true;
  int64_t m_UserId = 0;
  ForeignText m_UserName;
  int m_IconId = 0;
  float m_RootY = 0;
  float m_NewPos = 0;
  bool m_IsNewMail = false;
  SLGMailLetterDetailView m_View;  // the elements of its template, bound once
};

}  // namespace velmora
