/*
 * Shows the player's mail as one list of rows under five tabs, with reading and deleting of
 * several at once. The mail model holds the heads; for the tab in m_EMailType they are turned into
 * m_Rows, and the list draws its cells from those rows. A kind whose list has not come is
 * requested, and OnRefocus draws it once the model has stored it. Letters take a further step:
 * they are grouped by correspondent first, so a letter row's key is a user id where a report row's
 * key is a mail id.
 */
#include "social/mail/MailFormController.h"

#include <algorithm>
#include <array>
#include <optional>

#include "base/Containers.h"
#include "base/LookAlike.h"
#include "base/Parse.h"
#include "core/framework/AssetUtility.h"
#include "core/services/objects/SpriteUtility.h"
#include "core/widgets/CaptainText.h"
#include "core/widgets/CommonButton.h"
#include "data/TableConst.h"
#include "data/TableMgr.h"
#include "data/rows/DRLordhead.h"
#include "data/rows/DRSystemnotificationtype.h"
#include "engine/text/Shown.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ErrorCodeManager.h"
#include "game/HotfixMain.h"
#include "game/network/HotFixNetworkHelper.h"
#include "messages/Player.h"
#include "models/ModelManager.h"
#include "models/mail/MailList.h"
#include "models/player/RedDotModel.h"
#include "models/player/UserInfo.h"
#include "panels/helpers/ChatEscape.h"
#include "panels/reddots/RedDotController.h"
#include "social/mail/MailUtils.h"
#include "ui/UIExtension.h"
#include "ui/ids/social/Mail.h"

