#pragma once

#include <map>
#include <memory>
#include <vector>

#include "base/OrderedMap.h"
#include "models/mail/MailList.h"
#include "models/mail/MailScreenParams.h"
#include "ui/UIFormController.h"
#include "ui/widgets/LoopList.h"
#include "ui/widgets/TapBtn.h"
#include "views/social/Mail.h"

namespace velmora {

class MailUtils;

// The mailbox: battle, collection, alliance and system reports, and letters grouped by correspondent.
class MailFormController : public UGuiFormController {
 public:
  using Kind = Msg::EMailType;
  // The kind whose list has come in.
  using RefocusesWith = Kind;
  using BattleReportParam = velmora::BattleReportParam;

  void OnInit(const UserData& userData, UIForm& form) override;
  void OnOpen(const UserData& userData) override;
  void OnRefocus(const UserData& userData) override;
  void OnClose(const UserData& userData) override;
  void OnEscape() override { Close(); }

  // Asks the server to mark the head read, if it is unread.
  static void SetMailRead(const Msg::PbMailHead& head);
  // Newest first.
  static std::vector<Ref<Msg::Packet>> GetSortedHeads(const MailList::Heads& heads);

  // One line of the list. Report rows are keyed by mail id, letter rows by the correspondent's id.
  struct ReportRow {
    int64_t Key = 0;
    Ref<Msg::Packet> Head;
    // The kind that the row is read and deleted as.
    Kind MailType{};
    // The kind of the head itself; the alliance tab mixes notices with its one transport row.
    Kind HeadType{};
    Msg::EReportType ReportType = Msg::EReportType::Num;
    bool IsSelfSelected = false;
    bool ShowsRead = false;
    // Letters.
    std::vector<int64_t> LetterIds;
    int Unread = 0;
  };

 private:
  using Self = MailFormController;

  void OnClickTapBtn(Kind kind);
  void LeaveEmptyBattles();
  void OnClickTapBtnHandle(Kind kind);
  void SetTapBtnState(Kind kind);
  void Render(Kind kind);
  void ShowRows();
  void ClearReportItems();

  void GetBattleReport();
  void GetCollectionReport();
  void GetLeagueReport();
  void GetSystemNotification();
  void GetPersonalReport();
  void AddReportRow(const Ref<Msg::Packet>& head, Kind mailType, Kind headType);
  void GenLetterListData();
  void RefeshLetterShow();

  void OnClickAllSelectBtn();
  void OnClickCancelBtn();
  void SetAllItem(bool value, bool byAllClick);
  void SetAllSelectedBtn();
  bool IsHaveSelectedItem() const;
  void OnClickRead();
  void ReadLetters();
  void ReadMail();
  void ReadMusterMails(Msg::EReportType type);
  void OnClickDelete();
  void DeleteLetters();
  void DeleteMails();
  void CreateLetter();

  void OnNextNCGetMail();
  void OnEventRemoveMail(const MailList::EADeleteMail& event);
  void OnEventRefreshLetter(const MailList::EAGetBody& event);
  void OnEventRefreshAddLetter(const MailList::EAAddMail& event);

  void FillRow(ListCell& cell, int index);
  // The two shapes of a row, over one cell of the list.
  using ReportCells = MailView::MailItemView::ReportItemView;
  using PersonalCells = MailView::MailItemView::PersonalItemView;
  void FillReport(const ReportCells& rc, ReportRow& row);
  void FillBattle(const ReportCells& rc, const ReportRow& row, const Msg::PbReportHead& head);
  void FillCollection(const ReportCells& rc, const Msg::PbReportHead& head);
  void FillNotification(const ReportCells& rc, const ReportRow& row, const Msg::PbReportHead& head);
  void FillPersonal(const PersonalCells& rc, const ReportRow& row);
  void OnClickRow(int64_t key);

  std::vector<std::pair<Kind, Handle<SceneObject>>> m_ToggleBtns;
  std::map<Kind, std::unique_ptr<TapBtn>> m_TapBtns;
  LoopList<> m_List;
  bool m_IsAllSelected = false;
  bool m_IsSelectMode = false;
  Kind m_EMailType = Kind::BattleReport;
  // Until the player picks a tab, battles that turn out empty give way to a tab whose badge is lit.
  bool m_LeavesEmptyBattles = false;
  std::vector<ReportRow> m_Rows;

  // The letter index: each correspondent's letters, newest first, in the order of their newest.
  OrderedMap<int64_t, std::vector<int64_t>> m_User2LetterIdsDic;
  std::map<int64_t, int> m_User2UnReadNumDic;
  std::vector<LetterParameter> m_RecentContactsList;
  MailView m_View;  // the elements of its template, bound once
};

}  // namespace velmora
