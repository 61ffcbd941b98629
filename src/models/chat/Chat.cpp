#include "models/chat/Chat.h"

#include <algorithm>

#include "base/Containers.h"
#include "base/LookAlike.h"
#include "base/Parse.h"
#include "base/Strings.h"
#include "core/framework/GameCore.h"
#include "core/launch/BuiltinDataComponent.h"
#include "core/services/localization/Localize.h"
#include "engine/net/HttpRequest.h"
#include "engine/scene/Routine.h"
#include "engine/scene/Time.h"
#include "game/sdk/SDKComponent.h"
#include "game/sdk/chat/MsgSdkManager.h"
#include "game/sdk/chat/OmMsgSDK.h"
#include "messages/Chat.h"
#include "messages/League.h"
#include "messages/Player.h"
#include "models/ModelManager.h"
#include "models/RequestLayer.h"
#include "models/league/League.h"
#include "models/player/RedDotModel.h"
#include "models/player/UserInfo.h"

namespace velmora {
namespace {

using Channel = Chat::Channel;

constexpr float kJoinTimeoutSeconds = 10;
// How long a line of the alliance's group waits for a member list that names its sender.
constexpr TimeSpan kUnvouchedWait = TimeSpan::FromSeconds(30);

int64_t PlayerId() { return ModelManager::Get<UserInfo>().UserId; }

int64_t LeagueId() { return ModelManager::Get<League>().LeagueId; }

bool IsChannel(Channel channel) { return channel >= Channel::World && channel <= Channel::System; }

std::string ChannelName(Channel channel) {
  constexpr const char* kNames[] = {"world", "private", "alliance", "system"};
  return IsChannel(channel) ? kNames[static_cast<int>(channel)] : std::to_string(static_cast<int>(channel));
}

std::string ChatAddress() { return GameCore::BuiltinData().GameConfig.ChatAddress(); }

// The address holds the application's key, so nothing here logs it. `then` runs whatever the answer; an address that
// could not be put together is no call.
Routine PostJoin(std::string address, Action then) {
  if (address.empty()) {
    then();
    co_return;
  }
  const auto request = HttpRequest::Post(address, std::string());
  request->SetTimeout(kJoinTimeoutSeconds);
  request->Send();
  while (!request->IsDone()) co_await NextFrame();
  then();
}

}  // namespace

void Chat::OnInit() {
  ServerModel::OnInit();
  WhileAlive().Subscribe<WorldEvents::EALeagueChange>(this, &Chat::OnLeagueChange);
  WhileAlive().Subscribe<WorldEvents::EALeagueMemberRefresh>(this, &Chat::OnMemberList);
  WhileAlive().Subscribe<WorldEvents::EALeagueMemberChangeAuthority>(this, &Chat::OnRankChange);
  WhileAlive().Subscribe<UserInfo::EAInit>(this, &Chat::MeetPlayer);
  WhileAlive().Subscribe<UserInfo::EAChangeName>(this, &Chat::MeetPlayer);
  m_Sdk = HotfixMain::SDK().Get<OmMsgSDK>();
  if (!m_Sdk) return Log::Error("get msg sdk error : null");
  m_Sdk->OnReceiveMessage = {this, &Chat::OnReceiveMessage};
  m_Sdk->OnReceiveOldMessage = {this, &Chat::OnReceiveOldMessage};
  m_Sdk->OnLogined = {this, &Chat::OnSdkLogined};
}

void Chat::OnClear() {
  ClearChat();
  Captains::Instance().ForgetAll(Captains::Player);
  CurChannel = Channel::System;
  m_IsBound = false;
}

void Chat::ClearChat() {
  m_World.Clear();
  m_Private.Clear();
  m_League.Clear();
  m_System.Clear();
  m_Joins.End();
  m_Unvouched.clear();
  m_MembersAsked.reset();
  m_WhileUnvouched.End();
}

Ptr<ContentGroup> Chat::GroupOf(Channel channel) {
  switch (channel) {
    case Channel::World: return &m_World;
    case Channel::Private: return &m_Private;
    case Channel::League: return &m_League;
    case Channel::System: return &m_System;
    default: return nullptr;
  }
}

void Chat::SetChannel(Channel channel) {
  if (std::exchange(CurChannel, channel) != channel) EAChatChannelChanged::Fire(channel);
}

Msg::ERedDotId Chat::GetRedDotId(Channel channel) {
  if (!IsChannel(channel)) return {};
  return Msg::ERedDotId{static_cast<int>(Msg::ERedDotId::ChatWorld) + static_cast<int>(channel)};
}

void Chat::SetRedDotNum(Channel channel, int num) {
  if (IsChannel(channel)) ModelManager::Get<RedDotModel>().SetRedDotNumLocal(GetRedDotId(channel), num);
}

void Chat::AddRedDotNum(Channel channel) {
  if (IsChannel(channel)) ModelManager::Get<RedDotModel>().AddRedDotNumLocal(GetRedDotId(channel), 1);
}

Ref<const ChatContent> Chat::GetNewestMessage(Channel channel) const {
  return IsChannel(channel) ? GroupOf(channel)->GetNewest() : nullptr;
}

ChatContents Chat::GetNewestMessages(Channel channel, int64_t startId, int64_t userId) const {
  if (channel == Channel::Private) return m_Private.GetNewest(startId, userId);
  return IsChannel(channel) ? GroupOf(channel)->GetMessage(startId) : ChatContents();
}

int64_t Chat::GetUserId(const Content& content) {
  return content.ChannelType == Channel::Private && content.FromUserId == PlayerId() ? content.ToUserId
                                                                                     : content.FromUserId;
}

CaptainName Chat::Partner(int64_t userId) { return Captains::Instance().Of(userId); }

CaptainName Chat::SenderOf(const Content& content) {
  const Captains& captains = Captains::Instance();
  if (content.ChannelType != Channel::World && captains.NameOf(content.FromUserId))
    return captains.Of(content.FromUserId);
  return captains.Passing(content.FromUserId, content.FromUserName);
}

void Chat::ShowConversation(int64_t userId) {
  m_Private.ShownUserId = userId;
  if (userId <= 0 || m_Private.IsPartner(userId) || !m_Sdk || !m_Sdk->IsLogined) return;
  m_Sdk->PullOldUserMessage();
}

void Chat::MeetPlayer() {
  const UserInfo& user = ModelManager::Get<UserInfo>();
  if (user.UserId > 0) Captains::Instance().Meet(Captains::Player, user.UserId, ForeignText(user.UserName));
}

int Chat::GetCurSeconds() { return static_cast<int>(Clock::UtcNow().UnixSeconds()); }

void Chat::SendMessage(Channel channel, Msg::EChatContentType contentType, const std::string& text, int64_t toId,
                       const ForeignText& toName) {
  if (!m_Sdk || !IsChannel(channel)) return;
  const UserInfo& user = ModelManager::Get<UserInfo>();
  const Msg::PbMsgBody body({.ChannelType = channel,
                             .ContentType = contentType,
                             .FromName = user.UserName,
                             .ToName = toName.Raw(),
                             .Icon = user.UserIcon,
                             .LeagueId = LeagueId(),
                             .Text = text});
  std::string bytes;
  body.WriteTo(bytes);

  const std::string sender = std::to_string(user.UserId);
  if (channel == Channel::Private) {
    m_Sdk->SendUserMessage(sender, std::to_string(toId), bytes);
  } else if (channel == Channel::League) {
    m_Sdk->SendGroupMessage(sender, bytes);
  } else {
    m_Sdk->SendRoomMessage(sender, bytes);
  }

  const int64_t lastId = channel == Channel::Private ? m_Private.GetMaxId(toId) : GroupOf(channel)->MaxId();
  Store(channel, Content(body, lastId + 1, user.UserId, toId, GetCurSeconds()), /*isNew=*/false);
  if (channel == Channel::World)
    SendRequest(Msg::NcOmMsgChannelCurrencyCost({.ChannelType = Msg::EOmMsgChannelType::World}));
}

// Screens hear of a line only once it is kept: an alliance's record that is none of the game's notices is not.
void Chat::Store(Channel channel, const Content& content, bool isNew) {
  Content stored = content;
  stored.Serial = m_LastSerial + 1;
  if (!GroupOf(channel)->AddMessage(std::move(stored), isNew)) return;
  ++m_LastSerial;
  EAChatContentChanged::Fire(channel, GetUserId(content));
}

// The service echoes what the player sends, which has been stored already.
void Chat::OnReceiveMessage(const OmDelivery& line) {
  if (line.FromId != PlayerId()) ReceiveMessage(line, /*isNew=*/true);
}

void Chat::OnReceiveOldMessage(const OmDelivery& line) { ReceiveMessage(line, /*isNew=*/false); }

// Everything in a line's body is its sender's to write, so where the line is filed and how it is drawn follow what the
// service says: which of the player's channels carried it, and who sent it. A body that claims more is dropped.
void Chat::ReceiveMessage(const OmDelivery& line, bool isNew) {
  if (!m_IsBound) return;
  Msg::PbMsgBody body;
  try {
    body.MergeFrom(line.Content);
  } catch (const Msg::PacketParseError&) {
    return Log::Warning(" parse  MsgBody error :  {0} {1} {2} {3}", line.Sequence, line.FromId, ForLog(line.To),
                        line.Time);
  }
  const std::optional<Channel> carrier = CarrierOf(line);
  // Undeliverable: the service carried it by none of the player's channels.
  if (!carrier) {
    return Log::Warning(" ReceiveMessage  msg  error :  {0} {1} {2} {3}", line.Sequence, line.FromId, ForLog(line.To),
                        line.Time);
  }
  if (!IsTrueToItsCarrier(line, body, *carrier)) return;

  const Content content(body, line.Sequence, line.FromId, TryParse<int64_t>(line.To).value_or(0), line.Time);
  if (*carrier == Channel::League) return FileMemberLine(content, isNew);
  if (IsHeld(*carrier, content))
    return Log::Warning("Chat line {0} from {1} came again; it is shown once", line.Sequence, line.FromId);
  Store(*carrier, content, isNew);
}

// The service vouches for who sent a line, and the game's server for who its members are and what they are called:
// the body's name, head and VIP are whatever the sender's client wrote, so a member could post as the president.
void Chat::FileMemberLine(Content content, bool isNew, bool listIsCurrent) {
  const auto member = ModelManager::Get<League>().MemberOf(content.FromUserId);
  const bool isNotice = content.ContentType == Msg::EChatContentType::Event;
  if (!member || (isNotice && !listIsCurrent)) return AwaitMemberList(std::move(content), isNew);
  content.FromUserName = member->Name;
  content.Icon = member->Icon;
  // The member list tells no VIP level, and the body's is the sender's own claim.
  content.Vip = 0;
  if (IsHeld(Channel::League, content))
    return Log::Warning("Chat line {0} from {1} came again; it is shown once", content.Id, content.FromUserId);
  Store(Channel::League, content, isNew);
}

// A captain who joined since the list came is no member of it yet, so the list is asked for once more before his
// line is refused. Lines wait in a bounded queue, so that a flood of them costs no more than a full channel, and for a
// bounded time, so that a list that never answers loses none of them without a word.
void Chat::AwaitMemberList(Content content, bool isNew) {
  if (CountOf(m_Unvouched) >= MAX_SAVE_COUNT) {
    Log::Warning("Chat line {0} from {1} dropped: {2} lines of the alliance's group wait for the member list already",
                 m_Unvouched.front().Line.Id, m_Unvouched.front().Line.FromUserId, MAX_SAVE_COUNT);
    m_Unvouched.erase(m_Unvouched.begin());
  }
  const DateTime now = Clock::UtcNow();
  // A line that comes in the frame its ask left in was in with those before it, in a delivery that came before the
  // ask left: it came at the ask, not a reading of the clock after it.
  const bool cameWithTheAsk = m_MembersAsked && m_MembersAskedFrame == Time::FrameCount();
  m_Unvouched.push_back({std::move(content), isNew, cameWithTheAsk ? std::min(now, *m_MembersAsked) : now});
  if (m_Unvouched.size() == 1) StartRoutine(m_WhileUnvouched, DropUnvouchedInTime());
  // An ask that is out is answered first; one that was never answered is made again.
  if (!m_MembersAsked || now - *m_MembersAsked > kUnvouchedWait) AskForMembers();
}

// The request filter lets one ask for the list go out in its window; one that it holds goes out when the window ends.
void Chat::AskForMembers() {
  m_MembersAsked = RequestLayer::SendWhenAllowed(Msg::NcReqMemberList({.LeagueId = LeagueId()}));
  m_MembersAskedFrame = Time::FrameCount();
}

// A line is shown as soon as a list names its sender, and a notice with the first list that was asked for after it;
// the answer to an ask that left after the line came refuses it when it does not name him. A line that came while the
// ask was out waits for the next one.
std::optional<int> Chat::FormerRankOf(int64_t uid) const {
  const auto former = m_FormerRanks.find(uid);
  return former == m_FormerRanks.end() ? std::nullopt : std::optional<int>(former->second);
}

void Chat::NoteRank(int64_t uid, int rank) {
  const auto [held, isNew] = m_Ranks.try_emplace(uid, rank);
  if (isNew || held->second == rank) return;
  m_FormerRanks[uid] = std::exchange(held->second, rank);
}

void Chat::OnRankChange(const WorldEvents::EALeagueMemberChangeAuthority& change) {
  NoteRank(change.Uid, static_cast<int>(change.Authority));
}

void Chat::OnMemberList() {
  if (!ModelManager::Get<League>().KnowsMembers()) return;
  for (const auto& member : ModelManager::Get<League>().Members)
    NoteRank(member.Uid, static_cast<int>(member.Authority));
  const DateTime now = Clock::UtcNow();
  const std::optional<DateTime> asked = m_MembersAsked;
  const bool answersTheAsk = asked && *asked <= now;
  if (answersTheAsk) m_MembersAsked.reset();
  const League& league = ModelManager::Get<League>();
  std::vector<Unvouched> waiting;
  for (Unvouched& each : std::exchange(m_Unvouched, {})) {
    const bool isCurrent = answersTheAsk && each.Since <= *asked;
    const bool isNotice = each.Line.ContentType == Msg::EChatContentType::Event;
    if (league.MemberOf(each.Line.FromUserId) && (isCurrent || !isNotice)) {
      FileMemberLine(std::move(each.Line), each.IsNew, isCurrent);
    } else if (isCurrent) {
      Log::Warning("Chat line {0} from {1} came by the alliance's group, but its sender is no member; dropped",
                   each.Line.Id, each.Line.FromUserId);
    } else {
      waiting.push_back(std::move(each));
    }
  }
  m_Unvouched = std::move(waiting);
  if (m_Unvouched.empty()) return m_WhileUnvouched.End();
  if (!m_MembersAsked) AskForMembers();
}

// Runs while lines wait. A member's notice that no list has vouched for in time is his own line.
Routine Chat::DropUnvouchedInTime() {
  while (!m_Unvouched.empty()) {
    const DateTime now = Clock::UtcNow();
    while (!m_Unvouched.empty() && now - m_Unvouched.front().Since >= kUnvouchedWait) {
      Unvouched late = std::move(m_Unvouched.front());
      m_Unvouched.erase(m_Unvouched.begin());
      if (ModelManager::Get<League>().MemberOf(late.Line.FromUserId)) {
        const bool isNotice = late.Line.ContentType == Msg::EChatContentType::Event;
        if (!isNotice || ReadNotice(late.Line, /*listIsCurrent=*/false))
          FileMemberLine(std::move(late.Line), late.IsNew, /*listIsCurrent=*/true);
        continue;
      }
      Log::Warning(
          "Chat line {0} from {1} came by the alliance's group, but no member list named its sender in {2} s; "
          "dropped",
          late.Line.Id, late.Line.FromUserId, kUnvouchedWait.TotalSeconds());
    }
    co_await NextFrame();
  }
}

std::optional<Channel> Chat::CarrierOf(const OmDelivery& line) const {
  switch (line.Channel) {
    case MsgSdkManager::CHANNEL_ROOM:
      if (!m_Sdk->RoomId.empty() && line.To == m_Sdk->RoomId) return Channel::World;
      break;
    case MsgSdkManager::CHANNEL_GROUP:
      if (LeagueId() > 0 && !m_Sdk->GroupId.empty() && line.To == m_Sdk->GroupId) return Channel::League;
      break;
    case MsgSdkManager::CHANNEL_USER:
      if (line.To == std::to_string(PlayerId()) || line.FromId == PlayerId()) return Channel::Private;
      break;
    default: break;
  }
  return std::nullopt;
}

// A line claims its channel and its sender's alliance, and the alliance's notices are its only event lines that are
// the game's. The world room also carries event lines, which any player can send: they are shown as that player's
// text. Battle and mail lines have no row anywhere, and nothing sends them.
bool Chat::IsTrueToItsCarrier(const OmDelivery& line, const Msg::PbMsgBody& body, Channel carrier) const {
  const auto refuse = [&](std::string_view what, const auto& claimed) {
    Log::Warning("Chat line {0} from {1} came by the {2} channel but claims {3} {4}; dropped", line.Sequence,
                 line.FromId, ChannelName(carrier), what, claimed);
    return false;
  };
  if (body.ChannelType != carrier) return refuse("the channel", ChannelName(body.ChannelType));
  if (carrier == Channel::League && body.LeagueId != LeagueId()) return refuse("the alliance", body.LeagueId);
  const auto type = body.ContentType;
  const bool allowed =
      type == Msg::EChatContentType::Talk || (type == Msg::EChatContentType::Event && carrier != Channel::Private);
  if (!allowed) return refuse("the content type", static_cast<int>(type));
  return true;
}

bool Chat::IsHeld(Channel channel, const Content& content) const {
  const ChatContents held =
      channel == Channel::Private ? m_Private.GetNewest(0, GetUserId(content)) : GroupOf(channel)->GetMessage(0);
  return std::ranges::any_of(
      held, [&content](const auto& each) { return each->Id == content.Id && each->FromUserId == content.FromUserId; });
}

void Chat::On(const Msg::NsOmMsgBindAccount& message) {
  if (!m_Sdk) return;
  m_IsBound = true;
  m_Sdk->RoomId = message.WorldChannelId;
  m_Sdk->RoomType = message.WorldChannelType;
  m_Sdk->GroupId = message.LeagueChannelId;
  m_League.Clear();
  // Last, since an SDK may report the login before it returns.
  m_Sdk->BindAccount(std::to_string(PlayerId()), message.PublicKey, message.Token, message.PublicId);
}

void Chat::OnSdkLogined() {
  if (!m_IsBound || !m_Sdk->IsLogined) return;
  ClearChat();
  JoinRoom();
  m_Sdk->PullOldUserMessage();
  if (LeagueId() <= 0) return;
  JoinGroup({&*m_Sdk, &OmMsgSDK::PullOldGroupMessage});
}

void Chat::On(const Msg::NsRequestChannelId& message) {
  if (!m_Sdk || LeagueId() <= 0) return;
  m_League.Clear();
  // Kept also while logged out, so that the join after the next login goes to this alliance and not the last one.
  m_Sdk->GroupId = message.LeagueChannelId;
  if (m_IsBound && m_Sdk->IsLogined) JoinGroup();
}

void Chat::OnLeagueChange(const WorldEvents::EALeagueChange& change) {
  if (change.IsLeave) {
    SetRedDotNum(Channel::League, 0);
    m_Ranks.clear();
    m_FormerRanks.clear();
    m_Unvouched.clear();
    m_MembersAsked.reset();
    m_WhileUnvouched.End();
  }
  if (LeagueId() <= 0) return m_League.Clear();
  SendRequest(Msg::NcRequestChannelId({.LeagueId = LeagueId()}));
  if (CurChannel == Channel::League) CurChannel = Channel::System;
}

// The addresses hold the application's key, so nothing here logs them.
void Chat::JoinRoom() {
  const std::string player = std::to_string(PlayerId());
  StartRoutine(m_Joins, PostJoin(WithQuery(ChatAddress() + "/room/join_room", {{"appid", m_Sdk->AppId},
                                                                               {"appkey", m_Sdk->AppKey},
                                                                               {"grid", m_Sdk->RoomId},
                                                                               {"guid", player},
                                                                               {"roomtype", m_Sdk->RoomType}}),
                                 {}));
}

void Chat::JoinGroup(Action then) {
  const std::string player = std::to_string(PlayerId());
  StartRoutine(
      m_Joins,
      PostJoin(
          WithQuery(ChatAddress() + "/group/join_group",
                    {{"appid", m_Sdk->AppId}, {"appkey", m_Sdk->AppKey}, {"ggid", m_Sdk->GroupId}, {"guids", player}}),
          std::move(then)));
}

void Chat::NcOmMsgBindAccount(int64_t leagueId) { SendRequest(Msg::NcOmMsgBindAccount({.LeagueId = leagueId})); }

}  // namespace velmora
