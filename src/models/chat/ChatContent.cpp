/*
 * Turns a received chat body into a message and keeps messages in bounded lists sorted by id.
 * Private lines are split into one conversation per partner, and the alliance's event lines are
 * read as notices before they are stored. Both paths end in `ContentGroup::AddMessage`, which
 * raises the badge, trims and sorts. A partner is entered in the captains' directory when his
 * conversation begins and taken out when it is let go or cleared, so the two must change together.
 */
#include "models/chat/ChatContent.h"

#include "base/Containers.h"
#include "base/Log.h"
#include "base/LookAlike.h"
#include "base/Strings.h"
#include "engine/text/RichText.h"
#include "messages/Chat.h"
#include "models/ModelManager.h"
#include "models/chat/Chat.h"
#include "models/chat/SystemContent.h"
#include "models/player/UserInfo.h"

namespace velmora {
namespace {

constexpr int kListedPartners = 10;

}  // namespace

ChatContent::ChatContent(const Msg::PbMsgBody& body, int64_t id, int64_t fromUserId, int64_t toUserId, int time)
    : Id(id), FromUserId(fromUserId), ToUserId(toUserId), Time(time) {
  ChannelType = body.ChannelType;
  ContentType = body.ContentType;
  FromUserName = ForeignText(body.FromName, kMaxReceivedName);
  ToUserName = ForeignText(body.ToName, kMaxReceivedName);
  Icon = body.Icon;
  Vip = body.Vip;
  LeagueId = body.LeagueId;
  // An alliance's notice is a record for the model to read, not a line to show, so it keeps its line feeds.
  const bool isRecord = ContentType == Msg::EChatContentType::Event && ChannelType == Msg::EChatChannelType::League;
  Text = ForeignText(body.Text, kMaxReceivedText, /*keepLineFeeds=*/isRecord);
  // A line cut at its bound ends before a tag that the cut split, so that no half of one shows.
  const std::string& kept = Text.Raw();
  // Only a line that reached the bound is trimmed, so a short "a < b" stays whole. If 1024 plain
  // letters end in "<col", `opening` is 1020 and the first 1020 are kept.
  const size_t opening = kept.rfind('<');
  if (!isRecord && opening != std::string::npos && kept.find('>', opening) == std::string::npos &&
      Utf16Length(kept) >= kMaxReceivedText) {
    Text = ForeignText(std::string_view(kept).substr(0, opening), kMaxReceivedText);
  }
}

bool ContentGroup::AddMessage(ChatContent content, bool isNew) {
  if (isNew) Chat::AddRedDotNum(content.ChannelType);
  m_MaxId = std::max(m_MaxId, content.Id);
  // The oldest are dropped before the new one is sorted in, so that even a message older than all the others gets in.
  m_Contents.push_back(MakeRef<ChatContent>(std::move(content)));
  CheckMaxSaveCount();
  // Everything before the last element is already sorted, so one merge places the new message: 6
  // added to 5, 7, 9 gives 5, 6, 7, 9. The merge is stable, so a message with an id already held
  // goes after it.
  std::ranges::inplace_merge(m_Contents, std::prev(m_Contents.end()), {}, [](const auto& held) { return held->Id; });
  return true;
}

// Erases from the front, so it relies on the oldest being there; `AddMessage` calls it while the
// newcomer still stands last, unsorted.
void ContentGroup::CheckMaxSaveCount() {
  if (CountOf(m_Contents) > MAX_SAVE_COUNT) m_Contents.erase(m_Contents.begin(), m_Contents.end() - MAX_SAVE_COUNT);
}

void ContentGroup::Clear() {
  m_Contents.clear();
  m_MaxId = 0;
}

ChatContents ContentGroup::GetMessage(int64_t startId) const {
  // An id above the highest seen has nothing after it; without this test it would count as not
  // held and return the whole list. With 5, 7, 9 held, 7 gives 9, 6 gives all three and 10 gives
  // none.
  if (startId > m_MaxId) return {};
  return {m_Contents.begin() + FindStartIndex(startId), m_Contents.end()};
}

int ContentGroup::FindStartIndex(int64_t id) const {
  const auto last =
      std::find_if(m_Contents.rbegin(), m_Contents.rend(), [id](const auto& held) { return held->Id == id; });
  // `base()` points one past the match found from the back, and at the beginning when there is
  // none, which makes the result 0.
  return static_cast<int>(last.base() - m_Contents.begin());
}

bool PrivateCotentGroup::AddMessage(ChatContent content, bool isNew) {
  const int64_t player = ModelManager::Get<UserInfo>().UserId;
  const bool isOwn = content.FromUserId == player;
  const int64_t partner = isOwn ? content.ToUserId : content.FromUserId;
  // The player's own id on both ends would make a conversation with himself.
  if (partner <= 0 || partner == player) {
    Log::Warning("Private chat line {0} from {1} to {2} names no partner; dropped", content.Id, content.FromUserId,
                 content.ToUserId);
    return false;
  }
  // Follows the order of arrival, not the ids, and is set whether or not the line is new.
  NewestUserId = partner;
  auto held = m_Conversations.find(partner);
  if (held == m_Conversations.end()) {
    // Room is made before the newcomer is entered, so he can't be the one let go and the count
    // never passes the bound.
    if (CountOf(m_Conversations) >= kMostConversations) LetGoOfTheOldest();
    Captains::Instance().Meet(Captains::Partner, partner, isOwn ? content.ToUserName : content.FromUserName);
    m_Conversations[partner];
    EAPrivateChatUserListChanged::Fire();
  } else if (!isOwn && content.Id > held->second.MaxId() && held != std::prev(m_Conversations.end())) {
    // A partner who speaks again is listed again, as the newest, so that the list always reaches his line.
    ContentGroup messages = std::move(held.value());
    // The messages were moved out first because erasing ends the life of `held`; entering them
    // again puts the partner last, which is the newest place.
    m_Conversations.erase(held);
    m_Conversations.emplace(partner, std::move(messages));
    EAPrivateChatUserListChanged::Fire();
  }
  // Looked up afresh, since the branches above may have added or moved the conversation.
  return m_Conversations[partner].AddMessage(std::move(content), isNew);
}

void PrivateCotentGroup::LetGoOfTheOldest() {
  auto oldest = m_Conversations.begin();
  // The conversation on screen is passed over for the next oldest; if it is the only one, nothing
  // is let go.
  if (oldest != m_Conversations.end() && oldest->first == ShownUserId) ++oldest;
  if (oldest == m_Conversations.end()) return;
  Captains::Instance().Forget(Captains::Partner, oldest->first);
  m_Conversations.erase(oldest);
}

void PrivateCotentGroup::Clear() {
  for (const auto& [partner, messages] : m_Conversations) Captains::Instance().Forget(Captains::Partner, partner);
  m_Conversations.clear();
  NewestUserId = 0;
}

ChatContents PrivateCotentGroup::GetNewest(int64_t startId, int64_t userId) const {
  const auto conversation = FindValue(m_Conversations, userId);
  return conversation ? conversation->GetMessage(startId) : ChatContents();
}

int64_t PrivateCotentGroup::GetMaxId(int64_t userId) const {
  const auto conversation = FindValue(m_Conversations, userId);
  return conversation ? conversation->MaxId() : 0;
}

std::vector<int64_t> PrivateCotentGroup::GetUserIds() const {
  std::vector<int64_t> ids;
  for (auto each = m_Conversations.rbegin(); each != m_Conversations.rend() && CountOf(ids) < kListedPartners; ++each)
    ids.push_back(each->first);
  return ids;
}

ForeignText PrivateCotentGroup::GetUserName(int64_t userId) const {
  // The directory also knows captains who are not partners, so the conversation is checked first.
  if (!IsPartner(userId)) return {};
  const ForeignText* name = Captains::Instance().NameOf(userId);
  return name ? *name : ForeignText();
}

bool ReadNotice(ChatContent& content, bool listIsCurrent) {
  std::optional<std::string> words = ParseSystemContent(content.Text.Raw());
  if (!words) return false;
  const FormerRanks formerRankOf = [](int64_t uid) { return ModelManager::Get<Chat>().FormerRankOf(uid); };
  // Without a current list the comparison is skipped and the line becomes its poster's talk.
  if (listIsCurrent && ListAgreesWith(content.Text.Raw(), formerRankOf)) {
    content.NoticeText = Markup::OfGameString(std::move(*words));
    content.IsNotice = true;
  } else {
    // As a talk the line no longer counts as unread, so `LeagueContentGroup::AddMessage` won't
    // parse its new text as a record.
    content.ContentType = Msg::EChatContentType::Talk;
    content.Text = ForeignText(RichText::Strip(*words), ChatContent::kMaxReceivedText);
  }
  return true;
}

bool LeagueContentGroup::AddMessage(ChatContent content, bool isNew) {
  const bool isUnread = content.ContentType == Msg::EChatContentType::Event && !content.IsNotice;
  // A refused record returns before the base method runs, so it raises no badge and leaves the
  // highest id alone.
  if (isUnread && !ReadNotice(content, /*listIsCurrent=*/true)) return false;
  return ContentGroup::AddMessage(std::move(content), isNew);
}

}  // namespace velmora
