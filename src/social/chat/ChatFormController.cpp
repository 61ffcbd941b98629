/*
 * Runs the chat window: four channels share one list of lines, one input field and one send
 * button. SwitchChannel is the centre; it sets m_CurChannel, empties the list, loads the channel's
 * lines through AddMessages and updates the partner bar and the send button. The private channel
 * also depends on m_TargetUserId, which openings, the partner list and new messages may set. Model
 * events add lines while the form is open, and m_isViewDraged decides whether the list follows
 * them. Sending turns shared positions back into links, checks the line as its readers would see
 * it and hands it to the Chat model.
 */
#include "social/chat/ChatFormController.h"

#include <cmath>

#include "base/Containers.h"
#include "base/DateTime.h"
#include "base/LookAlike.h"
#include "base/Parse.h"
#include "base/Strings.h"
#include "core/framework/AssetUtility.h"
#include "core/services/localization/Localize.h"
#include "core/widgets/CaptainText.h"
#include "core/widgets/CommonButton.h"
#include "core/widgets/CommonTab.h"
#include "core/widgets/CommonText.h"
#include "core/widgets/CommonTimer.h"
#include "core/world/events/SceneEvents.h"
#include "core/world/grid/WorldGrid.h"
#include "data/ErrorCode.h"
#include "data/TableConst.h"
#include "data/TableMgr.h"
#include "data/rows/DRLordhead.h"
#include "engine/assets/AssetLibrary.h"
#include "engine/text/RichText.h"
#include "engine/text/Shown.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "game/ErrorCodeManager.h"
#include "messages/Common.h"
#include "messages/Player.h"
#include "models/ModelManager.h"
#include "models/league/League.h"
#include "models/player/UserCurrency.h"
#include "models/player/UserInfo.h"
#include "panels/helpers/ChatEscape.h"
#include "panels/reddots/RedDotController.h"
#include "panels/rename/ChangeFleetNameHelper.h"
#include "social/chat/ChatDetailFormController.h"
#include "social/chat/ChatDisplays.h"
#include "ui/UIExtension.h"
#include "ui/dialogs/ConfirmFormController.h"
#include "ui/helpers/StringHelper.h"
#include "ui/helpers/TimeHelper.h"
#include "ui/ids/social/Chat.h"
#include "ui/ids/ui/DialogsShared.h"