namespace velmora {
namespace {

using Kind = Msg::EMailType;
using Msg::EReportType;

constexpr int kMaxRecentContacts = 20;
constexpr std::string_view kRowDate = "MM-dd";

struct TabInfo {
  Kind MailType;
  Msg::ERedDotId BadgeId;
};

// The index ties this table to TabsOf, so both must keep one order; BadgedTab also searches in it.
// KillMonsterReport and TransportReport have no entry, since TabOf puts them under another kind's
// tab.
constexpr TabInfo kTabs[] = {
    {Kind::BattleReport, Msg::ERedDotId::MailBattleBtn},
    {Kind::CollectionReport, Msg::ERedDotId::MailCollectionReport},
    {Kind::League, Msg::ERedDotId::MailLeagueNotification},
    {Kind::SystemNotification, Msg::ERedDotId::MailSystemNotification},
    {Kind::MailLetter, Msg::ERedDotId::MailMailLetter},
};

struct TabElements {
  Handle<SceneObject> Button;
  Handle<SceneObject> Badge;
};

// The tabs' buttons and badges, in the order of kTabs.
std::array<TabElements, std::size(kTabs)> TabsOf(const MailView& view) {
  // The array takes its size from kTabs. A tab added there without a pair here would still compile
  // and get empty handles.
  return {{{view.BattleBtn.Object(), view.BattleBtn.Keys.BattleRedPoint.Object()},
           {view.CollectionBtn.Object(), view.CollectionBtn.Keys.CollectionRedPoint.Object()},
           {view.LeagueBtn.Object(), view.LeagueBtn.Keys.LeagueRedPoint.Object()},
           {view.SystemBtn.Object(), view.SystemBtn.Keys.SystemRedPoint.Object()},
           {view.PersonalBtn.Object(), view.PersonalBtn.Keys.PersonalRedPoint.Object()}}};
}

MailList& Mails() { return ModelManager::Get<MailList>(); }

// The first tab after the battles whose badge is lit.
std::optional<Kind> BadgedTab() {
  for (const TabInfo& tab : kTabs) {
    // The form already stands on the battles when this is asked, so their badge leads nowhere new.
    // With League and MailLetter both lit the answer is League, which comes earlier in kTabs.
    if (tab.MailType == Kind::BattleReport) continue;
    if (ModelManager::Get<RedDotModel>().GetRedDotNum(tab.BadgeId) > 0) return tab.MailType;
  }
  return std::nullopt;
}

bool IsMuster(EReportType type) { return type == EReportType::BeScouted || type == EReportType::ManorChange; }
bool IsKillMonster(EReportType type) {
  return type == EReportType::KillMonsterSucceed || type == EReportType::KillMonsterFailed;
}
bool IsTransport(EReportType type) {
  return type == EReportType::TransportSend || type == EReportType::TransportReceive;
}

// The tab that shows a kind's mail.
Kind TabOf(Kind kind) {
  switch (kind) {
    case Kind::KillMonsterReport: return Kind::BattleReport;
    case Kind::TransportReport: return Kind::League;
    default: return kind;
  }
}

// A kind without stored heads gives an empty vector, so callers loop without a check. That looks
// the same as a list that came empty; where the difference matters, GetIsInit is asked.
std::vector<Ref<Msg::Packet>> SortedHeads(Kind kind) {
  const auto heads = Mails().GetMailHeads(kind);
  return heads ? MailUtils::GetSortedHeads(*heads) : std::vector<Ref<Msg::Packet>>();
}

// The other party of a letter, and the picture that it sent or was sent.
struct Correspondent {
  int64_t Id = 0;
  ForeignText Name;
  int HeadId = 0;
};

// The head must have its MailHead, which is dereferenced at once; the callers test it first.
// Whichever side is not the player is the correspondent, so sent and received letters fall into
// one conversation.
Correspondent CorrespondentOf(const Msg::PbReportHead& head) {
  const Msg::PbMailHead& mail = *head.MailHead;
  const bool fromOther = mail.SenderId != ModelManager::Get<UserInfo>().UserId;
  // The picture's id stands at index 2 of the parameters in a letter from someone else and at
  // index 3 in one the player sent. If it is absent or not a number, the id is 0.
  const auto icon = ElementAt(head.Parameters, fromOther ? 2 : 3);
  const int headId = icon ? TryParse<int>(*icon).value_or(0) : 0;
  MailList::HeadWords words = MailList::WordsOf(head);
  if (fromOther) return {mail.SenderId, std::move(words.SenderName), headId};
  return {mail.ReceiverId, std::move(words.ReceiverName), headId};
}

}  // namespace

void MailFormController::SetMailRead(const Msg::PbMailHead& head) { MailUtils::SetMailRead(head); }

std::vector<Ref<Msg::Packet>> MailFormController::GetSortedHeads(const MailList::Heads& heads) {
  return MailUtils::GetSortedHeads(heads);
}

void MailFormController::OnInit(const UserData& userData, UIForm& form) {
  UGuiFormController::OnInit(userData, form);
  m_View.Bind(RC());
  const auto tabs = TabsOf(m_View);
  // Pairs each button with its kind by index. OnOpen makes its tap buttons from these pairs on
  // every opening.
  for (size_t i = 0; i < tabs.size(); ++i) m_ToggleBtns.emplace_back(kTabs[i].MailType, tabs[i].Button);
  // Once: the instance is reused, and the listener with it.
  m_View.ReturnBtn->OnClick.Add(this, &Self::Close);
  m_View.AllSelectBtn->OnClick.Add(this, &Self::OnClickAllSelectBtn);
  m_View.CancelSelectBtn->OnClick.Add(this, &Self::OnClickCancelBtn);
  m_View.ConReadBtn->OnClick.Add(this, &Self::OnClickRead);
  m_View.ConDelBtn->OnClick.Add(this, &Self::OnClickDelete);
  m_View.LetterBtn->OnClick.Add(this, &Self::CreateLetter);
  m_List.Bind(m_View.ItemList.Object(), {this, &Self::FillRow});
}

// Resets the selection, wires the tabs and shows an empty list first; the battles fill it at once
// if the model has them, or when their answer comes. What is bound through WhileOpen has to be
// bound again on each opening, unlike the listeners of OnInit.
void MailFormController::OnOpen(const UserData& userData) {
  UGuiFormController::OnOpen(userData);
  WhileOpen().Subscribe<MailList::EAStartNextNC>(this, &Self::OnNextNCGetMail);
  WhileOpen().Subscribe<MailList::EADeleteMail>(this, &Self::OnEventRemoveMail);
  WhileOpen().Subscribe<MailList::EAGetBody>(this, &Self::OnEventRefreshLetter);
  WhileOpen().Subscribe<MailList::EAAddMail>(this, &Self::OnEventRefreshAddLetter);
  m_IsSelectMode = false;
  m_IsAllSelected = false;
  m_View.LetterBtn.Object()->SetActive(true);
  m_View.CommonBtns.Object()->SetActive(false);
  m_View.AllSelectedIcon.Object()->SetActive(false);

  const auto tabs = TabsOf(m_View);
  for (size_t i = 0; i < tabs.size(); ++i)
    RedDotController::Instance().BindUI(WhileOpen(), kTabs[i].BadgeId, tabs[i].Badge);
  for (const auto& [kind, button] : m_ToggleBtns) {
    // The tap button hands its kind to OnClickTapBtn, so one handler serves all the tabs. OnClose
    // drops these objects and the next opening makes new ones.
    auto tap = std::make_unique<TapBtn>();
    tap->Init(button, {this, &Self::OnClickTapBtn}, kind);
    m_TapBtns[kind] = std::move(tap);
  }
  // Letters are requested although their tab is not shown, because the recent contacts for a new
  // letter are drawn from them as well.
  if (!Mails().GetIsInit(Kind::MailLetter)) OnClickTapBtnHandle(Kind::MailLetter);
  m_EMailType = Kind::BattleReport;
  SetTapBtnState(Kind::BattleReport);
  GenLetterListData();
  m_Rows.clear();
  ShowRows();
  // Armed on each opening and dropped by the first tab change, so a late answer cannot pull the
  // player away from a tab they chose.
  m_LeavesEmptyBattles = true;
  // The kills come first because Render draws nothing for them alone: rendering the battles merges
  // in the kills that are stored by then.
  OnClickTapBtnHandle(Kind::KillMonsterReport);
  OnClickTapBtnHandle(Kind::BattleReport);
  LeaveEmptyBattles();
}

// The letter maps may keep their contents, since GenLetterListData empties them before it fills
// them on the next opening.
void MailFormController::OnClose(const UserData& userData) {
  ClearReportItems();
  m_List.Clear();
  m_TapBtns.clear();
  m_RecentContactsList.clear();
  UGuiFormController::OnClose(userData);
}

// The model has stored the list of the kind.
void MailFormController::OnRefocus(const UserData& userData) {
  const auto kind = OpenedWith<Kind>(userData);
  if (!kind) return;
  if (*kind == Kind::MailLetter) {
    // Regrouped even while another tab is shown, because the letter rows and the recent contacts
    // are both read from this grouping later.
    GenLetterListData();
    if (m_EMailType == Kind::MailLetter) Render(Kind::MailLetter);
    return;
  }
  if (TabOf(*kind) == m_EMailType) Render(*kind);
  LeaveEmptyBattles();
}

// The mail opens on the battles. When both of their lists have come and hold nothing, a letter that a badge announces
// on another tab is what the player came for.
void MailFormController::LeaveEmptyBattles() {
  // Runs after each list that may settle the question, and does nothing until it can be settled.
  // One stored list with mail in it ends the matter; an empty one still waits for the other.
  if (!m_LeavesEmptyBattles || m_EMailType != Kind::BattleReport) return;
  for (const Kind kind : {Kind::KillMonsterReport, Kind::BattleReport}) {
    if (!Mails().GetIsInit(kind)) return;
    const auto heads = Mails().GetMailHeads(kind);
    if (heads && !heads->empty()) {
      m_LeavesEmptyBattles = false;
      return;
    }
  }
  m_LeavesEmptyBattles = false;
  if (const auto badged = BadgedTab()) OnClickTapBtn(*badged);
}

// Draws a kind from the model if its list has come, and otherwise only asks for it. In the second
// case the rows appear later, when OnRefocus is called with that kind.
void MailFormController::OnClickTapBtnHandle(Kind kind) {
  if (Mails().GetIsInit(kind)) {
    Render(kind);
  } else {
    MailList::NcGetMailList(kind);
  }
}

void MailFormController::OnClickTapBtn(Kind kind) {
  m_LeavesEmptyBattles = false;
  // Leaves select mode and empties the rows before the kind changes, so the old tab's rows and
  // marks do not stand under the new tab while its list is on the way.
  SetAllItem(false, false);
  ClearReportItems();
  m_EMailType = kind;
  // This tab needs two lists, and the transports are fetched before the notices. With neither
  // stored, only TransportReport is requested here, and OnNextNCGetMail then goes on to League.
  // With the transports stored, League is requested directly.
  if (kind == Kind::League) {
    if (Mails().GetIsInit(Kind::League)) {
      OnClickTapBtnHandle(Kind::League);
    } else if (Mails().GetIsInit(Kind::TransportReport)) {
      MailList::NcGetMailList(Kind::League);
    } else {
      OnClickTapBtnHandle(Kind::TransportReport);
    }
  } else if (kind == Kind::BattleReport) {
    OnClickTapBtnHandle(Kind::KillMonsterReport);
    OnClickTapBtnHandle(Kind::BattleReport);
  } else {
    OnClickTapBtnHandle(kind);
  }
  SetTapBtnState(kind);
  ShowRows();
}

void MailFormController::SetTapBtnState(Kind kind) {
  // A kind without a tab of its own leaves the selection as it is, where the loop would unselect
  // every tab.
  if (!m_TapBtns.contains(kind)) return;
  for (auto& [tabKind, tap] : m_TapBtns) tap->SetSelect(tabKind == kind);
}

void MailFormController::OnNextNCGetMail() {
  if (m_EMailType == Kind::League) OnClickTapBtnHandle(Kind::League);
}

// The shown tab is built afresh each time, so an answer that comes twice shows its rows once.
void MailFormController::Render(Kind kind) {
  const bool isShown = TabOf(kind) == m_EMailType;
  if (!isShown) return;
  switch (kind) {
    case Kind::BattleReport: GetBattleReport(); break;
    case Kind::CollectionReport: GetCollectionReport(); break;
    case Kind::League: GetLeagueReport(); break;
    case Kind::SystemNotification: GetSystemNotification(); break;
    case Kind::MailLetter: GetPersonalReport(); break;
    // KillMonsterReport and TransportReport end here although their tab is shown: their heads
    // become rows only within GetBattleReport and GetLeagueReport.
    default: return;
  }
  ShowRows();
}

// Has to follow every change to m_Rows or to the marks in them, because the list knows only the
// count and asks FillRow for the contents.
void MailFormController::ShowRows() {
  m_List.Show(static_cast<int>(m_Rows.size()), true);
  m_View.NoHaveMail.Object()->SetActive(m_Rows.empty());
  m_View.HaveMailBg.Object()->SetActive(!m_Rows.empty());
}

void MailFormController::ClearReportItems() {
  m_Rows.clear();
  ShowRows();
}

// The two kinds can differ: mailType is the tab's kind, under which most requests are sent, while
// headType is the kind of the mail itself. The transport row in the alliance tab has League for
// the first and TransportReport for the second, which OnClickRow tests.
void MailFormController::AddReportRow(const Ref<Msg::Packet>& head, Kind mailType, Kind headType) {
  const auto report = head.As<Msg::PbReportHead>();
  const auto mail = MailList::ToMailHead(head);
  if (!report || !mail) return;
  m_Rows.push_back({.Key = mail->Id,
                    .Head = head,
                    .MailType = mailType,
                    .HeadType = headType,
                    .ReportType = report->ReportType,
                    .ShowsRead = mail->Read == Msg::EMailRead::Yes});
}

// One row stands for all be-scouted reports, and one for all changes of the manors.
void MailFormController::GetBattleReport() {
  m_Rows.clear();
  std::vector<Ref<Msg::Packet>> heads;
  if (const auto kills = Mails().GetMailHeads(Kind::KillMonsterReport)) {
    for (const auto& [id, head] : *kills) heads.push_back(head);
  }
  bool hasScouted = false;
  bool hasManor = false;
  for (const auto& head : SortedHeads(Kind::BattleReport)) {
    const auto report = head.As<Msg::PbReportHead>();
    if (!report) continue;
    // The exchange returns the old flag and sets it, so the first report of the type passes with
    // false and each later one is skipped with true.
    if (report->ReportType == EReportType::BeScouted && std::exchange(hasScouted, true)) continue;
    if (report->ReportType == EReportType::ManorChange && std::exchange(hasManor, true)) continue;
    heads.push_back(head);
  }
  // The kills were put in front unsorted, so the joined list is sorted once more to mix both
  // kinds.
  MailUtils::SortHeads(heads);
  for (const auto& head : heads) AddReportRow(head, Kind::BattleReport, MailList::ToMailHead(head)->MailType);
}

void MailFormController::GetCollectionReport() {
  m_Rows.clear();
  for (const auto& head : SortedHeads(Kind::CollectionReport))
    AddReportRow(head, Kind::CollectionReport, Kind::CollectionReport);
}

// The alliance's notices, and one row for all transport reports.
void MailFormController::GetLeagueReport() {
  m_Rows.clear();
  std::vector<Ref<Msg::Packet>> heads = SortedHeads(Kind::League);
  if (const auto transports = SortedHeads(Kind::TransportReport); !transports.empty()) heads.push_back(transports[0]);
  MailUtils::SortHeads(heads);
  for (const auto& head : heads) {
    const auto mail = MailList::ToMailHead(head);
    if (!mail) continue;
    // Keys must be unique within the tab, since a tap finds its row by key and would only reach
    // the first of two.
    const bool isShown = std::ranges::any_of(m_Rows, [&](const ReportRow& row) { return row.Key == mail->Id; });
    if (!isShown) AddReportRow(head, Kind::League, mail->MailType);
  }
}

void MailFormController::GetSystemNotification() {
  m_Rows.clear();
  constexpr int kSystemClass = 4;
  for (const auto& head : SortedHeads(Kind::SystemNotification)) {
    const auto report = head.As<Msg::PbReportHead>();
    if (!report || report->Parameters.empty()) continue;
    // The first parameter is the id of the notification's type. A notice is left out if that is
    // not a number, has no table row, or belongs to another class than the one listed here.
    const auto type = TryParse<int>(report->Parameters[0]);
    const auto row = type ? TableMgr::FindDataRow<DRSystemnotificationtype>(*type) : nullptr;
    if (!row || row->MailTypeClassify != kSystemClass) continue;
    AddReportRow(head, Kind::SystemNotification, Kind::SystemNotification);
  }
}

void MailFormController::GetPersonalReport() {
  m_Rows.clear();
  for (const auto& [userId, ids] : m_User2LetterIdsDic) {
    const auto unread = m_User2UnReadNumDic.find(userId);
    m_Rows.push_back({.Key = userId,
                      .MailType = Kind::MailLetter,
                      .HeadType = Kind::MailLetter,
                      .LetterIds = ids,
                      .Unread = unread == m_User2UnReadNumDic.end() ? 0 : unread->second});
  }
}

// Rebuilds the conversations, their unread counts and the recent contacts together from the stored
// letters. The contacts follow the order of the sorted heads, and each takes its name, picture and
// first words from the first letter met with that person.
void MailFormController::GenLetterListData() {
  m_User2LetterIdsDic.clear();
  m_User2UnReadNumDic.clear();
  m_RecentContactsList.clear();
  const int limit = GetIntConst(TableConst::MailLimit);
  for (const auto& head : SortedHeads(Kind::MailLetter)) {
    const auto report = head.As<Msg::PbReportHead>();
    if (!report || !report->MailHead) continue;
    const Correspondent other = CorrespondentOf(*report);
    const bool isNew = !m_User2LetterIdsDic.contains(other.Id);
    auto& ids = m_User2LetterIdsDic[other.Id];
    if (isNew && static_cast<int>(m_RecentContactsList.size()) < kMaxRecentContacts) {
      m_RecentContactsList.push_back({other.Id, other.Name, other.HeadId, MailList::WordsOf(*report).FirstWords});
    }
    // The conversation deletes what is beyond the limit on the server.
    if (limit <= 0 || static_cast<int>(ids.size()) < limit) ids.push_back(report->MailHead->Id);
    // Counts letters beyond the limit too. With a limit of 50 and 53 unread letters from one
    // person, the row holds 50 ids and an unread count of 53.
    if (report->MailHead->Read == Msg::EMailRead::No) ++m_User2UnReadNumDic[other.Id];
  }
}

void MailFormController::RefeshLetterShow() {
  GenLetterListData();
  if (m_EMailType == Kind::MailLetter) Render(Kind::MailLetter);
}

void MailFormController::OnClickAllSelectBtn() {
  if (m_Rows.empty()) return ErrorCodeManager::ShowLocalizedMessage("MailIntegrationText14");
  // The first tap marks all rows and opens select mode. A second tap unmarks them but stays in
  // that mode, because byAllClick is still true; only the false passed by cancelling or by a tab
  // change leaves it.
  SetAllItem(!m_IsAllSelected, true);
}

void MailFormController::OnClickCancelBtn() { SetAllItem(false, false); }

void MailFormController::SetAllItem(bool value, bool byAllClick) {
  for (ReportRow& row : m_Rows) row.IsSelfSelected = value;
  m_IsAllSelected = value;
  m_IsSelectMode = byAllClick;
  m_View.AllSelectedIcon.Object()->SetActive(value);
  m_View.CommonBtns.Object()->SetActive(byAllClick);
  m_View.LetterBtn.Object()->SetActive(!byAllClick);
  ShowRows();
}

void MailFormController::SetAllSelectedBtn() {
  // The test for emptiness is needed because all_of is true for no rows, which would light the
  // icon over an empty list.
  m_IsAllSelected = !m_Rows.empty() && std::ranges::all_of(m_Rows, &ReportRow::IsSelfSelected);
  m_View.AllSelectedIcon.Object()->SetActive(m_IsAllSelected);
}

bool MailFormController::IsHaveSelectedItem() const { return std::ranges::any_of(m_Rows, &ReportRow::IsSelfSelected); }

void MailFormController::OnClickRead() {
  if (!IsHaveSelectedItem()) return ErrorCodeManager::ShowLocalizedMessage("MailIntegrationText7");
  if (m_EMailType == Kind::MailLetter) {
    ReadLetters();
  } else {
    ReadMail();
  }
  ShowRows();
}

// Sends one request for all marked conversations, holding only the ids still unread in the model.
// The counts are cleared at once, both in the row and in the map from which GetPersonalReport
// would build it again.
void MailFormController::ReadLetters() {
  Msg::NcChangeMailRead request({.MailType = Kind::MailLetter});
  for (ReportRow& row : m_Rows) {
    if (!row.IsSelfSelected) continue;
    for (const int64_t id : row.LetterIds) {
      const auto head = MailList::ToMailHead(Mails().GetMailHead(Kind::MailLetter, id));
      if (head && head->Read == Msg::EMailRead::No) request.MailIdList.push_back(id);
    }
    row.Unread = 0;
    m_User2UnReadNumDic.erase(row.Key);
  }
  if (!request.MailIdList.empty()) MailList::NcChangeMailRead(request.MailType, std::move(request.MailIdList));
}

// Marks every unread report of one type, since the tab shows a single row for them and that row's
// key names just one.
void MailFormController::ReadMusterMails(EReportType type) {
  Msg::NcChangeMailRead request({.MailType = Kind::BattleReport});
  for (const auto& head : SortedHeads(Kind::BattleReport)) {
    const auto report = head.As<Msg::PbReportHead>();
    if (report && report->ReportType == type && report->MailHead->Read == Msg::EMailRead::No)
      request.MailIdList.push_back(report->MailHead->Id);
  }
  if (!request.MailIdList.empty()) MailList::NcChangeMailRead(request.MailType, std::move(request.MailIdList));
}

// Reads the marked reports, gathering ordinary ones by kind so that each kind needs one request:
// three kills and two battles send two. Muster and transport rows stand for many mails and go
// their own way instead.
void MailFormController::ReadMail() {
  OrderedMap<Kind, std::vector<int64_t>> byKind;
  for (ReportRow& row : m_Rows) {
    if (!row.IsSelfSelected) continue;
    // A kill's head is stored under its own kind, not the tab's, so both the lookup and the
    // request need this one.
    if (IsKillMonster(row.ReportType)) row.MailType = Kind::KillMonsterReport;
    const Kind lookUp = IsTransport(row.ReportType) ? Kind::TransportReport : row.MailType;
    const auto head = MailList::ToMailHead(Mails().GetMailHead(lookUp, row.Key));
    if (!head) continue;
    if (head->Read != Msg::EMailRead::No) continue;
    if (IsMuster(row.ReportType)) {
      ReadMusterMails(row.ReportType);
    } else if (IsTransport(row.ReportType)) {
      Mails().SetAllTransMailRead();
    } else {
      byKind[row.MailType].push_back(row.Key);
    }
    row.ShowsRead = true;
  }
  for (const auto& [kind, ids] : byKind) MailList::NcChangeMailRead(kind, ids);
}

void MailFormController::OnClickDelete() {
  if (!IsHaveSelectedItem()) return ErrorCodeManager::ShowLocalizedMessage("MailIntegrationText6");
  if (m_EMailType == Kind::MailLetter) {
    DeleteLetters();
  } else {
    DeleteMails();
  }
}

// Sends a request for each letter and leaves the rows alone; OnEventRemoveMail takes the ids out
// as the deletions are reported.
void MailFormController::DeleteLetters() {
  for (const ReportRow& row : m_Rows) {
    if (!row.IsSelfSelected) continue;
    for (const int64_t id : row.LetterIds) MailList::NcRemoveMail(Kind::MailLetter, id);
    m_User2UnReadNumDic.erase(row.Key);
  }
}

// Locked mail is sent too: the server refuses it.
void MailFormController::DeleteMails() {
  for (const ReportRow& row : m_Rows) {
    if (!row.IsSelfSelected) continue;
    // The single row stands for all reports of its type, so each of them is deleted by its own id.
    if (IsMuster(row.ReportType)) {
      for (const auto& head : SortedHeads(Kind::BattleReport)) {
        const auto report = head.As<Msg::PbReportHead>();
        if (report && report->ReportType == row.ReportType) {
          MailList::NcRemoveMail(report->MailHead->MailType, report->MailHead->Id);
        }
      }
    } else {
      // The request must name the kind that holds the mail; a row's MailType may only be that of
      // the tab showing it.
      const Kind kind = IsKillMonster(row.ReportType) ? Kind::KillMonsterReport
                        : IsTransport(row.ReportType) ? Kind::TransportReport
                                                      : row.MailType;
      MailList::NcRemoveMail(kind, row.Key);
    }
  }
}

void MailFormController::OnEventRemoveMail(const MailList::EADeleteMail& event) {
  if (m_EMailType == Kind::MailLetter) {
    for (auto it = m_User2LetterIdsDic.begin(); it != m_User2LetterIdsDic.end(); ++it) {
      auto& ids = it.value();
      if (std::erase(ids, event.MailId) == 0) continue;
      // Copied before the erase, which destroys the entry that the iterator points to.
      const int64_t userId = it->first;
      if (ids.empty()) {
        m_User2LetterIdsDic.erase(userId);
        std::erase_if(m_Rows, [userId](const ReportRow& row) { return row.Key == userId; });
      } else {
        // The row holds its own copy of the ids, so it is trimmed along with the map; otherwise
        // opening or deleting it would still use the removed letter.
        for (ReportRow& row : m_Rows) {
          if (row.Key == userId) std::erase(row.LetterIds, event.MailId);
        }
      }
      // Stops here because the erase above may have invalidated the iterator, and the letter has
      // been found.
      break;
    }
  } else {
    std::erase_if(m_Rows, [&](const ReportRow& row) { return row.Key == event.MailId; });
  }
  ShowRows();
  // Removing a row can complete the selection: of three rows with two marked, losing the unmarked
  // one leaves all marked.
  SetAllSelectedBtn();
  ErrorCodeManager::ShowLocalizedMessage("MailIntegrationText9");
}

void MailFormController::OnEventRefreshAddLetter(const MailList::EAAddMail& event) {
  if (event.MailType != Kind::MailLetter) return;
  // The letters are regrouped only if the model already holds the new head, as the grouping reads
  // nothing else.
  if (Mails().GetMailHead(Kind::MailLetter, event.MailId)) RefeshLetterShow();
}

// A letter's body that comes has marked the letter read, whether or not the list holds it yet, so the rows are
// counted afresh either way.
void MailFormController::OnEventRefreshLetter(const MailList::EAGetBody&) { RefeshLetterShow(); }

void MailFormController::CreateLetter() {
  UIExtension::OpenUIForm(UIFormId::SLGCreateMailLetter,
                          OpenCreateLetterUIParam{.IsOpenContactBtn = true, .RecentList = m_RecentContactsList});
}

// -- Rows

void MailFormController::FillRow(ListCell& cell, int index) {
  // The list may ask for an index that the rows no longer have; the cell is then left alone.
  const auto row = ElementAt(m_Rows, index);
  if (!row) return;
  const bool isLetter = row->MailType == Kind::MailLetter;
  MailView::MailItemView shapes;  // the keys of its collector
  shapes.Bind(cell.RC());
  shapes.ReportItem.Object()->SetActive(!isLetter);
  shapes.PersonalItem.Object()->SetActive(isLetter);
  const int64_t key = row->Key;
  // Both shapes select and open alike.
  const auto wire = [&](const auto& rc) {
    rc.SelectedBg.Object()->SetActive(m_IsSelectMode);
    rc.SelectedIcon.Object()->SetActive(row->IsSelfSelected);
    // The listeners keep the key and not the row, because m_Rows can be rebuilt or shortened
    // before the tap. A key that is gone then matches nothing.
    cell.WhileShown().Listen(rc.SelectedBg->OnClick, this, [this, key] {
      for (ReportRow& each : m_Rows) {
        if (each.Key == key) each.IsSelfSelected = !each.IsSelfSelected;
      }
      SetAllSelectedBtn();
      ShowRows();
    });
    cell.WhileShown().Listen(rc.OpenBtn->OnClick, this, [this, key] { OnClickRow(key); });
  };
  if (isLetter) {
    wire(shapes.PersonalItem.Keys);
    FillPersonal(shapes.PersonalItem.Keys, *row);
  } else {
    wire(shapes.ReportItem.Keys);
    FillReport(shapes.ReportItem.Keys, *row);
  }
}

void MailFormController::FillPersonal(const PersonalCells& rc, const ReportRow& row) {
  // Cleared first because a cell may have shown another row, and the return below would leave that
  // row's words standing.
  rc.DateText->SetText("");
  rc.LetterContent->SetText("");
  rc.LetterTo->SetWithoutName(Markup());
  const auto first = ElementAt(row.LetterIds, 0);
  const auto head = first ? Mails().GetMailHead(Kind::MailLetter, *first).As<Msg::PbReportHead>() : nullptr;
  if (!head || !head->MailHead) return;
  const Correspondent other = CorrespondentOf(*head);
  rc.DateText->SetText(MailUtils::FormatDate(head->MailHead->Ticks, kRowDate));
  const MailList::HeadWords words = MailList::WordsOf(*head);
  rc.LetterContent->SetText(ShownLetter(words.FirstWords));
  rc.RedPoint.Object()->SetActive(row.Unread > 0);
  rc.LetterCount->SetText(std::to_string(row.Unread));
  const CaptainName name = Captains::Instance().Passing(other.Id, other.Name);
  const Handle<CaptainText> letterTo = rc.LetterTo;
  if (words.SenderTag.Empty()) {
    letterTo->SetName(name);
  } else {
    // The placeholders are numbered by argument, so the tag comes first on screen: the name Mira
    // with the tag ABC reads "[ABC] Mira".
    letterTo->SetName("[{1}] {0}"_markup, name, words.SenderTag);
  }
  if (const auto picture = TableMgr::FindDataRow<DRLordhead>(other.HeadId))
    Utility::SetSprite(rc.HeadIcon, AssetUtility::GetSlgLordHeadAsset(picture->Picture));
}

// Opens what the row stands for: a conversation, the joint transport report, or a single mail
// announced through EAOpenMail. The row is shown as read at once, without waiting for an answer.
void MailFormController::OnClickRow(int64_t key) {
  const auto row = std::ranges::find(m_Rows, key, &ReportRow::Key);
  if (row == m_Rows.end()) return;
  if (row->MailType == Kind::MailLetter) {
    const auto first = ElementAt(row->LetterIds, 0);
    const auto head = first ? Mails().GetMailHead(Kind::MailLetter, *first).As<Msg::PbReportHead>() : nullptr;
    if (!head || !head->MailHead) return;
    const Correspondent other = CorrespondentOf(*head);
    // Clears only the row's count. The map is counted afresh when a letter's body comes and
    // OnEventRefreshLetter runs.
    row->Unread = 0;
    UIExtension::OpenUIForm(UIFormId::SLGMailLetterDetail,
                            MailLetterDetailHead{row->LetterIds, other.Id, other.Name, other.HeadId});
    ShowRows();
    return;
  }
  const auto mail = MailList::ToMailHead(row->Head);
  if (!mail) return;
  // Tested by HeadType, since this row's MailType is League like that of the notices beside it.
  // The form opens without an id because the row stands for all transports.
  if (row->HeadType == Kind::TransportReport) {
    row->ShowsRead = true;
    ShowRows();
    UIExtension::OpenUIForm(UIFormId::SLGTransportReport);
    return;
  }
  // A battle row sends no read request: the report does, and a muster row's report reads all of its kind.
  if (row->MailType != Kind::BattleReport) SetMailRead(*mail);
  row->ShowsRead = true;
  ShowRows();
  MailList::EAOpenMail::Fire({.MailType = mail->MailType, .MailId = mail->Id, .IsShare = false});
}

}  // namespace velmora
