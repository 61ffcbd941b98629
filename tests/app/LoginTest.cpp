// The whole client against the sandbox, where a journey cannot see enough or act at the right moment.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "app/procedures/ProcedureComponent.h"
#include "app/procedures/ProcedureLoadScene.h"
#include "app/procedures/ProcedureLogin.h"
#include "base/Hex.h"
#include "base/Strings.h"
#include "core/framework/GameCore.h"
#include "core/launch/BuiltinDataComponent.h"
#include "core/widgets/ProgressBar.h"
#include "data/TableConst.h"
#include "data/TableMgr.h"
#include "data/rows/DRCheckversion.h"
#include "drive/ErrorWatch.h"
#include "drive/GameClient.h"
#include "drive/Player.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "game/HotfixMain.h"
#include "game/ProcedureEvents.h"
#include "game/network/HotFixNetworkHelper.h"
#include "game/network/NetworkChannel.h"
#include "game/sdk/PlatformSDK.h"
#include "game/sdk/SDKComponent.h"
#include "game/support/NetworkTestAccess.h"
#include "messages/Player.h"
#include "messages/Session.h"
#include "models/ModelManager.h"
#include "models/player/UserCurrency.h"
#include "models/player/UserInfo.h"
#include "models/shop/Charge.h"
#include "panels/rename/ChangeFleetNameHelper.h"
#include "platform/NativeBridge.h"
#include "support/LogCapture.h"
#include "ui/UIExtension.h"
#include "ui/UIFormController.h"
#include "ui/ids/account/Login.h"
#include "ui/ids/account/Profile.h"

