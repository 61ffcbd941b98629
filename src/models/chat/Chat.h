#pragma once

#include <optional>
#include <string>
#include <unordered_map>

#include "base/DateTime.h"
#include "base/LookAlike.h"
#include "core/world/events/WorldEvents.h"
#include "engine/scene/Routine.h"
#include "engine/text/Markup.h"
#include "messages/Chat.h"
#include "models/ServerModel.h"
#include "models/chat/ChatContent.h"

namespace velmora {

class OmMsgSDK;
struct OmDelivery;

// The four chat channels. Messages travel through the chat service; the game's server only hands out credentials and
// channel ids, and charges for the world channel. See docs/chat.md.
class Chat : public ServerModel<Chat> {
 public:
  // The requests that the screens send; each builds its message and sends it.
  static void NcOmMsgBindAccount(int64_t leagueId);

  using Channel = Msg::EChatChannelType;
  using Content = ChatContent;

  static constexpr int MAX_SAVE_COUNT = ContentGroup::MAX_SAVE_COUNT;
  static constexpr int REQUEST_MAX_COUNT = 20;
  static constexpr int START_CONTENT_ID = 100;

  struct EAChatChannelChanged : HotfixGameEventArgs<EAChatChannelChanged> {
    Channel m_Channel{};
  };
  struct EAChatContentChanged : HotfixGameEventArgs<EAChatContentChanged> {
    Channel m_Channel{};
    // See GetUserId.
    int64_t m_UserId = 0;
  };
  using EAPrivateChatUserListChanged = PrivateCotentGroup::EAPrivateChatUserListChanged;

  void SetChannel(Channel channel);
  void SendMessage(Channel channel, Msg::EChatContentType contentType, const std::string& text, int64_t toId = 0,
                   const ForeignText& toName = {});

  // 0 for a value that is no channel.
  static Msg::ERedDotId GetRedDotId(Channel channel);
  static void SetRedDotNum(Channel channel, int num);
  static void AddRedDotNum(Channel channel);

  Ref<const Content> GetNewestMessage(Channel channel) const;
  // The messages after `startId`. `userId` chooses the private conversation.
  ChatContents GetNewestMessages(Channel channel, int64_t startId, int64_t userId = 0) const;
  // The ten partners listed, the latest first.
  std::vector<int64_t> GetUserIds() const { return m_Private.GetUserIds(); }
  ForeignText GetUserName(int64_t userId) const { return m_Private.GetUserName(userId); }
  // A partner as the window names him, from the captains' directory: what the member list calls a member, else the
  // name his first line gave, with his id beside it when another captain the client knows looks the same.
  static CaptainName Partner(int64_t userId);
  // The private conversation on screen: it is never let go, and one that was let go, or never held, is asked for again
  // from the history.
  void ShowConversation(int64_t userId);
  // The sender of a line as the screens name him: a member or a partner as the directory knows him, a voice of the
  // world's room beside those it knows.
  static CaptainName SenderOf(const Content& content);
  int64_t GetNewestUserId() const { return m_Private.NewestUserId; }
  // The rank a member of the player's alliance held before the latest change of rank that the client saw; empty when
  // it saw none. A rank notice that says he left another rank is his own line.
  std::optional<int> FormerRankOf(int64_t uid) const;
  // The partner in a private message, and the sender of any other.
  static int64_t GetUserId(const Content& content);
  static int GetCurSeconds();

  using Handles = Messages<Msg::NsOmMsgBindAccount, Msg::NsRequestChannelId>;
  void On(const Msg::NsOmMsgBindAccount& message);
  void On(const Msg::NsRequestChannelId& message);

  // The channel on screen.
  Channel CurChannel = Channel::World;

 protected:
  void OnInit() override;
  void OnClear() override;

 private:
  void OnSdkLogined();
  // The player is one of the captains a partner could pass for.
  void MeetPlayer();
  void OnLeagueChange(const WorldEvents::EALeagueChange& change);
  void OnReceiveMessage(const OmDelivery& line);
  void OnReceiveOldMessage(const OmDelivery& line);
  void ReceiveMessage(const OmDelivery& line, bool isNew);
  // The channel that the service says carried the line; empty when that is none of the player's.
  std::optional<Channel> CarrierOf(const OmDelivery& line) const;
  // Whether the body claims only what its carrier allows. Logs what it refuses.
  bool IsTrueToItsCarrier(const OmDelivery& line, const Msg::PbMsgBody& body, Channel carrier) const;
  bool IsHeld(Channel channel, const Content& content) const;
  void Store(Channel channel, const Content& content, bool isNew);
  // A line of the alliance's group wears what the member list says of its sender; one that comes before the list, or
  // from somebody the list does not name, waits for the list to be asked for again.
  // A notice is read only with a list that came after it (`listIsCurrent`), since a rank may have changed since.
  void FileMemberLine(Content content, bool isNew, bool listIsCurrent = false);
  void AwaitMemberList(Content content, bool isNew);
  void AskForMembers();
  void OnMemberList();
  void NoteRank(int64_t uid, int rank);
  void OnRankChange(const WorldEvents::EALeagueMemberChangeAuthority& change);
  Routine DropUnvouchedInTime();

  void JoinRoom();
  void JoinGroup(Action then = {});
  void ClearChat();
  // Empty for a value that is no channel.
  Ptr<ContentGroup> GroupOf(Channel channel);
  Ptr<const ContentGroup> GroupOf(Channel channel) const { return const_cast<Chat*>(this)->GroupOf(channel); }

  ContentGroup m_World;
  PrivateCotentGroup m_Private;
  LeagueContentGroup m_League;
  ContentGroup m_System;

  int64_t m_LastSerial = 0;
  Ptr<OmMsgSDK> m_Sdk;
  // Until the next account is bound, the service still speaks to the last one.
  bool m_IsBound = false;
  Scope m_Joins;
  struct Unvouched {
    Content Line;
    bool IsNew = false;
    DateTime Since;
  };
  // By their arrival.
  std::vector<Unvouched> m_Unvouched;
  // When the latest ask for the member list left, or leaves once the request filter lets it; empty once answered.
  std::optional<DateTime> m_MembersAsked;
  // The frame in which it was made.
  int64_t m_MembersAskedFrame = -1;
  Scope m_WhileUnvouched;
  // Each member's rank as last seen, and the one before it where it changed since.
  std::unordered_map<int64_t, int> m_Ranks;
  std::unordered_map<int64_t, int> m_FormerRanks;
};

}  // namespace velmora
