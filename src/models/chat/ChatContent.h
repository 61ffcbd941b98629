// The chat's messages and the lists that hold them.
#pragma once

#include <string>
#include <vector>

#include "base/ForeignText.h"
#include "base/OrderedMap.h"
#include "base/Ref.h"
#include "engine/text/Markup.h"
#include "game/HotfixGameEventArgs.h"
#include "messages/Forward.h"

namespace velmora {

// One message. Its names and text are another player's words, which reach the screen only through `Shown` or
// `EscapeChat`; only a notice that the model put into words is the game's.
struct ChatContent {
  // What a received line may hold, in UTF-16 units: the names far beyond any name the game gives, the text some
  // sixteen times the 61 characters that the window lets a player send, which leaves room for emoji and position
  // markup. Beyond these a line is cut, so that no line costs more to store and lay out than a long one.
  static constexpr int kMaxReceivedText = 1024;
  static constexpr int kMaxReceivedName = 64;

  ChatContent() = default;
  ChatContent(const Msg::PbMsgBody& body, int64_t id, int64_t fromUserId, int64_t toUserId, int time);

  // The service's sequence number or, for a message sent since the login, one more than the highest before it. Two
  // messages can share it, so screens tell shown messages apart by `Serial`.
  int64_t Id = 0;
  // Rises with every message the model stores; never shared.
  int64_t Serial = 0;
  Msg::EChatChannelType ChannelType{};
  Msg::EChatContentType ContentType{};
  int64_t FromUserId = 0;
  ForeignText FromUserName;
  int64_t ToUserId = 0;
  ForeignText ToUserName;
  int Icon = 0;
  int Vip = 0;
  // The sender's.
  int64_t LeagueId = 0;
  int Title = 0;
  // Unix seconds.
  int Time = 0;
  // What the sender wrote; of an alliance's notice, the record that the model read.
  ForeignText Text;
  // The model put one of the game's notices into words from the game's own texts, in `NoticeText`, whose markup is
  // the game's. Every other line is another player's text, whatever its body claims.
  bool IsNotice = false;
  Markup NoticeText;
};

// An event line of the alliance's group, read. A notice that the member list agrees with (`ListAgreesWith`) is the
// game's, in its words; any other that can be put into words is its poster's own line, a talk under his name that
// shows the same words as his. False, with a warning, for a record that is none of the game's notices.
// `listIsCurrent` says whether the list came after the line, so that it tells who holds which rank now.
bool ReadNotice(ChatContent& content, bool listIsCurrent);

using ChatContents = std::vector<Ref<const ChatContent>>;

// The latest messages of a channel or a conversation, by rising id.
class ContentGroup {
 public:
  static constexpr int MAX_SAVE_COUNT = 100;

  virtual ~ContentGroup() = default;

  // A new message raises the badge of its own channel, whichever group holds it. Whether it was kept.
  virtual bool AddMessage(ChatContent content, bool isNew);
  virtual void Clear();

  // The highest id since the last clear.
  int64_t MaxId() const { return m_MaxId; }
  Ref<const ChatContent> GetNewest() const { return m_Contents.empty() ? nullptr : m_Contents.back(); }
  // The messages after the one with this id; all of them when that one is not held.
  ChatContents GetMessage(int64_t startId) const;
  // The place just after the last message with this id, or 0.
  int FindStartIndex(int64_t id) const;
  // Drops the oldest messages beyond the limit.
  void CheckMaxSaveCount();

 private:
  ChatContents m_Contents;
  int64_t m_MaxId = 0;
};

// The private channel: a group for each partner. Each partner is held in the captains' directory while his
// conversation is, under the name his first line gave unless the game's server names him otherwise. Past a bound, the
// conversation whose latest line is the oldest is let go (but the one on screen), so that strangers by the thousand
// cost no more than a bound's worth; its lines come back from the history when it is opened again.
class PrivateCotentGroup : public ContentGroup {
 public:
  // Far more than the list shows, and as many as anyone talks with.
  static constexpr int kMostConversations = 100;

  // There is a new partner, or one moved to the top of the list.
  struct EAPrivateChatUserListChanged : HotfixGameEventArgs<EAPrivateChatUserListChanged> {};

  PrivateCotentGroup() = default;
  PrivateCotentGroup(const PrivateCotentGroup&) = delete;
  PrivateCotentGroup& operator=(const PrivateCotentGroup&) = delete;

  // A line of the player's own to himself, or of nobody, names no partner and is dropped with a warning.
  bool AddMessage(ChatContent content, bool isNew) override;
  void Clear() override;

  ChatContents GetNewest(int64_t startId, int64_t userId) const;
  int64_t GetMaxId(int64_t userId) const;
  // The ten partners whose latest line came last, the latest first.
  std::vector<int64_t> GetUserIds() const;
  // Empty for a stranger.
  ForeignText GetUserName(int64_t userId) const;
  // Whether the player has a conversation with him, whatever his name.
  bool IsPartner(int64_t userId) const { return m_Conversations.count(userId) > 0; }

  // The partner in the last message.
  int64_t NewestUserId = 0;
  // The partner on screen, whose conversation is never the one let go.
  int64_t ShownUserId = 0;

 private:
  void LetGoOfTheOldest();

  // By their latest line, the latest last.
  OrderedMap<int64_t, ContentGroup> m_Conversations;
};

// The alliance's channel. It reads an event line that comes to it unread with the member list as it stands, and drops
// one that is none of the game's notices. Which lines are the alliance's at all, and whether the list is recent enough
// to vouch for a notice, is the model's to decide, once (`Chat::ReceiveMessage`).
class LeagueContentGroup : public ContentGroup {
 public:
  bool AddMessage(ChatContent content, bool isNew) override;
};

}  // namespace velmora
