#include "data/LeagueRights.h"
#include "messages/Area.h"
#include "messages/League.h"
#include "messages/LeagueMembers.h"
#include "messages/LeagueSettings.h"
#include "sandbox/features/Leagues.h"
#include "sandbox/features/sea/Sea.h"
#include "tools/sandbox/support/SandboxTest.h"

namespace velmora::sandbox {
inline namespace VELMORA_UNITY_ID {

class LeagueMembersTest : public SandboxTest {
 protected:
  static int RankOf(const League& league, int64_t uid) { return league.Classes.at(uid); }

  // A member of the veteran's alliance other than himself.
  static int64_t Shipmate(Player& president) {
    for (const auto& [uid, rank] : OwnLeague(president).Classes) {
      if (uid != president.Id()) return uid;
    }
    throw std::runtime_error("the alliance has no other member");
  }
};

constexpr int kMember = static_cast<int>(ELeagueClass::LC_Member);
constexpr int kVicePresident = static_cast<int>(ELeagueClass::LC_VicePresident);
constexpr int kPresident = static_cast<int>(ELeagueClass::LC_President);

// A member climbs a rank at a time up to vice-president, never to the presidency, and comes down no lower than a
// member.
TEST_F(LeagueMembersTest, RanksClimbToVicePresidentAndFallToMember) {
  TestClient& client = LogInVeteran();
  Player& president = client.Self();
  const League& league = OwnLeague(president);
  const int64_t mate = Shipmate(president);
  const int start = RankOf(league, mate);
  for (int rank = start; rank < kVicePresident; ++rank) client.Send(NcUpgradeMemberAuthority({.Uid = mate}));
  EXPECT_EQ(RankOf(league, mate), kVicePresident);
  client.Inbox.clear();
  EXPECT_NO_THROW(client.Ask<NsError>(NcUpgradeMemberAuthority({.Uid = mate})));
  EXPECT_EQ(RankOf(league, mate), kVicePresident);

  for (int rank = kVicePresident; rank > kMember; --rank) client.Send(NcDowngradeMemberAuthority({.Uid = mate}));
  EXPECT_EQ(RankOf(league, mate), kMember);
  client.Inbox.clear();
  EXPECT_NO_THROW(client.Ask<NsError>(NcDowngradeMemberAuthority({.Uid = mate})));
  EXPECT_EQ(RankOf(league, mate), kMember);
}

// An expelled member is gone from the alliance and from its count.
TEST_F(LeagueMembersTest, AnExpelledMemberIsGoneFromTheCount) {
  TestClient& client = LogInVeteran();
  League& league = OwnLeague(client.Self());
  const int64_t mate = Shipmate(client.Self());
  const int members = league.Info.MemberCount;
  client.Send(NcAbandonMember({.Uid = mate}));
  EXPECT_FALSE(league.Classes.contains(mate));
  EXPECT_EQ(league.Info.MemberCount, members - 1);
}

// The presidency is handed over whole: the new president heads the alliance, the old one is a member, and only a
// senior expels a junior.
TEST_F(LeagueMembersTest, ThePresidencyIsHandedOverAndOnlyASeniorExpels) {
  TestClient& client = LogInVeteran();
  Player& president = client.Self();
  League& league = OwnLeague(president);
  const int64_t mate = Shipmate(president);
  client.Send(NcAbdicate({.Uid = mate}));
  EXPECT_EQ(RankOf(league, mate), kPresident);
  EXPECT_EQ(RankOf(league, president.Id()), kMember);
  EXPECT_NO_THROW(client.Ask<NsError>(NcAbdicate({.Uid = mate})));

  // Even a vice-president, who may expel, expels nobody above him.
  league.Classes[president.Id()] = kVicePresident;
  client.Inbox.clear();
  EXPECT_NO_THROW(client.Ask<NsError>(NcAbandonMember({.Uid = mate})));
  EXPECT_TRUE(league.Classes.contains(mate));
}

// A new tag is checked alone: the veteran's alliance, whose name is longer than a founder may choose now, takes one,
// and a tag against the rules is refused.
TEST_F(LeagueMembersTest, ANewTagIsCheckedAlone) {
  TestClient& client = LogInVeteran();
  const League& league = OwnLeague(client.Self());
  ASSERT_GT(league.Info.Name.size(), 12u);
  EXPECT_EQ(client.Ask<NsLeagueChangeName>(NcLeagueChangeShortName({.ShortName = "BRK"})).ShortName, "BRK");
  EXPECT_NO_THROW(client.Ask<NsError>(NcLeagueChangeShortName({.ShortName = "BR"})));
  EXPECT_EQ(league.Info.ShortName, "BRK");
}

// The tag and flag on a city at sea follow its captain's alliance: a client that looks at the city is told of them
// when its captain is expelled, leaves or founds an alliance, and when the alliance takes another tag or flag, so
// that it does not go on showing the old ones until it starts again.
TEST_F(LeagueMembersTest, ACitysTagAtSeaFollowsItsAlliance) {
  TestClient& client = LogInVeteran();
  Player& president = client.Self();
  Player& mate = *TheRealm().FindPlayer(Shipmate(president));
  const NsAoiGridInfo grid = client.Ask<NsAoiGridInfo>(NcOBServerLogin());
  const auto areaOf = [&](Cell cell) { return cell.x / grid.GridLenght * grid.YLenght + cell.y / grid.GridLenght; };
  client.Send(NcOBServerMove({.AreaId = {areaOf(HomeOf(president)), areaOf(HomeOf(mate))}, .AreaVersion = {0, 0}}));

  // The captain's city as the updates since the last look last described it; none when none did.
  const auto citySeen = [&](const Player& captain) {
    std::optional<PbAoiCity> seen;
    for (const auto& message : std::exchange(client.Inbox, {})) {
      if (message->Class().Id != NsAoiInfo::kClass.Id) continue;
      for (const PbAoiCity& city : static_cast<const NsAoiInfo&>(*message).Citys) {
        if (city.AoiId == IdOf(HomeOf(captain))) seen = city;
      }
    }
    return seen.value_or(PbAoiCity({.LeagueName = "none"}));
  };
  const PbAoiCity before = citySeen(president);
  EXPECT_EQ(before.LeagueName, "BRC");
  EXPECT_EQ(before.LeagueIcon.OrDefault().BackGround, OwnLeague(president).Info.Icon.OrDefault().BackGround);

  client.Send(NcAbandonMember({.Uid = mate.Id()}));
  EXPECT_EQ(citySeen(mate).LeagueName, "");
  client.Send(NcLeagueChangeShortName({.ShortName = "BRK"}));
  EXPECT_EQ(citySeen(president).LeagueName, "BRK");
  client.Send(NcReqChangLeagueIcon({.LeagueIcon = PbLeagueIcon({.BackGround = 3})}));
  EXPECT_EQ(citySeen(president).LeagueIcon.OrDefault().BackGround, 3);
  client.Send(NcLeaveLeague());
  const PbAoiCity alone = citySeen(president);
  EXPECT_EQ(alone.LeagueName, "");
  EXPECT_FALSE(alone.LeagueIcon);
  client.Send(NcCreateLeague({.Name = "Sea Tempests", .ShortName = "STP", .Icon = PbLeagueIcon({.BackGround = 2})}));
  const PbAoiCity founded = citySeen(president);
  EXPECT_EQ(founded.LeagueName, "STP");
  EXPECT_EQ(founded.LeagueIcon.OrDefault().BackGround, 2);
}

}  // namespace VELMORA_UNITY_ID
}  // namespace velmora::sandbox
