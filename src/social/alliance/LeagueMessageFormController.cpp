#include "social/alliance/LeagueMessageFormController.h"

#include <algorithm>
#include <unordered_set>

#include "base/Strings.h"
#include "core/framework/TextUtility.h"
#include "core/services/localization/Localize.h"
#include "core/widgets/CaptainText.h"
#include "core/widgets/CommonButton.h"
#include "core/world/events/WorldEvents.h"
#include "data/StringLengthUtil.h"
#include "data/TableConst.h"
#include "engine/text/Markup.h"
#include "engine/text/Shown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "game/ErrorCodeManager.h"
#include "game/HotfixMain.h"
#include "game/network/HotFixNetworkHelper.h"
#include "messages/League.h"
#include "messages/LeagueBoard.h"
#include "messages/Player.h"
#include "models/ModelManager.h"
#include "models/league/League.h"
#include "models/player/UserInfo.h"
#include "panels/league/LeagueIcon.h"
#include "panels/lords/AdmiralIcon.h"
#include "panels/reddots/RedDotController.h"
#include "ui/UIExtension.h"
#include "ui/helpers/TimeHelper.h"
#include "ui/ids/account/Profile.h"
#include "ui/ids/heroes/Admiral.h"
#include "ui/ids/social/Alliance.h"

namespace velmora {
namespace {

// Opens the form, or brings it to the front with the value when it is open.
void OpenOrRefocus(FormId form, const UserData& value) {
  if (UIExtension::GetUIFormByTableId(form)) return UIExtension::RefocusUIForm(form, value);
  UIExtension::OpenUIForm(form, value);
}

// A post is cut to a bound far beyond what the board lets anyone write, before it is kept, so that no post costs more
// to keep and lay out than a long one; it keeps its line feeds. Names are tidied for one row.
constexpr int kMaxPost = 2048;

ForeignText BoundPost(std::string_view post) { return ForeignText(post, kMaxPost, /*keepLineFeeds=*/true); }

// The board keeps the newest entries, as many as a reader scrolls through, whoever else posts on it.
constexpr size_t kMaxEntries = 500;

constexpr int kMinute = 60;

// The rows of a board are built as a reader comes near them, this many at a time; the first of them fill more than
// the well shows.
constexpr size_t kRowsAtOnce = 20;
// How near the end of the rows built, in the scroll view's normalized position, the next are built.
constexpr float kNearTheEnd = 0.15f;

}  // namespace

LeagueMessageFormController::LeagueMessage::LeagueMessage(const Msg::PbLeagueDiplomaticMessages& message)
    : DiplomaticMessageBase(message.Ticks) {
  Uid = message.Uid;
  Name = ForeignText(message.Name);
  Message = BoundPost(message.Message);
  LeagueId = message.LeagueId;
  ShortName = ForeignText(message.ShortName);
  LeagueIcon.Setup(message.LeagueIcon.OrDefault());
}

LeagueMessageFormController::UserMessage::UserMessage(const Msg::PbUserDiplomaticMessages& message)
    : DiplomaticMessageBase(message.Ticks) {
  Uid = message.Uid;
  Name = ForeignText(message.Name);
  Message = BoundPost(message.Message);
  Icon = message.Icon;
}

void LeagueMessageFormController::Sort(std::vector<Entry>& entries) {
  std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return a->Ticks < b->Ticks; });
}

void LeagueMessageFormController::Merge(std::vector<Entry>& entries, std::vector<Entry> arrived, size_t most) {
  // An entry is named by its ticks: one that comes again replaces the one held, and within one answer the last of a
  // name stands.
  std::unordered_set<int64_t> names;
  std::vector<Entry> kept;
  kept.reserve(arrived.size());
  for (auto entry = arrived.rbegin(); entry != arrived.rend(); ++entry) {
    if (names.insert((*entry)->Ticks).second) kept.push_back(std::move(*entry));
  }
  std::erase_if(entries, [&](const Entry& held) { return names.contains(held->Ticks); });
  entries.insert(entries.end(), std::make_move_iterator(kept.rbegin()), std::make_move_iterator(kept.rend()));
  Sort(entries);
  if (entries.size() > most) entries.erase(entries.begin(), entries.end() - static_cast<std::ptrdiff_t>(most));
}