namespace velmora {
inline namespace VELMORA_UNITY_ID {

// Keeps each request of one type that leaves from its making until Stop, and passes every request on as before.
template <class Request>
class SentRequests {
 public:
  SentRequests() : m_ToChannel(NetworkTestAccess::ToChannel()) {
    NetworkTestAccess::ToChannel() = {&m_Watcher, [this](const Msg::Context& head, const Msg::Packet& body) {
                                        if (const auto request = body.Clone().As<const Request>())
                                          m_Sent.push_back(request);
                                        m_ToChannel(head, body);
                                      }};
  }
  ~SentRequests() { Stop(); }
  SentRequests(const SentRequests&) = delete;
  SentRequests& operator=(const SentRequests&) = delete;

  void Stop() {
    if (m_Watching) NetworkTestAccess::ToChannel() = m_ToChannel;
    m_Watching = false;
  }
  const std::vector<Ref<const Request>>& Sent() const { return m_Sent; }

 private:
  Delegate<void(const Msg::Context&, const Msg::Packet&)> m_ToChannel;
  Trackable m_Watcher;
  std::vector<Ref<const Request>> m_Sent;
  bool m_Watching = true;
};

class LoginTest : public testing::Test {
 protected:
  void TearDown() override { EXPECT_NO_THROW(m_Errors.Check()); }

  // A new admiral starts with the tutorial, which holds every other touch; some tests are about what comes after it.
  enum class Tutorial { Play, Skip };

  void EnterGame(Tutorial tutorial = Tutorial::Play) {
    m_Player.WaitOpen("Loading", 30);
    if (tutorial == Tutorial::Skip) GameCore::BuiltinData().GameConfig.ForbidList.push_back("Guide");
    m_Player.WaitClosed("Loading", 30);
    m_Player.Advance(2);
  }

  template <class Procedure>
  void StepUntilIn() {
    for (int frame = 0; frame < 1000; ++frame) {
      const auto procedures = GameComponentManager::GetComponent<ProcedureComponent>();
      if (procedures && procedures->CurrentProcedure().As<Procedure>()) return;
      m_Client.Step(drive::Player::kFrameSeconds);
    }
    FAIL() << TypeName<Procedure>() << " was not entered.";
  }

  static UserInfo& User() { return ModelManager::Get<UserInfo>(); }

  LogCapture m_Log;
  drive::GameClient m_Client;
  drive::ErrorWatch m_Errors;
  drive::Player m_Player{m_Client};
};

// A guest's admiral is asked for under a name made of the user's id, to start in a new city.
TEST_F(LoginTest, AGuestGetsACharacterAndThenAsksForTheRestInOrder) {
  m_Client.ServerCommand("account new");
  StepUntilIn<ProcedureLogin>();
  SentRequests<Msg::NcCreateChar> asked;
  EnterGame();
  asked.Stop();
  EXPECT_EQ(User().UserName, Format("OM-SLG-{0}", User().UserId));
  ASSERT_EQ(asked.Sent().size(), 1u);
  EXPECT_EQ(asked.Sent().front()->Name, User().UserName);
  EXPECT_EQ(asked.Sent().front()->InitCity, "NewCity");

  const std::string requests = m_Client.ServerCommand("requests");
  size_t position = 0;
  for (const std::string& request :
       Split("NcLogin NcRequestUserInfo NcCreateChar NcSyncExploration NcInitMapSigns NcInitTreasures NcReqPartInfo "
             "NcReqPartList NcInitSubships NcGetTreasureChestState NcSyncDefenseHeros NcSyncDurable "
             "NcSyncDefenseReimburse NcSyncGuide NcInitSign NcMonsterCharge NcInitQuestionnaire NcGetLuckDrawInfos "
             "NcInitPveInfo NcGetCityViewLevel NcGetUnlockEntrances NcListGMNotice NcSyncUserLeague NcGetDailyTourCity "
             "NcInitRegister NcSyncGameInit",
             ' ')) {
    position = requests.find(request, position);
    ASSERT_NE(position, std::string::npos) << request << " is missing or early in: " << requests;
  }
}

// A new account's start, into the tutorial's first story at sea, is normal play: nothing in it is worth a warning.
TEST_F(LoginTest, ANewAccountsStartLogsNoWarning) {
  m_Client.ServerCommand("account new");
  EnterGame();
  m_Player.WaitOpen("StoryDialog", 10);
  m_Player.Advance(5);
  EXPECT_THAT(m_Log.Problems(), testing::IsEmpty());
}

// The loading bar, read frame by frame from its opening to its closing, rises through the middle, never falls, and
// is full when the harbour takes over.
TEST_F(LoginTest, TheLoadingBarFillsAsTheScenesLoad) {
  m_Player.WaitOpen("Loading", 30);
  std::vector<float> read;
  for (int frame = 0; frame < 2000 && UIExtension::GetUIFormByTableId(UIFormId::Loading); ++frame) {
    const auto form = UIExtension::GetUIFormByTableId(UIFormId::Loading);
    if (const auto bar = form->Object()->GetComponentInChildren<ProgressBar>()) read.push_back(bar->Progress());
    m_Client.Step(drive::Player::kFrameSeconds);
  }
  ASSERT_FALSE(UIExtension::GetUIFormByTableId(UIFormId::Loading)) << "The loading screen stayed.";
  ASSERT_FALSE(read.empty());
  EXPECT_TRUE(std::ranges::is_sorted(read)) << "The bar fell back.";
  EXPECT_TRUE(std::ranges::any_of(read, [](float progress) { return progress > 0.1f && progress < 0.9f; }))
      << "The bar jumped from empty to full.";
  EXPECT_FLOAT_EQ(read.back(), 1) << "The bar was not full when the harbour opened.";
}

TEST_F(LoginTest, TheLoginScreenTellsTheTimeSinceItsLastOpeningOnlyWhenThereWasOne) {
  LogCapture log;
  EnterGame(Tutorial::Skip);
  EXPECT_FALSE(log.Contains("passTime")) << "A first start has no earlier opening to measure from.";

  m_Client.Open("SettingAccount");
  m_Player.Tap("SettingAccount/BtnBinding");
  m_Player.Tap("SettingAccount/BtnUserCenter");
  m_Player.Tap("Confirm/Confirm");
  m_Player.WaitOpen("Login");
  const auto lines = log.Problems();
  const auto found =
      std::ranges::find_if(lines, [](const std::string& line) { return line.find("passTime") != std::string::npos; });
  ASSERT_NE(found, lines.end());
  EXPECT_THAT(*found, testing::ContainsRegex("passTime =[0-9]+\\.[0-9] s since the login screen last opened"));
}

// The game server hears of a binding from a report that names the account bound: the one that the settings now show,
// which the platform calls captain1 as its first account.
TEST_F(LoginTest, ABindingsReportNamesTheAccountThatTheSettingsShow) {
  EnterGame(Tutorial::Skip);
  SentRequests<Msg::NcUserBindAccount> reports;
  m_Client.Open("SettingAccount");
  m_Player.Tap("SettingAccount/BtnBinding");
  m_Player.ExpectText("SettingAccount/AccountInfo", "Your progress is bound to captain1");
  m_Player.Advance(1);
  reports.Stop();
  ASSERT_EQ(reports.Sent().size(), 1u);
  EXPECT_EQ(reports.Sent().front()->Account, "captain1");
}

// The game server learns whom it serves from the user-info request: the account and the user that the SDK has signed
// in, and the device as the SDK described it when it started. The sandbox hands back the request as it received it.
TEST_F(LoginTest, TheUserInfoRequestCarriesTheAccountAndDeviceThatTheSdkReports) {
  EnterGame(Tutorial::Skip);
  // A guest of the device logs in before the SDK has started: it knows nothing of the phone, and he is a tourist.
  {
    ASSERT_FALSE(HotfixMain::SDK().Get<PlatformSDK>()->IsInited);
    Msg::NcRequestUserInfo sent;
    sent.MergeFrom(FromHex(m_Client.ServerCommand("user-info")));
    EXPECT_TRUE(sent.IsTourist);
    for (const auto& [field, value] : {std::pair{"PhoneId", sent.PhoneId}, std::pair{"Ua", sent.Ua},
                                       std::pair{"Channel", sent.Channel}, std::pair{"Account", sent.Account}})
      EXPECT_EQ(value, "Undefine") << field;
  }
  m_Client.Open("SettingAccount");
  m_Player.Advance(1);
  PlatformSDK& sdk = *HotfixMain::SDK().Get<PlatformSDK>();
  ASSERT_TRUE(sdk.IsInited);
  // The desktop SDK leaves the sub-channel, the advertising ids and the device's serials empty; a phone's describes
  // them all, each different, so that a field sent from another's value shows.
  sdk.OnInit(true, "ok",
             {.Model = "Tern 7",
              .Build = "arm64-v8a",
              .PhoneId = "phone-5150",
              .AppId = "velmora",
              .SDKChannelId = "store-12",
              .SubChannel = "harbour-fair",
              .AndroidId = "a1b2c3d4",
              .Mac = "02:00:5e:10:00:01",
              .OS = "Android 14",
              .SN = "SN-7731",
              .NetWork = "wifi",
              .OAID = "oaid-4471",
              .GAID = "gaid-9083",
              .Region = "PT",
              .Display = "1080x2400"});
  m_Player.Tap("SettingAccount/BtnSwitch");
  m_Player.Tap("Confirm/Confirm");
  m_Player.WaitOpen("Login");
  m_Player.Tap("Login/EnterButton");
  m_Player.WaitOpen("SLGMain", 30);

  Msg::NcRequestUserInfo sent;
  sent.MergeFrom(FromHex(m_Client.ServerCommand("user-info")));
  EXPECT_EQ(sent.Account, "captain1");
  EXPECT_EQ(sent.Account, sdk.AccountName);
  EXPECT_FALSE(sdk.Uid.empty());
  EXPECT_EQ(sent.SDKUID, sdk.Uid);
  // The address that the game's connection goes out from, as its socket names it.
  EXPECT_FALSE(sent.IP.empty());
  EXPECT_EQ(sent.IP, HotfixMain::NetworkChannel().LocalIPAddress());
  // The built-in settings make this an Android build that goes by Google's advertising id.
  ASSERT_EQ(GameCore::BuiltinData().GameConfig.SdkType, "1");
  EXPECT_EQ(sent.Platform, "Android");
  for (const auto& [field, value, reported] :
       {std::tuple{"Channel", sent.Channel, sdk.ChannelId},
        std::tuple{"SDKChannelId", sent.SDKChannelId, sdk.SDKChannelId},
        std::tuple{"SubChannel", sent.SubChannel, sdk.SubChannel}, std::tuple{"PhoneId", sent.PhoneId, sdk.PhoneId},
        std::tuple{"Ua", sent.Ua, sdk.Ua}, std::tuple{"Model", sent.Model, sdk.Model},
        std::tuple{"AppId", sent.AppId, sdk.AppId}, std::tuple{"AndroidId", sent.AndroidId, sdk.AndroidId},
        std::tuple{"Mac", sent.Mac, sdk.Mac}, std::tuple{"OS", sent.OS, sdk.OS},
        std::tuple{"Build", sent.Build, sdk.Build}, std::tuple{"NetWork", sent.NetWork, sdk.NetWork},
        std::tuple{"UDID", sent.UDID, sdk.GAID}, std::tuple{"SN", sent.SN, sdk.SN},
        std::tuple{"Display", sent.Display, sdk.Display}}) {
    EXPECT_FALSE(reported.empty()) << field;
    EXPECT_EQ(value, reported) << field;
  }
  EXPECT_FALSE(sent.IsTourist) << "captain1 is a named account.";

  // Switched back to the device's guest, the SDK signs in a tourist, and the server is told so.
  m_Client.Open("SettingAccount");
  m_Player.Tap("SettingAccount/BtnUserCenter");
  m_Player.Tap("Confirm/Confirm");
  m_Player.WaitOpen("Login");
  m_Player.Tap("Login/EnterButton");
  m_Player.WaitOpen("SLGMain", 30);
  ASSERT_TRUE(sdk.IsTourist);
  Msg::NcRequestUserInfo again;
  again.MergeFrom(FromHex(m_Client.ServerCommand("user-info")));
  EXPECT_TRUE(again.IsTourist);
  EXPECT_EQ(again.PhoneId, sdk.PhoneId);
}

// The login screen shows the tips of tables/checkversion.txt one after another, each for its ShowTime, in the table's
// order from wherever it starts.
TEST_F(LoginTest, TheLoginScreensTipsFollowEachOtherInTheTablesOrder) {
  EnterGame(Tutorial::Skip);
  std::vector<std::string> tips;
  for (const DRCheckversion& tip : TableMgr::Rows<DRCheckversion>())
    tips.push_back(tip.CheckVersionlanguageText.GetString());
  ASSERT_GE(tips.size(), 3u);
  const auto after = [&](const std::string& tip) {
    const auto shown = std::ranges::find(tips, tip);
    EXPECT_NE(shown, tips.end()) << "\"" << tip << "\" is no tip";
    return shown == tips.end() ? std::string() : tips[(shown - tips.begin() + 1) % tips.size()];
  };
  m_Client.Open("SettingAccount");
  m_Player.Tap("SettingAccount/BtnBinding");
  m_Player.Tap("SettingAccount/BtnUserCenter");
  m_Player.Tap("Confirm/Confirm");
  m_Player.WaitOpen("Login");

  m_Player.ExpectText("Login/RandomTips", "*");
  const std::string first = m_Player.Find("Login/RandomTips")->GetComponent<Text>()->GetText();
  // The first may have shown for a while already; the next comes within a ShowTime and stays for one.
  const std::string second = after(first);
  m_Player.ExpectText("Login/RandomTips", second);
  m_Player.Advance(static_cast<float>(TableMgr::Rows<DRCheckversion>().front().ShowTime) - 0.5f);
  m_Player.ExpectText("Login/RandomTips", second);
  m_Player.Advance(1);
  m_Player.ExpectText("Login/RandomTips", after(second));
}

// An account server that cannot be reached is tried again and again for a minute from the login screen's opening, with
// the wheel turning; then the player is told, and the wheel stops.
TEST_F(LoginTest, AnAccountServerThatCannotBeReachedIsToldAfterAMinuteOfTries) {
  m_Errors.Allow("Network");
  EnterGame(Tutorial::Skip);
  m_Client.Open("SettingAccount");
  m_Player.Tap("SettingAccount/BtnBinding");
  m_Player.Tap("SettingAccount/BtnUserCenter");
  // Nothing listens on the first port.
  GameCore::BuiltinData().GameConfig.AccountServerPort = "1";
  m_Player.Tap("Confirm/Confirm");
  m_Player.WaitOpen("Login");
  m_Player.Tap("Login/EnterButton");
  m_Player.Advance(50);
  m_Player.ExpectVisible("Login/Loading");
  EXPECT_FALSE(m_Player.Find("Toast"));
  // The minute runs out within the next few seconds, and the toast shows for a few.
  m_Player.Advance(7);
  m_Player.ExpectText("Toast/Text", "Your account couldn't be verified.");
  m_Player.ExpectHidden("Login/Loading");
}

TEST_F(LoginTest, AnAccountFrozenWhileTheScenesLoadIsToldAndForgotten) {
  StepUntilIn<ProcedureLoadScene>();
  m_Client.ServerCommand("block");
  m_Player.Advance(10);
  ASSERT_NE(User().UserId, 0);
  m_Player.ExpectText("Confirm/Description", "*frozen*");

  // The guest logs in again at once, and is stopped at the gate this time.
  m_Player.Tap("Confirm/Confirm");
  m_Player.Advance(2);
  EXPECT_EQ(User().UserId, 0);

  m_Client.ServerCommand("unblock");
  m_Player.Tap("Confirm/Confirm");
  EnterGame();
  EXPECT_EQ(User().UserName, "Marlow");
}

TEST_F(LoginTest, AGateThatCannotBeReachedDoesNotSpoilTheNextLogin) {
  m_Errors.Allow("Can't connect to gate.example:9000.");
  m_Errors.Allow("Network");
  for (const std::string gate : {"gate.example:9000", "127.0.0.1:1"}) {
    StepUntilIn<ProcedureLogin>();
    UIExtension::CloseUIForm(UIFormId::Login);
    EALoginSuccess::FireNow(gate, "token");
    EnterGame();
    EXPECT_TRUE(HotfixMain::NetworkChannel().Connected()) << gate;
    m_Client.ServerCommand("drop");
  }
}

TEST_F(LoginTest, AnSdkThatFailsToStartIsTriedAgainOnlyWhenThePlayerAsks) {
  m_Errors.Allow("init sdk failed");
  EnterGame();
  int attempts = 0;
  NativeBridge::Instance().CurrentActivity()->Define("initSDK", [&attempts](const NativeArgs& args) {
    ++attempts;
    args[0].Object()->Call("onInitResult", false, "offline");
  });

  m_Client.Open("SettingAccount");
  m_Player.Advance(2);
  EXPECT_EQ(attempts, 1);
  m_Player.Tap("SettingAccount/BtnReTry");
  m_Player.Advance(2);
  EXPECT_EQ(attempts, 2);
}

TEST_F(LoginTest, APurchaseReachesTheServerThroughTheStoresNotification) {
  EnterGame();
  m_Client.Open("SettingAccount");
  m_Player.ExpectVisible("SettingAccount/BtnBinding");
  const auto diamonds = [] { return ModelManager::Get<UserCurrency>().GetCurrenciesValue(Msg::EMoneyType::MtDiamond); };
  const int64_t before = diamonds();

  ModelManager::Get<Charge>().TryPay("velmora.product1");
  m_Player.ExpectText("Confirm/Description", "*0.99 USD*");
  m_Player.Tap("Confirm/Confirm");
  m_Player.Advance(1);
  EXPECT_GT(diamonds(), before);
}

TEST_F(LoginTest, TheFirstRenameCannotBeDismissedAndLaterOnesCan) {
  m_Client.ServerCommand("account new");
  EnterGame(Tutorial::Skip);
  ChangeFleetNameHelper::OpenChangeName(false);
  m_Player.ExpectVisible("ConfirmChangeName/LargeComfirmBtn");
  m_Player.TapAt({20, 20});
  m_Player.Back();
  m_Player.Type("ConfirmChangeName/Writer", "Drake");
  m_Player.Tap("ConfirmChangeName/LargeComfirmBtn");
  m_Player.ExpectText("Toast/Text", "*6 to 12*");

  m_Player.Tap("ConfirmChangeName/RandomBtn");
  m_Player.Tap("ConfirmChangeName/LargeComfirmBtn");
  m_Player.WaitClosed("ConfirmChangeName");
  EXPECT_THAT(User().UserName, testing::Not(testing::StartsWith("OM-SLG")));
  // The daily sign-in comes up once the first rename has closed, over the forms opened after it.
  m_Player.WaitOpen("Sign");

  ChangeFleetNameHelper::OpenChangeName(false);
  m_Player.Tap("ConfirmChangeName/CancelBtn");
  m_Player.WaitClosed("ConfirmChangeName");
}

// Held in a dialog that asks for what he has not got, the player could never leave it.
TEST_F(LoginTest, AFirstRenameThatThePlayerCannotPayForCanBeDismissed) {
  m_Client.ServerCommand("account new");
  EnterGame(Tutorial::Skip);
  m_Client.ServerCommand("item " + std::to_string(GetIntConst(TableConst::RenameItem)) + " 0");
  m_Client.ServerCommand("money MtDiamond 0");
  m_Player.Advance(1);
  ChangeFleetNameHelper::OpenChangeName(false);
  m_Player.Tap("ConfirmChangeName/CancelBtn");
  m_Player.WaitClosed("ConfirmChangeName");
}

TEST_F(LoginTest, AnotherPlayersCardLeadsToWhatCanBeDoneWithThem) {
  EnterGame();
  const int64_t veteran = User().UserId;
  UIExtension::OpenUIForm(UIFormId::UserInfo, veteran);
  m_Player.ExpectText("UserInfo/UserName", "Marlow");
  m_Player.ExpectHidden("UserInfo/BtnInteract");

  m_Client.ServerCommand("account new");
  m_Client.ServerCommand("drop");
  EnterGame(Tutorial::Skip);
  UIExtension::OpenUIForm(UIFormId::UserInfo, veteran);
  m_Player.Tap("UserInfo/BtnInteract");
  m_Player.ExpectText("UserInteract/LabLv", "Level 25");
  m_Player.ExpectHidden("UserInteract/BtnCarriageRes");
  m_Player.Tap("UserInteract/BtnClose");
  // His alliance's page can be opened: the button is not greyed.
  m_Player.ExpectTint("UserInfo/BtnShowLeague", "#FFFFFF");
  m_Player.Tap("UserInfo/ReturnBtn");
  m_Player.WaitClosed("UserInfo");

  // Two captains of no alliance are no allies either: once the veteran has left his, there is nothing to ship to
  // the newcomer or station with him.
  const int64_t newcomer = User().UserId;
  m_Client.ServerCommand("account veteran");
  m_Client.ServerCommand("drop");
  EnterGame();
  m_Client.ServerCommand("league-leave");
  m_Player.Advance(1);
  UIExtension::OpenUIForm(UIFormId::UserInfo, newcomer);
  m_Player.Tap("UserInfo/BtnInteract");
  m_Player.ExpectVisible("UserInteract/BtnChat");
  for (const char* ally : {"BtnCarriageRes", "BtnStationed", "BtnReinforcement"})
    m_Player.ExpectHidden(std::string("UserInteract/") + ally);
  m_Player.Tap("UserInteract/BtnClose");
  // His profile has come, and it names no alliance, whose page is greyed.
  m_Player.ExpectText("UserInfo/LeagueName", "None");
  m_Player.ExpectTint("UserInfo/BtnShowLeague", "#808080");
  m_Player.Tap("UserInfo/ReturnBtn");
  m_Player.WaitClosed("UserInfo");

  // The server knows no such player: there is nobody to write to or visit.
  UIExtension::OpenUIForm(UIFormId::UserInfo, int64_t{987654321});
  m_Player.Advance(1);
  m_Player.ExpectHidden("UserInfo/BtnInteract");
}

}  // namespace VELMORA_UNITY_ID
}  // namespace velmora