namespace velmora {
namespace {

int WorldMessageCost() { return GetIntConst(TableConst::WorldChatDiamonds); }

// The clock that the send button's count-down follows.
double NowSeconds() { return static_cast<double>(Clock::UtcNow().Ticks()) / kTicksPerSecond; }

// An id of zero stands for a player without an alliance.
bool IsInLeague() { return ModelManager::Get<League>().LeagueId > 0; }

int64_t PlayerId() { return ModelManager::Get<UserInfo>().UserId; }

// Empty, which hides the head, for a number that has no row.
std::string HeadOf(int icon) {
  if (const auto head = TableMgr::FindDataRow<DRLordhead>(icon))
    return AssetUtility::GetSlgLordHeadAsset(head->Picture);
  Log::Warning("Chat head without a row: {0}", icon);
  return "";
}

// What a line shows to those who get it: a shared position's colour and link are markup, and an emoji is one picture.
StyledText AsShown(const std::string& text) {
  // FillLine puts talk through the same ShownLine, so the checks before sending judge a line by
  // what the list would show.
  return RichText::Parse(ShownLine(ForeignText(text, ChatContent::kMaxReceivedText)).Source());
}

// Whether a line would show nothing to those who get it: blanks of any script, characters that draw nothing, and
// emoji that no picture stands for.
bool ShowsNothing(const StyledText& shown) {
  for (size_t i = 0; i < shown.Characters.size(); ++i) {
    // A sprite number of zero or more marks an emoji, which counts as visible only if its picture
    // is found; other characters count unless they are blank. One visible character is enough, and
    // an empty line shows nothing.
    const int sprite = shown.Styles.at(shown.StyleOfCharacter.at(i)).Sprite;
    if (sprite >= 0 ? static_cast<bool>(AssetLibrary::Instance().FindSprite(Format("Emoji/{0}", sprite)))
                    : !IsBlankCharacter(shown.Characters[i])) {
      return false;
    }
  }
  return true;
}

}  // namespace

// The two shapes of a line, over one cell of the list.
struct ChatFormController::Views {
  // The bound line is a temporary that lives until the constructor below has built both displays
  // from it.
  explicit Views(ReferenceCollector& cell) : Views(LineOf(cell)) {}
  explicit Views(const ChatView::ChatLineView& line) : Talk(line.Talk.Object()), Event(line.Event.Object()) {}
  static ChatView::ChatLineView LineOf(ReferenceCollector& cell) {
    ChatView::ChatLineView line;
    line.Bind(cell);
    return line;
  }
  ChatTalkDisplay Talk;
  ChatEventDisplay Event;
};

// Constructor and destructor are defined here, after Views, because the unique_ptrs in m_Views
// need the complete type to delete it.
ChatFormController::ChatFormController() = default;
ChatFormController::~ChatFormController() = default;

ChatFormController::Parameters ChatFormController::Sample() {
  return {.m_Channel = Channel::Private, .m_UserId = 20001, .m_UserName = ForeignText("Mara <b>Quill</b>")};
}

void ChatFormController::OnInit(const UserData& userData, UIForm& form) {
  UGuiFormController::OnInit(userData, form);
  m_View.Bind(RC());
  m_SendCD = m_View.SendCD.Get<CommonTimer>();
  m_List.Bind(m_View.ChatView.Object(), {this, &Self::FillLine});
  m_Partners.Bind(m_View.UserList.Object(), {this, &Self::FillPartner});
  m_View.ChatView->OnValueChanged.Add(this, [this](Vector2) { OnScroll(); });

  // The tabs in the order of the channels' numbers, which pick them.
  const std::array<Handle<CommonTab>, kChannelCount> tabs{m_View.WorldTab, m_View.PrivateTab, m_View.LeagueButton,
                                                          m_View.SystemTab};
  for (int i = 0; i < kChannelCount; ++i) {
    const Handle<CommonTab> tab = tabs[i];
    // A missing tab is stored as well, as an empty handle, so that an index into m_Tabs remains
    // the channel's number; users of m_Tabs test the handle first.
    m_Tabs.push_back(tab);
    if (tab)
      tab->AddTabClickEvent(
          {this, [this, i](CommonTab&, const PointerEventData&) { SwitchChannel(static_cast<Channel>(i)); }});
  }

  const auto faces = m_View.FaceGridRoot.Object();
  // The place of a child is the number of its emoji: the third child inserts sprite 2. Children
  // without a button still count, so reordering the grid changes what is sent.
  for (int i = 0; i < faces->ChildCount(); ++i) {
    if (const auto button = faces->Child(i)->GetComponent<Button>()) {
      button->OnClick.Clear();
      button->OnClick.Add(this, [this, i] { InsertEmoji(i); });
    }
  }
  m_View.SendButton->OnClick.Add(this, &Self::OnSendClick);
  m_View.FaceButton->OnClick.Add(this, [this] {
    const auto face = m_View.Face.Object();
    face->SetActive(!face->ActiveSelf());
  });
  m_View.SelectPlayerButton->OnClick.Add(this, &Self::OnSelectPlayerClick);
  m_View.TipsButton->OnClick.Add(this, &Self::OnTipsClick);
  m_View.CloseButton->OnClick.Add(this, &Self::Close);
}

void ChatFormController::OnOpen(const UserData& userData) {
  UGuiFormController::OnOpen(userData);
  WhileOpen().Subscribe<Chat::EAChatContentChanged>(this, &Self::OnContentChanged);
  WhileOpen().Subscribe<Chat::EAPrivateChatUserListChanged>(this, &Self::OnPartnersChanged);
  m_View.Face.Object()->SetActive(false);
  m_View.UserListRoot.Object()->SetActive(false);
  m_View.InputField->SetTextWithoutNotify("");

  Chat& chat = ModelManager::Get<Chat>();
  Channel channel = chat.CurChannel;
  // This check runs again further down. Here it settles the remembered channel, so that a player
  // who has left the alliance and shares a position goes from League to System and then to World;
  // the later one catches a League asked for by the parameters.
  if (channel == Channel::League && !IsInLeague()) channel = Channel::System;
  if (const auto param = OpenedWith<Param>(userData)) {
    if (!param->m_Content.empty()) {
      // A shared position, for the player to send on, shown as the words its link shows.
      const std::string shown = RichText::Strip(param->m_Content);
      // Both forms are kept trimmed, so WithSharedPositions still finds the words if the player
      // changes the blanks around them.
      m_SharedPositions.push_back({std::string(Trim(shown)), std::string(Trim(param->m_Content))});
      m_View.InputField->SetText(m_View.InputField->GetText() + shown);
      // The system channel hides the input area, so the position could not be sent from there.
      if (channel == Channel::System) channel = Channel::World;
    } else {
      channel = param->m_Channel;
      // Takes over the partner only: OnClose has left m_CurChannel at kClosedChannel, so OnRefocus
      // does not switch, and the SwitchChannel below does the loading.
      OnRefocus(userData);
    }
  }
  if (channel == Channel::League && !IsInLeague()) channel = Channel::System;

  if (m_Tabs[static_cast<int>(Channel::League)])
    m_Tabs[static_cast<int>(Channel::League)]->Object().SetActive(IsInLeague());
  m_View.CoinNum->SetText(std::to_string(WorldMessageCost()));
  SwitchChannel(channel);
  for (int i = 0; i < kChannelCount; ++i) {
    RedDotController::Instance().BindUI(WhileOpen(), Chat::GetRedDotId(static_cast<Channel>(i)),
                                        m_View.redPoint.at(static_cast<size_t>(i)).Object());
  }
}

// Takes a new target while the form may already be open. With a valid partner for the private
// channel it either changes the talk in place or switches to that channel; other parameters just
// replace the stored target and leave the shown channel alone.
void ChatFormController::OnRefocus(const UserData& userData) {
  UGuiFormController::OnRefocus(userData);
  const auto param = OpenedWith<Param>(userData);
  if (!param) return;
  if (param->m_UserId <= 0 || param->m_Channel != Channel::Private) {
    m_TargetUserId = param->m_UserId;
    m_TargetUserName = param->m_UserName;
    return;
  }
  // A new partner while the private channel is shown must show their talk, not the last partner's.
  if (m_CurChannel == Channel::Private) return SelectPartner(param->m_UserId, param->m_UserName);
  // The target is stored before the switch, because SwitchChannel loads the talk of m_TargetUserId
  // and would pick the newest partner if there were none.
  m_TargetUserId = param->m_UserId;
  m_TargetUserName = param->m_UserName;
  if (m_CurChannel != kClosedChannel) SwitchChannel(Channel::Private);
}

void ChatFormController::OnClose(const UserData& userData) {
  ModelManager::Get<Chat>().ShowConversation(0);
  m_List.Clear();
  m_Partners.Clear();
  m_Lines.clear();
  m_SendCD->StopTimer();
  // Without this, reopening on the same channel would make SwitchChannel return at once and leave
  // the cleared list empty.
  m_CurChannel = kClosedChannel;
  UGuiFormController::OnClose(userData);
}

// Shows another channel; asking for the current one does nothing. The order matters: the partner
// must be settled before the conversation is announced and its lines are loaded, and the list must
// be cleared before AddMessages, which skips serials it has already passed.
void ChatFormController::SwitchChannel(Channel channel) {
  if (channel == m_CurChannel) return;
  // Set before ShowTabs turns the tab on, so that a tab event raised by that would come back for
  // the current channel and stop at the check above.
  m_CurChannel = channel;
  ShowTabs();
  m_isViewDraged = false;
  m_View.TipsButton.Object()->SetActive(false);
  m_View.CoinIcon.Object()->SetActive(channel == Channel::World);
  m_View.InputArea.Object()->SetActive(channel != Channel::System);
  m_View.UserListRoot.Object()->SetActive(false);

  Chat& chat = ModelManager::Get<Chat>();
  // With no partner chosen the newest one is taken. If there is none either, the id stays without
  // a partner and AddMessages adds nothing.
  if (channel == Channel::Private && m_TargetUserId <= 0) {
    m_TargetUserId = chat.GetNewestUserId();
    m_TargetUserName = chat.GetUserName(m_TargetUserId);
  }
  chat.ShowConversation(channel == Channel::Private ? m_TargetUserId : 0);
  ClearList();
  AddMessages();
  UpdatePartnerBar();
  UpdateSendButton();
  chat.SetChannel(channel);
  // Showing the channel counts as reading it, so its red dot number goes back to zero.
  Chat::SetRedDotNum(channel, 0);
}

void ChatFormController::ShowTabs() {
  const auto shown = static_cast<size_t>(m_CurChannel);
  if (shown < m_Tabs.size() && m_Tabs[shown]) m_Tabs[shown]->tabGroup()->TurnTabOn(m_Tabs[shown]);
  for (int i = 0; i < kChannelCount; ++i) {
    // The dot of the shown channel is switched off and the others are switched on.
    if (const auto dot = m_View.redPoint.at(static_cast<size_t>(i)).Object())
      dot->SetActive(static_cast<size_t>(i) != shown);
  }
}

void ChatFormController::ClearList() {
  m_Lines.clear();
  // Serials are compared with this mark, so it must fall back with the list; a mark kept from
  // another channel or partner could hide lines of the new one.
  m_MaxSerial = 0;
  m_List.Show(0);
  ShowEmptyTip();
}

// The system channel only speaks now and then, and the world's room may be quiet, so an empty one says so rather than
// looking broken.
void ChatFormController::ShowEmptyTip() {
  const bool hasTip = m_CurChannel == Channel::System || m_CurChannel == Channel::World;
  const auto tip = m_View.EmptyTip;
  tip->Object().SetActive(hasTip && m_Lines.empty());
  if (hasTip) tip->SetKey(m_CurChannel == Channel::World ? "SlgChatNoWorldLines" : "SlgChatNoNotices");
}

// Adds what the model holds beyond the last serial shown. With m_MaxSerial at 12 and serials 10 to
// 14 in the model, only 13 and 14 are appended. It relies on rising serials: a lower one that
// follows a higher one is skipped. It can therefore be called again at no cost, and lines already
// shown are not doubled.
void ChatFormController::AddMessages() {
  const int64_t partner = m_CurChannel == Channel::Private ? m_TargetUserId : 0;
  if (m_CurChannel == Channel::Private && partner <= 0) return;
  const ChatContents contents = ModelManager::Get<Chat>().GetNewestMessages(m_CurChannel, 0, partner);
  bool added = false;
  for (const auto& content : contents) {
    if (content->Serial <= m_MaxSerial) continue;
    m_MaxSerial = content->Serial;
    m_Lines.push_back({content});
    added = true;
  }
  // With nothing new the list is left alone, and so is the place the player has scrolled to.
  if (!added) return;
  ShowEmptyTip();
  m_List.Show(CountOf(m_Lines), /*keepPosition=*/true);
  // A player who has scrolled up to read older lines is not pulled down; the others follow the
  // newest line.
  if (!m_isViewDraged) FollowNewest();
}

// Fills one cell, which may have shown another line before. Both shapes exist in the cell and
// exactly one is switched on, so each property of that shape is written every time, even where it
// is empty or off.
void ChatFormController::FillLine(ListCell& cell, int index) {
  const ChatContent& content = *m_Lines.at(index).Content;
  Views& views = ViewsOf(cell.transform());
  const bool isTalk = content.ContentType == Msg::EChatContentType::Talk;
  views.Talk.Go->SetActive(isTalk);
  views.Event.Go->SetActive(!isTalk);
  if (!isTalk) {
    // Only the game's notices are put into words by the model, from the game's own texts with the names escaped. An
    // event line of the world is another player's text like any other, and it does not wear the notices' wheel.
    const bool isNotice = content.IsNotice;
    views.Event.SetData(DisplayParam{.Id = content.Serial});
    views.Event.SetSender(Chat::SenderOf(content));
    views.Event.UserId = content.FromUserId;
    views.Event.SetTime(content.Time);
    views.Event.SetText(isNotice ? content.NoticeText : ShownLine(content.Text));
    views.Event.SetIsNotice(isNotice);
    return;
  }
  const int64_t sender = content.FromUserId;
  // The callback keeps its own copies of id and name, since the tap comes long after this call and
  // m_Lines may have been cleared by then.
  const ForeignText senderName = content.FromUserName;
  views.Talk.SetData(DisplayParam{
      .Id = content.Serial, .Icon = HeadOf(content.Icon), .Callback = {this, [this, sender, senderName](ItemDisplay&) {
                                                                         OnHeadClick(sender, senderName);
                                                                       }}});
  views.Talk.SetSender(Chat::SenderOf(content));
  views.Talk.SetVip(content.Vip);
  views.Talk.UserId = sender;
  views.Talk.SetTime(content.Time);
  views.Talk.SetText(ShownLine(content.Text));
  views.Talk.SetLinkClickCallback({this, &Self::OnLinkClick});
  views.Talk.SetSelfBg(sender == PlayerId());
}

// Keeps one pair of displays per cell object, built the first time the list fills that cell and
// reused afterwards, so scrolling does not bind the collector again. The cell must carry a
// ReferenceCollector, which is used without a check.
ChatFormController::Views& ChatFormController::ViewsOf(const Handle<SceneObject>& cell) {
  auto& views = m_Views[cell.Get()];
  if (!views) views = std::make_unique<Views>(*cell->GetComponent<ReferenceCollector>());
  return *views;
}

void ChatFormController::FollowNewest() {
  // An empty list would ask for index -1.
  if (!m_Lines.empty()) m_List.MoveToIndex(CountOf(m_Lines) - 1);
}

void ChatFormController::OnScroll() {
  const auto content = m_View.ChatView->Content;
  const float viewHeight = m_View.ChatView->Object().GetComponent<RectTransform>()->LocalRect().height;
  const float contentHeight = content->LocalRect().height;
  if (contentHeight <= viewHeight) {
    m_isViewDraged = false;
  } else {
    const float scrolled = content->AnchoredPosition().y;
    // What remains below the view decides: content 1000 high in a view of 400, scrolled by 550,
    // leaves 50. Only a rest greater than MinViewDragedDistance counts as scrolled away, so a
    // small shift near the end still follows new lines.
    m_isViewDraged = contentHeight - viewHeight - scrolled > MinViewDragedDistance;
  }
  m_View.TipsButton.Object()->SetActive(m_isViewDraged);
}

void ChatFormController::OnTipsClick() {
  m_isViewDraged = false;
  m_View.TipsButton.Object()->SetActive(false);
  FollowNewest();
  // Stops a swipe that is still running, which would carry the list away from the newest line
  // again.
  m_View.ChatView->StopMovement();
}

// Runs the checks in turn and stops at the first that fails, with a message or another form in
// most cases. The input keeps its text unless the line is sent or no private partner is chosen.
// The length is judged after the shared positions have become links again, on the characters those
// links show.
void ChatFormController::OnSendClick() {
  const UserInfo& user = ModelManager::Get<UserInfo>();
  // While RenameTimes is zero the tap leads to the name change and nothing is sent.
  if (user.RenameTimes <= 0) return ChangeFleetNameHelper::OpenChangeName(false);
  // Only compares the player's diamonds with the price; nothing is deducted on this side.
  if (m_CurChannel == Channel::World &&
      ModelManager::Get<UserCurrency>().GetCurrenciesValue(Msg::EMoneyType::MtDiamond) < WorldMessageCost()) {
    return ErrorCodeManager::ShowMessage(ErrorCode::ErrNotEnoughMoney);
  }
  const std::string text = WithSharedPositions(m_View.InputField->GetText());
  if (text.empty()) return ErrorCodeManager::ShowLocalizedMessage("MailPtoP23");
  // The end itself is still within the ban: talk is possible from the tick after it.
  if (user.ForbiddenTalkEndTicks >= TimeHelper::ClientTicks()) {
    return ErrorCodeManager::ShowMessage(Localize("message1127") +
                                         Format("{0:yyyy-MM-dd HH:mm:ss}", DateTime(user.ForbiddenTalkEndTicks)));
  }
  if (m_CurChannel == Channel::Private && m_TargetUserId <= 0) {
    m_View.InputField->SetText("");
    return ErrorCodeManager::ShowLocalizedMessage("SlgChat14");
  }
  const StyledText shown = AsShown(text);
  // Stops without a message and leaves the input as it is.
  if (ShowsNothing(shown)) return;
  // The limit counts the characters the line shows, not the markup of a shared position.
  if (std::ssize(shown.Characters) > kMaxTextLength) return ErrorCodeManager::ShowLocalizedMessage("SlgChat09");

  ModelManager::Get<Chat>().SendMessage(m_CurChannel, Msg::EChatContentType::Talk, text, m_TargetUserId,
                                        m_TargetUserName);
  m_View.InputField->SetText("");
  // Forgotten with the line they belonged to, so that the same words typed in a later line do not
  // turn into a link.
  m_SharedPositions.clear();
  if (m_CurChannel == Channel::League) {
    // Only the alliance channel has a wait between lines, and it starts here.
    m_LastSendTime = NowSeconds();
    UpdateSendButton();
  }
}

// Each shared position's words, where the line still holds them, become its link again; words that the player has
// changed stay his own.
std::string ChatFormController::WithSharedPositions(std::string text) const {
  for (const SharedPosition& position : m_SharedPositions) {
    // An empty string is found at the start of any text, so its markup would be put in front of
    // the line.
    if (position.Shown.empty()) continue;
    if (const size_t at = text.find(position.Shown); at != std::string::npos)
      text.replace(at, position.Shown.size(), position.Markup);
  }
  return text;
}

// Sets button and label for the current channel. The rest of the wait is worked out from the time
// of the last send, not from the timer, so it goes on while another channel is shown: with a wait
// of 10 seconds, returning 4 seconds after a send starts the count at 6.
void ChatFormController::UpdateSendButton() {
  if (m_CurChannel != Channel::League) {
    // A count-down left running from the alliance channel would write its seconds over the label
    // of this one.
    m_SendCD->StopTimer();
    m_SendCD->ShowStaticText(true, Localize("SlgChat10"));
    m_View.SendButton->SetEnable(true);
    return;
  }
  const double left = ChannelSendCD - (NowSeconds() - m_LastSendTime);
  if (left <= 0) {
    m_View.SendButton->SetEnable(true);
    return;
  }
  m_View.SendButton->SetEnable(false);
  m_SendCD->OnFinish = Action(this, [this] {
    // The button belongs to whichever channel is shown, so a finish that arrives after a switch
    // must not touch it.
    if (m_CurChannel != Channel::League) return;
    m_View.SendButton->SetEnable(true);
    m_SendCD->ShowStaticText(true, Localize("SlgChat10"));
  });
  // Counted over the whole wait, so that its ticks fall where the seconds left turn.
  m_SendCD->StartTimer(left, ChannelSendCD, 1, {this, &Self::ShowCountdown});
  // Shows the seconds at once instead of leaving the old label until the first tick.
  ShowCountdown();
}

void ChatFormController::ShowCountdown() {
  const double left = ChannelSendCD - (NowSeconds() - m_LastSendTime);
  // Rounded up, so 3.2 seconds left reads 4, and 0 appears only when the wait is over; the lower
  // bound keeps a late tick from showing a negative number.
  m_SendCD->ShowStaticText(true, Localize("SlgChat13", static_cast<int>(std::ceil(std::max(left, 0.0)))));
}

void ChatFormController::UpdatePartnerBar() {
  const bool isPrivate = m_CurChannel == Channel::Private;
  // The bar gives way to the partner list while that is open, so whoever opens or closes the list
  // must call this afterwards.
  m_View.SelectPlayerRoot.Object()->SetActive(isPrivate && !m_View.UserListRoot.Object()->ActiveSelf());
  if (m_TargetUserId <= 0) return m_View.UserName->SetWithoutName(Localize("SlgChat08"));
  // A captain opened from his profile has said nothing yet: he is named as he was opened, beside those the directory
  // knows.
  const Captains& captains = Captains::Instance();
  m_View.UserName->SetName(captains.NameOf(m_TargetUserId) ? Chat::Partner(m_TargetUserId)
                                                           : captains.Passing(m_TargetUserId, m_TargetUserName));
}

void ChatFormController::OnSelectPlayerClick() {
  const auto list = m_View.UserListRoot.Object();
  list->SetActive(!list->ActiveSelf());
  // Called after the toggle because it fills the rows only when the list is visible; it also
  // brings the partner bar in line with the list.
  OnPartnersChanged();
}

void ChatFormController::FillPartner(ListCell& cell, int index) {
  const int64_t id = m_PartnerRows.at(index);
  // This display lives only for this call. The listener below holds the form and the partner's id
  // instead, and not the index, which may mean someone else once the rows are reloaded.
  PrivateChatUserDisplay row(cell.transform());
  // The tick is the template's; it shows on the partner being talked to.
  row.SetData(DisplayParam{.Id = id});
  row.SetPartner(Chat::Partner(id));
  row.SetIconEnable(id == m_TargetUserId);
  cell.WhileShown().Listen(row.Button()->OnClick, this,
                           [this, id] { SelectPartner(id, ModelManager::Get<Chat>().GetUserName(id)); });
}

void ChatFormController::SelectPartner(int64_t userId, const ForeignText& name) {
  m_View.UserListRoot.Object()->SetActive(false);
  m_isViewDraged = false;
  // Choosing the current partner only closes the list and keeps the lines. For another one the
  // target changes first, because AddMessages reads it, and the list is emptied so that two talks
  // do not mix.
  if (userId != m_TargetUserId) {
    m_TargetUserId = userId;
    m_TargetUserName = name;
    ModelManager::Get<Chat>().ShowConversation(userId);
    ClearList();
    AddMessages();
  }
  UpdatePartnerBar();
}

// Reloads the visible partner list and settles the target. In the private channel a chosen partner
// is kept, and only a missing one is replaced by the newest, with their lines. In the other
// channels the target follows the newest partner, so a later switch to private opens on that talk.
void ChatFormController::OnPartnersChanged() {
  Chat& chat = ModelManager::Get<Chat>();
  if (m_View.UserListRoot.Object()->ActiveSelf()) {
    m_PartnerRows.clear();
    m_PartnerRows = chat.GetUserIds();
    m_Partners.Show(CountOf(m_PartnerRows));
  }
  if (m_CurChannel == Channel::Private && m_TargetUserId <= 0) {
    m_TargetUserId = chat.GetNewestUserId();
    m_TargetUserName = chat.GetUserName(m_TargetUserId);
    ClearList();
    AddMessages();
  } else if (m_CurChannel != Channel::Private) {
    m_TargetUserId = chat.GetNewestUserId();
    m_TargetUserName = chat.GetUserName(m_TargetUserId);
  }
  UpdatePartnerBar();
}

// Handles new lines of the shown channel only. In the private channel a line from another talk
// than the current one is not added; with no partner chosen yet, the one named by the change
// becomes the partner, so that AddMessages has a talk to load.
void ChatFormController::OnContentChanged(const Chat::EAChatContentChanged& change) {
  if (change.m_Channel != m_CurChannel) return;
  Chat::SetRedDotNum(m_CurChannel, 0);
  if (m_CurChannel == Channel::Private && m_TargetUserId > 0 && change.m_UserId != m_TargetUserId) return;
  if (m_CurChannel == Channel::Private && m_TargetUserId <= 0) {
    m_TargetUserId = change.m_UserId;
    m_TargetUserName = ModelManager::Get<Chat>().GetUserName(m_TargetUserId);
    UpdatePartnerBar();
  }
  AddMessages();
}

void ChatFormController::OnHeadClick(int64_t userId, const ForeignText& name) {
  // The player's own head leads nowhere, and neither does one in the system channel.
  if (userId == PlayerId() || m_CurChannel == Channel::System) return;
  UIExtension::OpenUIForm(UIFormId::ChatDetail, ChatDetailFormController::Param{userId, name});
}

// Expects two whole numbers split by a comma: an id of 120,45 asks about cell 120, 45, while 120
// alone or 120,x is ignored without a message.
void ChatFormController::OnLinkClick(const std::string& id) {
  const auto parts = Split(id, ',');
  if (parts.size() != 2) return;
  const auto x = TryParse<int>(parts[0]);
  const auto y = TryParse<int>(parts[1]);
  if (!x || !y) return;
  const Vector2Int cell{*x, *y};
  // A link is written by another player's client, and a cell off the chart is nowhere to sail to.
  if (!WorldGrid::CheckGridPos(cell)) return Log::Warning("Chat link to a cell off the chart: {0}", id);
  const std::string position = StringHelper::FormatLongitudeLatitude(cell);
  UIExtension::OpenUIForm(UIFormId::Confirm,
                          ConfirmParameters("", Localize("SlgChat07", position), "", "", Action(), Action(this, [cell] {
                                              // Runs only when the player confirms; the cell is
                                              // captured by value, as this method has long
                                              // returned by then.
                                              UIExtension::CloseUIForm(UIFormId::Chat);
                                              EAEnterWorldWithPos::Fire(cell);
                                            })));
}

void ChatFormController::InsertEmoji(int index) {
  m_View.Face.Object()->SetActive(false);
  // Adds the tag at the end of the text, wherever the cursor stands: emoji 5 becomes <sprite=5>.
  // The line limit counts it as the picture it shows, not by the letters of the tag.
  m_View.InputField->SetText(m_View.InputField->GetText() + Format("<sprite={0}>", index));
}

}  // namespace velmora