std::vector<std::pair<LeagueMessageFormController::RowKind, LeagueMessageFormController::Entry>>
LeagueMessageFormController::RowsOf(const std::vector<Entry>& entries) {
  std::vector<std::pair<RowKind, Entry>> rows;
  bool afterMessage = false;
  for (const Entry& entry : entries) {
    if (!dynamic_cast<const DiplomaticMessageBase*>(entry.get())) {
      rows.emplace_back(RowKind::Deleted, entry);
      afterMessage = false;
      continue;
    }
    if (afterMessage) rows.emplace_back(RowKind::Pattern, nullptr);
    rows.emplace_back(RowKind::Message, entry);
    afterMessage = true;
  }
  return rows;
}

void LeagueMessageFormController::OnInit(const UserData& userData, UIForm& form) {
  UGuiFormController::OnInit(userData, form);
  m_View.Bind(RC());
  m_View.SendBtn->OnClick.Add(this, &LeagueMessageFormController::OnClickSendMessage);
  m_View.ReturnBtn->OnClick.Add(this, &LeagueMessageFormController::Close);
}

void LeagueMessageFormController::OnOpen(const UserData& userData) {
  UGuiFormController::OnOpen(userData);
  HotfixMain::NetHelper().AddHandler(WhileOpen(), this);
  WhileOpen().Subscribe<WorldEvents::EALeagueMemberRefresh>(this, &LeagueMessageFormController::OnMemberList);
  if (const auto scroll = m_View.Content.Object()->GetComponentInParent<ScrollView>()) {
    WhileOpen().Listen(scroll->OnValueChanged, this, &LeagueMessageFormController::OnScrolled);
  }
  const auto param = OpenedWith<Param>(userData);
  if (!param) return Close();
  ShowBoard(*param);
}

// Another alliance's board replaces the one shown, and posts go to it.
void LeagueMessageFormController::OnRefocus(const UserData& userData) {
  UGuiFormController::OnRefocus(userData);
  const auto param = OpenedWith<Param>(userData);
  if (!param || param->LeagueId == m_Param.LeagueId) return;
  ClearMessagesUI();
  m_Messages.clear();
  m_View.InputMessage->SetTextWithoutNotify("");
  ShowBoard(*param);
}

void LeagueMessageFormController::ShowBoard(const Param& param) {
  m_Param = param;
  m_Room = kRowsAtOnce;
  m_Listing.clear();
  // Whether the board is empty is known once it has answered.
  m_View.NoMessage.Object()->SetActive(false);
  m_View.LeagueNameText->SetText(Format("[{0}]{1}"_markup, m_Param.ShortName, m_Param.Name));
  League::NcReqDiplomaticMessages(m_Param.LeagueId);
  const League& league = ModelManager::Get<League>();
  if (m_Param.LeagueId == league.LeagueId && !league.KnowsMembers()) League::NcReqMemberList(league.LeagueId);
}

LeagueMessageFormController::Entry LeagueMessageFormController::Marked(Entry entry) const {
  const auto user = std::dynamic_pointer_cast<const UserMessage>(entry);
  if (!user) return entry;
  const League& league = ModelManager::Get<League>();
  auto marked = std::make_shared<UserMessage>(*user);
  marked->IsOutsider = m_Param.LeagueId == league.LeagueId && league.KnowsMembers() && !league.MemberOf(user->Uid);
  return marked;
}

void LeagueMessageFormController::OnMemberList() {
  for (Entry& entry : m_Messages) entry = Marked(entry);
  ReflashMessageList();
}

void LeagueMessageFormController::OnClose(const UserData& userData) {
  ClearMessagesUI();
  m_Messages.clear();
  UGuiFormController::OnClose(userData);
}

void LeagueMessageFormController::On(const Msg::NsDiplomaticMessages& message) {
  if (message.LeagueId != m_Param.LeagueId) return;
  std::vector<Entry> arrived;
  for (const auto& entry : message.LeagueMsgs) arrived.push_back(std::make_shared<LeagueMessage>(entry));
  for (const auto& entry : message.UserMsgs) arrived.push_back(Marked(std::make_shared<UserMessage>(entry)));
  for (const int64_t ticks : message.DelMsgs) arrived.push_back(std::make_shared<MessageBase>(ticks));
  Merge(m_Messages, std::move(arrived), kMaxEntries);
  ReflashMessageList();
}

