#include "data/TableConst.h"
#include "data/rows/DRSlgitemprice.h"
#include "messages/Notice.h"
#include "messages/Player.h"
#include "sandbox/features/Leagues.h"
#include "tools/sandbox/support/SandboxTest.h"

namespace velmora::sandbox {
inline namespace VELMORA_UNITY_ID {

using SettingsTest = SandboxTest;

// A new captain's first name is paid by the quill he was given; the next costs the quill's price, and a name that
// another captain bears, or one too short, is refused and costs nothing.
TEST_F(SettingsTest, TheFirstNameIsPaidByTheQuillAndLaterOnesByItsPrice) {
  TestClient& client = LogInNewcomer();
  Player& player = client.Self();
  const int quill = GetIntConst(TableConst::RenameItem);
  const DRSlgitemprice& price = Row<DRSlgitemprice>(quill);
  const auto money = static_cast<EMoneyType>(price.Itempricetype);
  ASSERT_EQ(ItemCount(player, quill), 1);
  const int64_t before = MoneyOf(player, money);

  EXPECT_EQ(client.Ask<NsChangeName>(NcChangeName({.Name = "Tamsin Reed"})).RenameTimes, 1);
  EXPECT_EQ(ItemCount(player, quill), 0);
  EXPECT_EQ(MoneyOf(player, money), before);

  TestClient& other = LogInVeteran("other");
  EXPECT_EQ(client.Ask<NsError>(NcChangeName({.Name = other.Self().Info.UserName})).ErrCode,
            EnumValue(ErrorCode::ErrSameName));
  EXPECT_NO_THROW(client.Ask<NsError>(NcChangeName({.Name = "T"})));
  EXPECT_EQ(player.Info.UserName, "Tamsin Reed");

  TheRealm().RunCommand("money", {std::string(EnumName(money)), std::to_string(price.Itemprice)});
  client.Inbox.clear();
  EXPECT_EQ(client.Ask<NsChangeName>(NcChangeName({.Name = "Tamsin Gale"})).RenameTimes, 2);
  EXPECT_EQ(MoneyOf(player, money), 0);
}

// A portrait is worn only once it has been gained.
TEST_F(SettingsTest, OnlyAGainedPortraitIsWorn) {
  TestClient& client = LogInVeteran();
  Player& player = client.Self();
  ASSERT_FALSE(player.Info.UserIcons.empty());
  const int gained = player.Info.UserIcons.back();
  EXPECT_EQ(client.Ask<NsChangeUserIcon>(NcChangeUserIcon({.IconId = gained})).IconId, gained);
  EXPECT_NO_THROW(client.Ask<NsError>(NcChangeUserIcon({.IconId = 999'999})));
  EXPECT_EQ(player.Info.UserIcon, gained);
}

// Another captain's profile names him and his alliance as the realm knows them.
TEST_F(SettingsTest, AProfileNamesTheCaptainAndHisAlliance) {
  TestClient& client = LogInVeteran();
  Player& player = client.Self();
  const NsGetUserInfo profile = client.Ask<NsGetUserInfo>(NcGetUserInfo({.Uid = player.Info.UserId}));
  EXPECT_EQ(profile.Name, player.Info.UserName);
  EXPECT_EQ(profile.LeagueShortName, OwnLeague(player).Info.ShortName);
  EXPECT_EQ(profile.Level, player.Info.Level);
  EXPECT_NO_THROW(client.Ask<NsError>(NcGetUserInfo({.Uid = 123'456'789})));
}

}  // namespace VELMORA_UNITY_ID
}  // namespace velmora::sandbox
