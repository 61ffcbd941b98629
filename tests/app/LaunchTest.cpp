// Starts the real client against the sandbox's update server, over HTTP.
#include "app/Client.h"
#include "base/DateTime.h"
#include "base/Files.h"
#include "base/Random.h"
#include "base/Strings.h"
#include "core/launch/BuiltinDataComponent.h"
#include "core/launch/screen/LaunchFormController.h"
#include "core/resources/ResourceComponent.h"
#include "core/resources/ResourceEvents.h"
#include "core/services/localization/LocalizationComponent.h"
#include "core/support/TestPackage.h"
#include "core/widgets/ProgressBar.h"
#include "engine/app/Application.h"
#include "engine/app/DeviceInfo.h"
#include "engine/assets/AssetLibrary.h"
#include "engine/net/HttpRequest.h"
#include "engine/prefab/ReferenceCollector.h"
#include "engine/scene/Input.h"
#include "engine/scene/Scene.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "platform/Analytics.h"
#include "release/ResourceRelease.h"
#include "sandbox_control/SandboxProcess.h"
#include "support/LogCapture.h"
#include "support/Paths.h"

namespace velmora {
inline namespace VELMORA_UNITY_ID {

namespace fs = std::filesystem;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::StartsWith;

// Tests pick packages by number, up to p5 and the last one, and the expected request counts are
// built on this value.
constexpr int kPackageCount = 8;

std::string PackageName(int index) { return Format("cargo/p{0}", index); }

// The packages take turns in being compressible, and in their load types.
std::string Cargo(int index) {
  // The index is the seed, so the same index gives the same bytes on each call. That lets the
  // expected content be made again instead of being kept. Packages 0, 3 and 6 are all x, the
  // others random.
  Random random(index);
  std::string bytes(30'000, 'x');
  if (index % 3 != 0) std::ranges::generate(bytes, [&] { return static_cast<char>(random.Next(256)); });
  return bytes;
}

class LaunchTest : public testing::Test, public Trackable {
 protected:
  // The shipped folder gets only the built-in package, so all the cargo has to come from the
  // update server unless a test provides it in another way.
  LaunchTest() {
    fs::create_directories(m_Shipped);
    fs::create_symlink(BuildDir() / "content/builtin.pak", m_Shipped / "builtin.pak");
    for (int i = 0; i < kPackageCount; ++i) {
      const std::string name = PackageName(i);
      // With eight packages, i % 4 gives each of the four load types twice.
      m_Release.AddPackage({name}, TestPackage({{name, Cargo(i)}}), {{name}}, static_cast<LoadType>(i % 4));
    }
    m_Release.WriteUpdateFolder(m_Updates);
  }

  // Ends the running client without any farewell, as if it had been killed, and starts another.
  void Start(std::string config = "", NetworkReachability network = NetworkReachability::ReachableViaLocalAreaNetwork) {
    m_Log.reset();
    // Only the client goes. The data folder stays, so whatever one start has stored is what the
    // next one finds.
    m_Client.reset();
    if (config.empty()) config = Format(R"({{"Updatable": true, "ConfigUrl": "{0}"}})", Url("gconfig.json"));
    Clock::Freeze(DateTime(2024, 3, 6));
    m_Client.emplace(ClientOptions{.Engine = {.Headless = true},
                                   .ContentFolder = m_Shipped,
                                   .DataFolder = m_Data,
                                   .ConfigJson = config,
                                   .GameLayerEntry = {this, [this] { ++m_Entries; }}});
    m_Log.emplace();
    // Counted anew for each start, so ReachesTheGame speaks of the current client only.
    m_Entries = 0;
    // Set once the client exists but before its first step, so a test can still replace the locale
    // between Start and that step.
    DeviceInfo::Instance().Locale = "en_US";
    SimulateReachability(network);
  }

  std::string Url(const std::string& file) const { return Format("http://{0}/update/{1}", m_Server.Address(), file); }

  // Sets the server's switches, and gives the requests that it has had since the last call.
  std::vector<std::string> Control(const std::string& switches = "") {
    const auto request = HttpRequest::Get(Url("control?" + switches));
    request->Send();
    request->Wait();
    std::vector<std::string> requests = Split(request->Body(), '\n');
    // Each request ends with a newline, so splitting leaves an empty piece at the end: "a\nb\n"
    // gives a, b and an empty string, which is dropped here.
    requests.pop_back();
    return requests;
  }

  // Gives null while there is no launch screen, which callers also use to see that it has closed.
  static Handle<SceneObject> Element(const std::string& name) {
    const auto screen = SceneTree::Instance().Find("LaunchForm");
    return screen ? screen->GetComponent<ReferenceCollector>()->Get(name) : nullptr;
  }
  static std::string TextOf(const std::string& name) {
    // The screen's texts may hold no-break spaces; plain ones let tests compare with ordinary
    // strings. The element must exist, so wait for it with Shows first.
    return ReplaceAll(Element(name)->GetComponent<Text>()->GetText(), "\u00A0", " ");
  }

  [[nodiscard]] bool Shows(const std::string& name) {
    // Keeps stepping for up to 10 seconds, and asks for the element anew each time, because the
    // screen may not exist yet when the wait begins.
    return m_Client->StepUntil([&] { return Element(name) && Element(name)->ActiveInHierarchy(); }, 10);
  }
  [[nodiscard]] bool ReachesTheGame(float seconds = 10) {
    return m_Client->StepUntil([&] { return m_Entries > 0; }, seconds);
  }

  void Tap(const std::string& name) {
    // A failed assertion leaves only this helper, and the test that called it carries on.
    ASSERT_TRUE(Shows(name));
    m_Client->Step();
    // Read after one more step, since an element that has only just become active may not have its
    // final place yet.
    const Vector2 point = Element(name)->GetComponent<RectTransform>()->ScreenRect().Center();
    Input::Post(TouchEvent{0, TouchPhase::Began, point});
    Input::Post(TouchEvent{0, TouchPhase::Ended, point});
    while (Input::IsBusy()) m_Client->Step();
  }

  // With VELMORA_SHOTS set to a folder, for a look at the screen.
  void Shot(const std::string& name) {
    if (const char* folder = std::getenv("VELMORA_SHOTS"))
      m_Client->GetEngine().SaveScreenshot(fs::path(folder) / name);
  }

  void ExpectEveryAssetToLoad() {
    int loaded = 0;
    for (int i = 0; i < kPackageCount; ++i) {
      // The comparison adds 1 only when the content is right, so wrong bytes show up as a count
      // that never reaches eight.
      GameCore::Resource().Load<TextAsset>(
          PackageName(i), {this, [&loaded, i](const Ref<TextAsset>& asset) { loaded += asset->Text() == Cargo(i); }});
    }
    EXPECT_TRUE(m_Client->StepUntil([&] { return loaded == kPackageCount; }, 2));
  }

  void ExpectTheDialogThatQuits() {
    ASSERT_TRUE(Shows("UpdateErrorButton"));
    EXPECT_EQ(TextOf("Message"), Localize("CheckVersion.Tips10"));
    Tap("UpdateErrorButton");
    EXPECT_TRUE(Application::Instance().IsQuitting());
    EXPECT_EQ(m_Entries, 0);
  }

  fs::path ServedFile(int index) const {
    for (const fs::path& file : fs::directory_iterator(m_Updates / "Android/cargo")) {
      // Served names carry something between the number and the extension, hence the search by
      // prefix. The dot belongs to it: without one, p1 would also match p10.
      if (file.filename().string().starts_with(Format("p{0}.", index))) return file;
    }
    return {};
  }

  // The order of these members matters. The paths build on the root and the server needs the
  // updates folder; destruction runs backwards, so the log and the client go before the server,
  // and the root goes last.
  TemporaryFolder m_Root;
  const fs::path m_Shipped = m_Root.Path() / "shipped";
  const fs::path m_Updates = m_Root.Path() / "updates";
  const fs::path m_Data = m_Root.Path() / "data";
  pack::ResourceRelease m_Release{"1.0.0", 5};
  sandbox::SandboxProcess m_Server{{.DataFolder = {}, .Arguments = {"--updates", m_Updates}}};
  std::optional<Client> m_Client;
  std::optional<LogCapture> m_Log;
  int m_Entries = 0;
};

// An up-to-date client still asks for these two documents, but for neither the version list nor a
// package.
const auto kNothingToFetch = ElementsAre("gconfig.json", "version.xml");

TEST_F(LaunchTest, TheDefaultBuildReachesTheGameOfflineAndOnlyOnce) {
  // This test runs on the build's full content instead of the nearly empty shipped folder.
  fs::remove_all(m_Shipped);
  fs::create_directory_symlink(BuildDir() / "content", m_Shipped);
  Start("{}", NetworkReachability::NotReachable);
  ASSERT_TRUE(ReachesTheGame());

  GameCore::Localization().LoadDictionary("Default");
  EXPECT_TRUE(m_Client->StepUntil([] { return GameCore::Localization().DictionaryCount() > 0; }));
  // A further second of stepping must not enter the game again.
  EXPECT_FALSE(m_Client->StepUntil([&] { return m_Entries > 1; }, 1));
  EXPECT_THAT(m_Log->Problems(), IsEmpty());
  EXPECT_THAT(Control(), IsEmpty());
}

TEST_F(LaunchTest, AnUnsupportedLanguageGivesWayToTheBuildsDefaultForGood) {
  Start(R"({"SdkType": "2"})");
  DeviceInfo::Instance().Locale = "ja_JP";
  m_Client->Step();
  EXPECT_EQ(GameCore::Resource().CurrentVariant(), "zh-cn");

  // Start puts the locale back to en_US, so Chinese can only come from what the first start
  // stored.
  Start("{}");
  m_Client->Step();
  EXPECT_EQ(GameCore::Localization().Language(), Language::ChineseSimplified);
}

TEST_F(LaunchTest, AsksBeforeDownloadingOverAMobileNetworkAndFetchesNothingNextTime) {
  Start("", NetworkReachability::ReachableViaCarrierDataNetwork);
  ASSERT_TRUE(Shows("Comfirm"));
  Shot("consent.png");
  EXPECT_THAT(TextOf("Message"), HasSubstr("Kb"));
  Tap("Cancel");
  EXPECT_TRUE(Application::Instance().IsQuitting());
  // The version list is fetched before the question, which names the size of the download. No
  // package has been asked for yet.
  EXPECT_THAT(Control(), ElementsAre("gconfig.json", "version.xml", StartsWith("Android/version.")));

  // The built-in settings name another account server, which refuses, so that only the one that the remote
  // configuration names leads to the sandbox.
  Start(Format(R"({{"Updatable": true, "Server": "127.0.0.2", "ConfigUrl": "{0}"}})", Url("gconfig.json")),
        NetworkReachability::ReachableViaCarrierDataNetwork);
  Tap("Comfirm");
  const auto bar = Element("Progress")->GetComponent<ProgressBar>();
  // Catches the download under way: the bar has passed 0.3 and, by the next check, must not be
  // full.
  ASSERT_TRUE(m_Client->StepUntil([&] { return bar->Progress() > 0.3f; }));
  EXPECT_LT(bar->Progress(), 1);
  EXPECT_THAT(TextOf("UpgradeInfo"), StartsWith("Taking on cargo"));
  Shot("download.png");
  ASSERT_TRUE(ReachesTheGame());
  EXPECT_EQ(TextOf("UpgradeInfo"), Localize("CheckVersion.Tips14"));
  // The login goes to the account server that the remote configuration names.
  EXPECT_EQ(GameCore::BuiltinData().GameConfig.Server + ":" + GameCore::BuiltinData().GameConfig.AccountServerPort,
            m_Server.Address());
  ExpectEveryAssetToLoad();
  // Two documents and eight packages make 10. The version list is not among them, because the
  // start that was cancelled had already stored it.
  EXPECT_EQ(Control().size(), 2u + kPackageCount);
  EXPECT_THAT(m_Log->Problems(), IsEmpty());

  Start("", NetworkReachability::ReachableViaCarrierDataNetwork);
  // No tap is needed in spite of the mobile network, as there is nothing left to ask about.
  ASSERT_TRUE(ReachesTheGame());
  EXPECT_THAT(Control(), kNothingToFetch);
  ExpectEveryAssetToLoad();
  LaunchFormController::Close();
  EXPECT_FALSE(Element("Progress"));
}

TEST_F(LaunchTest, GoesOnAfterBeingKilledWithoutFetchingFinishedPackagesAgain) {
  Start();
  m_Client->Step();
  std::vector<std::string> finished;
  ResourceUpdateSuccessEventArgs::Subscribe(
      this, [&](const ResourceUpdateSuccessEventArgs& event) { finished.push_back(event.Name); });
  // Stops at the first finished package, which leaves others for the next start.
  ASSERT_TRUE(m_Client->StepUntil([&] { return !finished.empty(); }));

  Start();
  // Throws away the first client's requests. The new client has not taken a step yet, so none of
  // its own are lost.
  Control();
  ASSERT_TRUE(ReachesTheGame());
  const std::vector<std::string> requests = Control();
  for (const std::string& name : finished) EXPECT_THAT(requests, Not(Contains(HasSubstr(name))));
  // The last package must still be fetched; otherwise the first run had not been interrupted at
  // all.
  EXPECT_THAT(requests, Contains(HasSubstr(PackageName(kPackageCount - 1))));
  ExpectEveryAssetToLoad();
}

TEST_F(LaunchTest, ResumesAPartialFileAndStartsAnUnusableOneOver) {
  // The first 1000 bytes are genuine, so one request for the rest, from byte 1000 on, completes
  // the file.
  ASSERT_TRUE(WriteFileAtomically(m_Data / "cargo/p1.dat.download", ReadFile(ServedFile(1))->substr(0, 1000)));
  // As long as the piece above, but junk. That shows only once the rest has been added, so the
  // file is fetched a second time from its beginning.
  ASSERT_TRUE(WriteFileAtomically(m_Data / "cargo/p2.dat.download", std::string(1000, '?')));
  // At 100,000 bytes this is longer than the 30,000 of cargo, so there is nothing to continue, and
  // a single request fetches it whole.
  ASSERT_TRUE(WriteFileAtomically(m_Data / "cargo/p3.dat.download", std::string(100'000, '?')));
  fs::copy_file(ServedFile(4), m_Data / "cargo/p4.dat.download");
  Start();
  ASSERT_TRUE(ReachesTheGame());

  const std::vector<std::string> requests = Control();
  EXPECT_THAT(requests, Contains(HasSubstr("p1.")).Times(1));
  EXPECT_THAT(requests, Contains(Format("Android/cargo/{0} bytes=1000-", ServedFile(1).filename())));
  EXPECT_THAT(requests, Contains(HasSubstr("p2.")).Times(2));
  EXPECT_THAT(requests, Contains(HasSubstr("p3.")).Times(1));
  ExpectEveryAssetToLoad();
}

TEST_F(LaunchTest, RefusesACorruptPackageFourTimesAndKeepsTheOthers) {
  Control("corrupt=p5.");
  Start();
  ExpectTheDialogThatQuits();
  // Reads the requests and lifts the fault in one call, so that the next start gets a good copy.
  EXPECT_THAT(Control("corrupt="), Contains(HasSubstr("p5.")).Times(4));
  EXPECT_FALSE(fs::exists(m_Data / "cargo/p5.dat"));

  Start();
  ASSERT_TRUE(ReachesTheGame());
  EXPECT_THAT(Control(), ElementsAre("gconfig.json", "version.xml", HasSubstr("p5.")));
}

// A device that fills during the update says so, where any other failure says only to start again; once there is
// room, the next start goes on where it stopped.
TEST_F(LaunchTest, ADeviceThatFillsDuringTheUpdateSaysSo) {
  Start();
  // Waits for the first package to be stored, so that the disk fills in the middle of the update
  // and not before it.
  ASSERT_TRUE(m_Client->StepUntil([&] { return fs::exists(m_Data / "cargo/p0.dat"); }, 10));
  {
    // The disk is full only until the end of this block, which gives the start after it room
    // again.
    const SimulatedFullDisk full;
    ASSERT_TRUE(Shows("UpdateErrorButton"));
    Shot("device-full.png");
    EXPECT_EQ(TextOf("Message"), Localize("CheckVersion.Tips15"));
    EXPECT_THAT(TextOf("Message"), HasSubstr("no room left on this device"));
    EXPECT_TRUE(m_Log->Contains("No space left on device"));
  }
  Start();
  ASSERT_TRUE(ReachesTheGame());
  ExpectEveryAssetToLoad();
}

TEST_F(LaunchTest, FiveFailedAttemptsEndInADialogWhoseRetrySucceeds) {
  const std::pair<std::string, std::string> cases[] = {
      {"fail", "gconfig.json"}, {"fail", "version.xml"}, {"corrupt", "Android/version."}};
  for (const auto& [fault, file] : cases) {
    SCOPED_TRACE(file);
    // The round before ended in the game and left a version list behind. With that in place the
    // third case would never ask for the file it spoils.
    fs::remove(m_Data / "version.dat");
    // Seven faults are spread over two runs. The first start uses up five and shows the dialog;
    // the retry meets the other two and succeeds at its third request, hence the counts of 5 and
    // 3.
    Control(Format("{0}={1}&{0}-times=7", fault, file));
    Start();
    ASSERT_TRUE(Shows("UpdateErrorButton"));
    Shot("error.png");
    EXPECT_EQ(TextOf("Message"), Localize("ErrorTips1"));
    EXPECT_FALSE(Element("Loading")->ActiveSelf());
    EXPECT_THAT(Control(), Contains(StartsWith(file)).Times(5));

    Tap("UpdateErrorButton");
    ASSERT_TRUE(ReachesTheGame());
    EXPECT_THAT(Control(), Contains(StartsWith(file)).Times(3));
  }
}

TEST_F(LaunchTest, AServerThatIsDownOrADocumentWithoutThePlatformEndsInTheSameDialog) {
  // Nothing is expected to listen on port 1 of the local machine, so each attempt fails to
  // connect.
  Start(R"({"Updatable": true, "ConfigUrl": "http://127.0.0.1:1/gconfig.json"})");
  ASSERT_TRUE(Shows("Loading"));
  Shot("waiting.png");
  ASSERT_TRUE(Shows("UpdateErrorButton"));
  EXPECT_THAT(m_Log->Problems(), Contains(HasSubstr("Web request failure")).Times(5));

  // The document is well-formed and names a version, but has no entry for the platform.
  ASSERT_TRUE(
      WriteFileAtomically(m_Updates / "version.xml", R"(<ResourceVersionInfo LatestInternalResourceVersion="5"/>)"));
  Start();
  ASSERT_TRUE(Shows("UpdateErrorButton"));
  EXPECT_EQ(TextOf("Message"), Localize("ErrorTips1"));
}

TEST_F(LaunchTest, FollowsARedirectToAForcedUpdate) {
  ASSERT_TRUE(WriteFileAtomically(m_Updates / "old.json", Format(R"({{"Redirect": "{0}"}})", Url("gconfig.json"))));
  Control("force-update=https://example.org/velmora");
  Start(Format(R"({{"Updatable": true, "ConfigUrl": "{0}"}})", Url("old.json")));
  std::string opened;
  Application::Instance().OnOpenUrl.Add(this, [&](const std::string& url) { opened = url; });

  // The button that elsewhere retries or quits opens the store address here.
  Tap("UpdateErrorButton");
  EXPECT_EQ(opened, "https://example.org/velmora");
  EXPECT_FALSE(ReachesTheGame(1));
  // The launch stops after the configuration: version.xml is never asked for.
  EXPECT_THAT(Control(), ElementsAre("old.json", "gconfig.json"));
}

TEST_F(LaunchTest, AnAnnouncementHoldsTheLaunchUntilTheServerWithdrawsIt) {
  const std::string notice = "The harbour is closed while we dredge the channel. We expect to open again at noon.";
  // The notice travels inside a query string, so its spaces and punctuation have to be encoded.
  Control("announcement=" + UrlEncode(notice));
  Start();
  ASSERT_TRUE(Shows("Announcement"));
  EXPECT_EQ(TextOf("AnnouncementTitle"), "Harbour Notice");
  EXPECT_EQ(TextOf("AnnouncementContent"), notice);

  Tap("AnnouncementCloseButton");
  // Closing the notice while the server still sends it must not let the player in; a message
  // appears instead.
  EXPECT_FALSE(ReachesTheGame(0.7f));
  EXPECT_TRUE(m_Client->StepUntil([] { return TextOf("TextMessage") == Localize("ErrorTips2"); }));
  Shot("announcement.png");

  Control("announcement=");
  // The same tap now finds the announcement withdrawn, and the launch goes on without a new start.
  Tap("AnnouncementCloseButton");
  EXPECT_TRUE(ReachesTheGame());
}

TEST_F(LaunchTest, UnpacksTheExpansionFileOnceAndDownloadsWhenThereIsNone) {
  Control("expansion=1");
  Start();
  ASSERT_TRUE(ReachesTheGame());
  EXPECT_TRUE(m_Log->Contains("OnUnzipFailed"));
  // With no expansion file to unpack, everything is downloaded: the two documents, the version
  // list and eight packages, 11 in all.
  EXPECT_EQ(Control().size(), 3u + kPackageCount);

  fs::remove_all(m_Data / "cargo");
  // Without the stored packages and list, the next start has only the expansion file to draw on.
  fs::remove(m_Data / "version.dat");
  const std::string package = Application::Instance().Identifier;
  // Android's naming for expansion files: main, a version number and the package name, in a folder
  // that bears the package name too.
  m_Release.WriteExpansionFile(m_Data / Format("{0}/main.1.{0}.obb", package));
  for (const bool isFirstStart : {true, false}) {
    Start();
    ASSERT_TRUE(ReachesTheGame(600));
    // Only the first start unpacks. The second finds the packages in the data folder, and neither
    // one downloads any.
    EXPECT_EQ(m_Log->Contains("UnZip Obb"), isFirstStart);
    EXPECT_THAT(Control(), kNothingToFetch);
    ExpectEveryAssetToLoad();
  }
}

TEST_F(LaunchTest, ABadDownloadedListEndsInADialogAndTheNextStartRecovers) {
  ASSERT_TRUE(WriteFileAtomically(m_Data / "list.dat", "rubbish"));
  Start();
  ExpectTheDialogThatQuits();
  // The unreadable list is moved aside with its content kept, so the next start no longer trips
  // over it.
  EXPECT_EQ(ReadFile(m_Data / "list.dat.unreadable"), "rubbish");
  Start();
  EXPECT_TRUE(ReachesTheGame());
}

TEST_F(LaunchTest, ABadInstallationEndsInADialogInsteadOfWaitingForEver) {
  Start("{}");  // There is no package list.
  ExpectTheDialogThatQuits();

  // Here the update is switched on, but the build has no version of its own to go by.
  Start(Format(R"({{"Updatable": true, "InternalGameVersion": "", "ConfigUrl": "{0}"}})", Url("gconfig.json")));
  ExpectTheDialogThatQuits();

  for (const char* localConfiguration : {"rubbish", "{}"}) {
    // A configuration in the data folder counts too, whether it cannot be parsed at all or is
    // valid but empty.
    ASSERT_TRUE(WriteFileAtomically(m_Data / "gconfig.json", localConfiguration));
    Start();
    ExpectTheDialogThatQuits();
  }
}

}  // namespace VELMORA_UNITY_ID
}  // namespace velmora