// The notice names no board: it can only be told apart on the player's own.
void LeagueMessageFormController::On(const Msg::NsDeleteDiplomaticMessages& message) {
  if (m_Param.LeagueId != ModelManager::Get<League>().LeagueId) return;
  std::erase_if(m_Messages, [&](const Entry& entry) { return entry->Ticks == message.Ticks; });
  m_Messages.push_back(std::make_shared<MessageBase>(message.Ticks));
  Sort(m_Messages);
  ReflashMessageList();
}

void LeagueMessageFormController::OnClickSendMessage() {
  const std::string text = m_View.InputMessage->GetText();
  if (text.empty()) return ErrorCodeManager::ShowLocalizedMessage("MailPtoP23");
  const int limit = GetIntConst(TableConst::UnionBoardWords);
  if (StringLengthUtil::StringLengthIllegal(text, limit, 1)) {
    return ErrorCodeManager::ShowLocalizedMessage("AllianceInformationTipsMsg");
  }
  if (IsBlank(text)) return;
  League::NcSendDiplomaticMessages(m_Param.LeagueId, text);
  m_View.InputMessage->SetTextWithoutNotify("");
}

void LeagueMessageFormController::ClearMessagesUI() {
  // Rows still loading from the last listing are dropped with it.
  m_Rows.End();
  m_Placed.clear();
  m_NeedAddUIEntitys.clear();
  m_ReadyCount = 0;
  RedDotController::Instance().RedDotClose(Msg::ERedDotId::LeagueInfoDiplomaticMessage);
}

// The rows that still show what they showed stay; from the first that changed on, the list is built again. A new
// post, which is the newest and comes last, adds its rows alone.
void LeagueMessageFormController::ReflashMessageList() {
  RedDotController::Instance().RedDotClose(Msg::ERedDotId::LeagueInfoDiplomaticMessage);
  m_View.NoMessage.Object()->SetActive(m_Messages.empty());
  m_Listing = RowsOf(m_Messages);
  // A listing still loading starts over.
  if (!m_NeedAddUIEntitys.empty()) ClearMessagesUI();
  size_t kept = 0;
  while (kept < m_Placed.size() && kept < m_Listing.size() && m_Placed[kept].Kind == m_Listing[kept].first &&
         m_Placed[kept].Of == m_Listing[kept].second) {
    ++kept;
  }
  for (size_t row = kept; row < m_Placed.size(); ++row) m_Placed[row].View->Recycle();
  m_Placed.resize(kept);
  BuildRows();
}

void LeagueMessageFormController::BuildRows() {
  if (!m_NeedAddUIEntitys.empty()) return;
  const size_t wanted = std::min(m_Listing.size(), std::max(m_Room, m_Placed.size()));
  if (m_Placed.size() >= wanted) return;
  m_bReflashing = true;
  const auto ready = [this](auto&) {
    ++m_ReadyCount;
    AfterAddUIEntity();
  };
  for (size_t row = m_Placed.size(); row < wanted; ++row) {
    const auto& [kind, entry] = m_Listing[row];
    Ref<UIEntityBase> view;
    switch (kind) {
      case RowKind::Message:
        view = UIEntityBase::Pop<DiplomaticMessage>(m_Rows, entry,
                                                    m_Rows.Bind(Delegate<void(DiplomaticMessage&)>(this, ready)));
        break;
      case RowKind::Deleted:
        view = UIEntityBase::Pop<DiplomaticMessageDel>(m_Rows, {},
                                                       m_Rows.Bind(Delegate<void(DiplomaticMessageDel&)>(this, ready)));
        break;
      case RowKind::Pattern:
        view = UIEntityBase::Pop<DiplomaticMessagePattern>(
            m_Rows, {}, m_Rows.Bind(Delegate<void(DiplomaticMessagePattern&)>(this, ready)));
        break;
    }
    m_NeedAddUIEntitys.push_back({kind, entry, std::move(view)});
  }
  m_bReflashing = false;
  AfterAddUIEntity();
}

// The rows go up together and in order, once the last of them is ready.
void LeagueMessageFormController::AfterAddUIEntity() {
  if (m_bReflashing || m_ReadyCount < m_NeedAddUIEntitys.size()) return;
  const auto content = m_View.Content.Object();
  for (BuiltRow& row : m_NeedAddUIEntitys) {
    row.View->SetParent(content);
    m_Placed.push_back(std::move(row));
  }
  m_NeedAddUIEntitys.clear();
  m_ReadyCount = 0;
  // The listing may have grown while these loaded.
  BuildRows();
}

