#include <nlohmann/json.hpp>

#include <regex>

#include "data/TableConst.h"
#include "messages/Chat.h"
#include "messages/League.h"
#include "messages/LeagueMembers.h"
#include "tools/sandbox/support/SandboxTest.h"

namespace velmora::sandbox {
inline namespace VELMORA_UNITY_ID {

constexpr int kUser = 1;
constexpr int kRoom = 2;
constexpr int kGroup = 3;
constexpr int kForbidden = 403;

struct Heard {
  int Channel = 0;
  std::string From;
  std::string Data;
  bool operator==(const Heard&) const = default;
  friend std::ostream& operator<<(std::ostream& out, const Heard& line) {
    return out << line.Channel << ' ' << line.From << " \"" << line.Data << '"';
  }
};

// One player's chat client, speaking the desktop's form posts straight to the realm's routes.
class Chatter {
 public:
  Chatter(Realm& realm, TestClient& client) : m_Realm(realm) { LogIn(client); }

  // Takes fresh credentials from the game, as after every login to it, and logs in to the chat.
  void LogIn(TestClient& client) {
    const auto bound = client.Ask<NsOmMsgBindAccount>(NcOmMsgBindAccount());
    Id = std::to_string(client.Self().Id());
    Token = bound.Token;
    Group = bound.LeagueChannelId;
    // Like the desktop's connection, it polls from where the login left it.
    m_Cursor = Read(Post("/chat/login")).value("cursor", int64_t{0});
    EXPECT_EQ(Post("/room/join_room", {{"grid", bound.WorldChannelId}}).Status, 200);
    if (!Group.empty()) {
      EXPECT_EQ(Post("/group/join_group", {{"guids", Id}, {"ggid", Group}}).Status, 200);
    }
  }

  HttpReply Post(const std::string& path, std::map<std::string, std::string> fields = {}) {
    fields.try_emplace("guid", Id);
    fields.try_emplace("token", Token);
    for (const HttpRoute& route : m_Realm.Routes()) {
      if (std::regex_match(path, std::regex(route.Pattern)))
        return route.Handler(m_Realm, {.Path = path, .Fields = fields});
    }
    ADD_FAILURE() << "Nothing serves " << path;
    return {.Status = 404};
  }

  int Say(int channel, const std::string& to, const std::string& data, std::map<std::string, std::string> more = {}) {
    more.insert({{"channel", std::to_string(channel)}, {"to", to}, {"data", data}});
    return Post("/chat/send", std::move(more)).Status;
  }

  // What has come since the last poll.
  std::vector<Heard> Poll() {
    const auto answer = Read(Post("/chat/poll", {{"after", std::to_string(m_Cursor)}}));
    m_Cursor = answer.value("cursor", m_Cursor);
    return Lines(answer);
  }

  std::vector<Heard> History(const std::string& group, int limit = 50) {
    return Lines(Read(Post("/chat/history", {{"group", group}, {"before", "0"}, {"limit", std::to_string(limit)}})));
  }

  std::string Id;
  std::string Token;
  std::string Group;

 private:
  static nlohmann::json Read(const HttpReply& reply) {
    EXPECT_EQ(reply.Status, 200);
    return reply.Status == 200 ? nlohmann::json::parse(reply.Body) : nlohmann::json::object();
  }

  static std::vector<Heard> Lines(const nlohmann::json& answer) {
    std::vector<Heard> lines;
    for (const auto& line : answer.value("messages", nlohmann::json::array()))
      lines.push_back({line.at("channel"), line.at("from"), line.at("data")});
    return lines;
  }

  Realm& m_Realm;
  int64_t m_Cursor = 0;
};

class ChatTest : public SandboxTest {
 protected:
  // Two players of one alliance, and a third who heads another.
  void SetUp() override {
    TestClient& other = LogInVeteran("first");  // heads an alliance of its own
    TestClient& founder = LogInVeteran("founder");
    TestClient& member = LogInVeteran("member");
    const int64_t id = founder.Ask<NsLeagueBaseInfo>(NcCreateLeague({.Name = "Sea", .ShortName = "ABC"})).Id;
    ASSERT_TRUE(member.Ask<NsLeagueBaseInfo>(NcApplyLeague({.LeagueId = id})).IsJoin);
    m_Ana.emplace(TheRealm(), founder);
    m_Bea.emplace(TheRealm(), member);
    m_Cid.emplace(TheRealm(), other);
    ASSERT_EQ(Ana().Group, Bea().Group);
    ASSERT_NE(Ana().Group, Cid().Group);
    ASSERT_FALSE(Cid().Group.empty());
  }

  Chatter& Ana() { return *m_Ana; }
  Chatter& Bea() { return *m_Bea; }
  Chatter& Cid() { return *m_Cid; }

 private:
  std::optional<Chatter> m_Ana, m_Bea, m_Cid;
};

TEST_F(ChatTest, EachChannelReachesOnlyThoseItIsFor) {
  ASSERT_EQ(Ana().Say(kRoom, "world", "hello sea"), 200);
  ASSERT_EQ(Ana().Say(kUser, Bea().Id, "to bea"), 200);
  ASSERT_EQ(Ana().Say(kGroup, Ana().Group, "to allies"), 200);
  ASSERT_EQ(Cid().Say(kGroup, Cid().Group, "to cid's own"), 200);

  const Heard world{kRoom, Ana().Id, "hello sea"};
  const Heard personal{kUser, Ana().Id, "to bea"};
  const Heard allies{kGroup, Ana().Id, "to allies"};
  const Heard others{kGroup, Cid().Id, "to cid's own"};
  // The sender hears its own lines as the others do.
  EXPECT_THAT(Ana().Poll(), testing::ElementsAre(world, personal, allies));
  EXPECT_THAT(Bea().Poll(), testing::ElementsAre(world, personal, allies));
  EXPECT_THAT(Cid().Poll(), testing::ElementsAre(world, others));
  // Nothing comes twice.
  EXPECT_THAT(Bea().Poll(), testing::IsEmpty());
}

TEST_F(ChatTest, NobodySpeaksForAnotherPlayerOrInAGroupNotTheirs) {
  struct Case {
    const char* What;
    std::function<int()> Send;
  };
  const Case cases[] = {
      {"another player's id with one's own token",
       [this] {
         return Ana().Say(kRoom, "world", "forged", {{"guid", Bea().Id}});
       }},
      {"no token",
       [this] {
         return Ana().Say(kRoom, "world", "forged", {{"token", ""}});
       }},
      {"another alliance's group", [this] { return Ana().Say(kGroup, Cid().Group, "forged"); }},
      {"a room not joined", [this] { return Ana().Say(kRoom, "harbour", "forged"); }},
  };
  for (const Case& test : cases) EXPECT_EQ(test.Send(), kForbidden) << test.What;
  EXPECT_THAT(Bea().Poll(), testing::IsEmpty());
  EXPECT_THAT(Cid().Poll(), testing::IsEmpty());

  // A sender named in the form is not the one the line carries.
  ASSERT_EQ(Ana().Say(kRoom, "world", "mine", {{"from", Bea().Id}}), 200);
  EXPECT_THAT(Cid().Poll(), testing::ElementsAre(Heard{kRoom, Ana().Id, "mine"}));
}

TEST_F(ChatTest, PrivateAndAllianceLinesComeBackAfterANewLogin) {
  ASSERT_EQ(Ana().Say(kRoom, "world", "hello sea"), 200);
  ASSERT_EQ(Ana().Say(kUser, Bea().Id, "to bea"), 200);
  ASSERT_EQ(Ana().Say(kUser, Cid().Id, "to cid"), 200);
  ASSERT_EQ(Ana().Say(kGroup, Ana().Group, "to allies"), 200);

  // A new login to the game brings a new token, and the old one stops working.
  const std::string oldToken = Bea().Token;
  Bea().LogIn(LogInVeteran("member"));
  EXPECT_NE(Bea().Token, oldToken);
  EXPECT_EQ(Bea().Say(kRoom, "world", "stale", {{"token", oldToken}}), kForbidden);

  EXPECT_THAT(Bea().History(""), testing::ElementsAre(Heard{kUser, Ana().Id, "to bea"}));
  EXPECT_THAT(Bea().History(Bea().Group), testing::ElementsAre(Heard{kGroup, Ana().Id, "to allies"}));
  // The world's room keeps no history: what was said before the login is not polled again either.
  EXPECT_THAT(Bea().Poll(), testing::IsEmpty());
  // Another alliance's history stays closed.
  EXPECT_THAT(Cid().History(Ana().Group), testing::IsEmpty());
}

// A history brings the latest lines before the login, as many as were asked for.
TEST_F(ChatTest, AHistoryBringsTheLatestLinesBeforeTheLogin) {
  for (const char* line : {"one", "two", "three", "four"}) ASSERT_EQ(Ana().Say(kUser, Bea().Id, line), 200);
  Bea().LogIn(LogInVeteran("member"));
  ASSERT_EQ(Ana().Say(kUser, Bea().Id, "after"), 200);
  EXPECT_THAT(Bea().History("", 2),
              testing::ElementsAre(Heard{kUser, Ana().Id, "three"}, Heard{kUser, Ana().Id, "four"}));
}

using ChatCostTest = SandboxTest;

// A line to the world's room costs its diamonds, and is refused to a captain who has too few; a charge named for
// another room is refused and takes nothing.
TEST_F(ChatCostTest, AWorldLineCostsItsDiamonds) {
  TestClient& client = LogInVeteran();
  const int price = GetIntConst(TableConst::WorldChatDiamonds);
  ASSERT_GT(price, 0);
  TheRealm().RunCommand("money", {"MtDiamond", std::to_string(price)});
  client.Ask<NsError>(NcOmMsgChannelCurrencyCost({.ChannelType = EOmMsgChannelType::League}));
  EXPECT_EQ(MoneyOf(client.Self(), EMoneyType::MtDiamond), price);
  client.Inbox.clear();
  const NcOmMsgChannelCurrencyCost world({.ChannelType = EOmMsgChannelType::World});
  client.Send(world);
  EXPECT_EQ(MoneyOf(client.Self(), EMoneyType::MtDiamond), 0);
  client.Inbox.clear();
  EXPECT_EQ(client.Ask<NsError>(world).ErrCode, EnumValue(ErrorCode::ErrNotEnoughDiamond));
}

}  // namespace VELMORA_UNITY_ID
}  // namespace velmora::sandbox