// Near the end of the rows built, the next ones are built.
void LeagueMessageFormController::OnScrolled(Vector2 position) {
  if (position.y > kNearTheEnd || m_Placed.size() < m_Room || m_Room >= m_Listing.size()) return;
  m_Room += kRowsAtOnce;
  BuildRows();
}

// A message row.

void DiplomaticMessage::Init() {
  UIEntityBase::Init();
  m_View.Bind(RC());
  m_View.DeleteBtn->OnClick.Add(this, [this] {
    if (m_Data) League::NcDeleteDiplomaticMessages(m_Data->Ticks);
  });
}

void DiplomaticMessage::Setup(const UserData& userData) {
  UIEntityBase::Setup(userData);
  const auto entry = SetupWith(userData, LeagueMessageFormController::Entry());
  m_Data = std::dynamic_pointer_cast<const LeagueMessageFormController::DiplomaticMessageBase>(entry);
  if (!m_Data) return;
  m_View.Message->SetText(Shown(m_Data->Message));
  // Under a minute old, a post reads as just written rather than as a count of seconds.
  const int64_t since = TimeHelper::ClientTicks() - m_Data->Ticks;
  const int seconds = since > 0 ? TimeHelper::ToSeconds(since) : 0;
  m_View.Date->SetText(seconds < kMinute ? Localize("LeagueMessageJustNow")
                                         : Localize("PassTime", Utility::Text::FormatPassTime(seconds)));
  const auto anchor = m_View.IconAnchor.Object();
  if (const auto user = std::dynamic_pointer_cast<const LeagueMessageFormController::UserMessage>(m_Data)) {
    m_View.PlayerName->SetName(Captains::Instance().Passing(user->Uid, user->Name));
    m_View.Outsider.Object()->SetActive(user->IsOutsider);
    m_PlayerIcon = UIEntityBase::Pop<AdmiralIcon>(
        user->Icon, WhileInUse().Bind(Delegate<void(AdmiralIcon&)>(this, [this, anchor](AdmiralIcon& icon) {
          icon.SetParent(anchor);
          icon.BtnClick->OnClick.Add(this, &DiplomaticMessage::OnClickAdmiralIcon);
        })));
  } else if (const auto league = std::dynamic_pointer_cast<const LeagueMessageFormController::LeagueMessage>(m_Data)) {
    m_View.Outsider.Object()->SetActive(false);
    m_View.PlayerName->SetWithoutName(Format("[{0}]{1}"_markup, Shown(league->ShortName), Shown(league->Name)));
    m_LeagueIcon = UIEntityBase::Pop<LeagueIcon>(
        league->LeagueIcon, WhileInUse().Bind(Delegate<void(LeagueIcon&)>(this, [this, anchor](LeagueIcon& flag) {
          flag.SetParent(anchor);
          flag.Button()->OnClick.Add(this, &DiplomaticMessage::OnClickLeagueIcon);
        })));
  }
  m_View.DeleteBtn.Object()->SetActive(ModelManager::Get<League>().LeagueId != 0);
}

// Its own parts first: the base hands the row back to its pool, which may let it go at once.
void DiplomaticMessage::Recycle() {
  if (const auto icon = std::exchange(m_PlayerIcon, {})) icon->Recycle();
  if (const auto flag = std::exchange(m_LeagueIcon, {})) flag->Recycle();
  m_Data.reset();
  UIEntityBase::Recycle();
}

void DiplomaticMessage::OnClickAdmiralIcon() {
  if (!m_Data) return;
  if (m_Data->Uid == ModelManager::Get<UserInfo>().UserId) return OpenOrRefocus(UIFormId::AdmiralMain, {});
  OpenOrRefocus(UIFormId::UserInfo, m_Data->Uid);
}

void DiplomaticMessage::OnClickLeagueIcon() {
  const auto league = std::dynamic_pointer_cast<const LeagueMessageFormController::LeagueMessage>(m_Data);
  if (league) OpenOrRefocus(UIFormId::LeagueObserveMain, league->LeagueId);
}

}  // namespace velmora
