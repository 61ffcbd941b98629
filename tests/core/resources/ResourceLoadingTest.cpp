/*
 * Loads assets from small packages written to disk for the test and checks the order of
 * completion, the reported failures and how long assets and packages stay pooled. The fixture
 * writes packages and lists, initialises the resource component from them, and from then on a test
 * requests assets, steps frames and reads the outcomes its callbacks noted. Pool counts are read
 * after Collect, so that what nobody uses has had its chance to go. The last tests cover misuse,
 * groups, plain file loading and dictionaries.
 */
#include "base/Files.h"
#include "core/framework/PathUtility.h"
#include "core/resources/ResourceComponent.h"
#include "core/resources/loading/ResourceLoader.h"
#include "core/services/localization/LocalizationComponent.h"
#include "core/support/CoreFixture.h"
#include "core/support/TestPackage.h"
#include "engine/assets/AssetLibrary.h"
#include "release/ResourceRelease.h"

namespace velmora {
inline namespace VELMORA_UNITY_ID {

using testing::ElementsAre;
using testing::IsEmpty;

// Returns the bytes as they came. It is there to be handed to SetDecryptResourceCallback, which is
// expected to refuse it.
std::string TransformResourceForTest(const std::string&, const std::string&, int, int, int, bool, std::string bytes) {
  return bytes;
}

constexpr const char* kDictionary = "Assets/Res/Localization/English/Dictionaries/Default.xml";

// Every asset's text is its own name.
class ResourceLoadingTest : public CoreFixture {
 protected:
  // The packages and lists must be on disk and the read-only path set before InitResources is
  // called. The step after it lets the initialisation finish before a test makes its first
  // request.
  ResourceLoadingTest() {
    // "needy" depends on "quick" in another package and on a name that no package holds, and still
    // loads. "doomed" depends on two assets that cannot be loaded, and "loop" on itself.
    Add("plain",
        {{"a"}, {"b"}, {"needy", {"quick", "not an asset"}}, {"doomed", {"lost", "lost too"}}, {"loop", {"loop"}}});
    Add("quick", {{"quick"}}, LoadType::LoadFromMemoryAndQuickDecrypt);
    Add("secret", {{"secret"}}, LoadType::LoadFromMemoryAndDecrypt);
    // The list promises two assets, but the package's content is not a package, so the failure
    // shows when it is opened rather than when the asset is looked up.
    m_Release.AddPackage({"broken"}, "rubbish", {{"lost"}, {"lost too"}});
    const std::string xml =
        R"(<Dictionaries><Dictionary Language="English"><String Key="Hi" Value="Ahoy"/></Dictionary></Dictionaries>)";
    m_Release.AddPackage({"texts"}, TestPackage({{kDictionary, xml}}), {{kDictionary}});
    m_Release.WritePackages(m_DataFolder.Path());
    m_Release.WriteBuiltinLists(m_DataFolder.Path());

    m_Resource.SetReadOnlyPath(m_DataFolder.Path());
    m_Resource.InitResources([] {});
    Step();
  }

  void Add(const std::string& package, const std::vector<AssetRecord>& assets, LoadType type = LoadType::LoadFromFile) {
    std::map<std::string, std::string> files;
    for (const AssetRecord& asset : assets) files[asset.Name] = asset.Name;
    m_Release.AddPackage({package}, TestPackage(files), assets, type);
  }

  // Notes the asset's text, or the status of the failure.
  void Load(const std::string& name, int priority = 0, AssetType type = {}) {
    const auto loaded = [this](const std::string&, const Ref<Asset>& asset, float, const UserData&) {
      m_Outcomes.push_back(asset.As<TextAsset>()->Text());
      m_Assets.push_back(asset);
    };
    const auto failed = [this](const std::string&, LoadResourceStatus status, const std::string&, const UserData&) {
      m_Outcomes.push_back(EnumName(status));
    };
    // The loaded assets are not given back here: each success remains a use that keeps the asset
    // pooled until UnloadAsset is called for it.
    m_Resource.LoadAsset(name, {{this, loaded}, {this, failed}}, priority, {}, type);
  }

  // Asks for the unloading of whatever is unused and steps one frame to let it happen.
  void Collect() {
    m_Resource.ForceUnloadUnusedAssets(true);
    Step();
  }

  int PooledAssets() const { return m_Resource.Loader().AssetPool().Count(); }
  int OpenPackages() const { return m_Resource.Loader().ResourcePool().Count(); }

  ResourceComponent& m_Resource = GameCore::Resource();
  pack::ResourceRelease m_Release{"1.0.0", 1};
  std::vector<std::string> m_Outcomes;
  std::vector<Ref<Asset>> m_Assets;
};

TEST_F(ResourceLoadingTest, CompletesInRequestOrderWithinAPriority) {
  Load("a");
  // Even a successful load reports nothing within the call itself; the callback comes with a later
  // frame.
  EXPECT_THAT(m_Outcomes, IsEmpty());
  StepFrames(5);

  Load("needy");
  Load("secret");
  Load("a");  // In the pool, and so ready first.
  // Priority 50 puts "b" ahead of the three requests made before it. Those have priority 0 and
  // finish in the order asked, so the pooled "a" still waits for "needy" and "secret".
  Load("b", 50);
  StepFrames(10);
  EXPECT_THAT(m_Outcomes, ElementsAre("a", "b", "needy", "secret", "a"));
  // Both loads of "a" give the same object, because the second took it from the pool.
  EXPECT_EQ(m_Assets.front(), m_Assets.back());
}

TEST_F(ResourceLoadingTest, ReportsEachFailureOnceAndKeepsNothing) {
  Load("unknown");
  Load("loop");
  // These two fail within the call, before any frame: the name is in no list, and the circular
  // dependency is found without opening a package.
  EXPECT_THAT(m_Outcomes, ElementsAre("NotReady", "DependencyError"));

  m_Outcomes.clear();
  Load("lost");
  Load("doomed");
  // "a" holds text, so asking for it as a Sprite fails although the asset itself exists.
  Load("a", 0, AssetType::Of<Sprite>());
  StepFrames(10);
  // "doomed" has two lost dependencies but is reported once.
  EXPECT_THAT(m_Outcomes, ElementsAre("NotExist", "DependencyError", "ChildAssetError"));
  Collect();
  EXPECT_EQ(PooledAssets() + OpenPackages(), 0);
}

TEST_F(ResourceLoadingTest, KeepsADependencyAndItsPackageUntilTheAssetIsGivenBack) {
  Load("needy");
  StepFrames(5);
  Collect();
  // The two assets are "needy" and its dependency "quick"; the two packages are "plain" and
  // "quick", which hold them.
  EXPECT_EQ(PooledAssets(), 2);
  EXPECT_EQ(OpenPackages(), 2);

  m_Resource.UnloadAsset(m_Assets.at(0));
  // Two passes are made because "quick" and the packages stay in use until "needy" itself has
  // gone.
  Collect();
  Collect();
  EXPECT_EQ(PooledAssets() + OpenPackages(), 0);
  // The reference in m_Assets keeps the object readable after the pool has let it go.
  EXPECT_EQ(m_Assets[0].As<TextAsset>()->Text(), "needy");
}

TEST_F(ResourceLoadingTest, AnEndedScopeHearsNothingAndHoldsNothing) {
  Scope opening;
  m_Resource.Load<TextAsset>("a", {&opening, [] { FAIL(); }});
  m_Resource.LoadAssets({"b", "quick"}, {&opening, [] { FAIL(); }});
  // The scope ends before the first frame, so both requests are still under way and their
  // callbacks must never run.
  opening.End();
  // An exception from one caller's callback must not stop the next request for the same asset from
  // being served.
  m_Resource.Load<TextAsset>("secret", {this, [] { throw ClientCoreException("A careless caller."); }});
  Load("secret");
  StepFrames(10);

  EXPECT_THAT(m_Outcomes, ElementsAre("secret"));
  Collect();
  // What remains is "secret", held by the plain Load. The requests of the ended scope and the
  // throwing caller hold nothing.
  EXPECT_EQ(PooledAssets(), 1);
}

// A load of a kind hands the caller the asset alone: the pools may let it and its package go, and the caller's
// reference stays good.
TEST_F(ResourceLoadingTest, ALoadOfAKindGivesItsUseBackOnceTheCallerHasTheAsset) {
  Ref<TextAsset> kept;
  m_Resource.Load<TextAsset>("needy", {this, [&](const Ref<TextAsset>& asset) { kept = asset; }});
  // The use is given back even when the callback throws, otherwise "a" would still be counted in
  // the pools below.
  m_Resource.Load<TextAsset>("a",
                             {this, [](const Ref<TextAsset>&) { throw ClientCoreException("A careless caller."); }});
  StepFrames(10);
  Collect();
  Collect();

  EXPECT_EQ(PooledAssets() + OpenPackages(), 0);
  ASSERT_TRUE(kept);
  EXPECT_EQ(kept->Text(), "needy");
}

TEST_F(ResourceLoadingTest, AGroupCompletesOnceAfterAllEvenIfItsFirstFailsAtOnce) {
  std::vector<std::vector<LoadAssetsOutputInfo>> completions;
  m_Resource.LoadAssets(
      {"unknown", {"a", {}, 7}, "secret", "a"},
      {this, [&](const std::vector<LoadAssetsOutputInfo>& results) { completions.push_back(results); }});
  // "unknown" fails at once, but the group's callback waits until the other members are done, so
  // that it runs a single time with all results.
  EXPECT_THAT(completions, IsEmpty());
  StepFrames(10);

  ASSERT_EQ(completions.size(), 1u);
  const auto& results = completions[0];
  // Results stand in the order of the request, not of completion, which lets a caller match them
  // by index.
  EXPECT_EQ(results.at(0).status, LoadResourceStatus::NotReady);
  EXPECT_EQ(results.at(0).errorMessage, "Can not load asset 'unknown'.");
  EXPECT_EQ(results.at(1).userData.Get<int>(), 7);
  EXPECT_TRUE(results.at(2).asset);
  // "a" is asked for twice in one group, and both places receive the same asset.
  EXPECT_EQ(results.at(3).asset, results.at(1).asset);
}

TEST_F(ResourceLoadingTest, TemplatesFindAssetsAtOnce) {
  // Find returns the asset without any frame passing. It survives a collection, and an ordinary
  // load then gives the same object after one step.
  const auto found = AssetLibrary::Instance().Find<TextAsset>("secret");
  Collect();
  Load("secret");
  Step();
  EXPECT_EQ(m_Assets.at(0), found);
}

TEST_F(ResourceLoadingTest, RefusesWhatThePackageModeCannotDo) {
  // The resources are already initialised here. An empty callback is still answered with its own
  // message, so it is checked before the state is.
  const std::pair<std::function<void()>, const char*> misuses[] = {
      {[this] { m_Resource.InitResources([] {}); }, "You can not use InitResources at this time."},
      {[this] { m_Resource.InitResources({}); }, "Init resources complete callback is invalid."},
      {[this] { m_Resource.CheckVersionList(1); }, "You can not use CheckVersionList without updatable resource mode."},
      {[this] {
         m_Resource.CheckResources({this, [](const CheckResourcesResult&) {}});
       },
       "You can not use CheckResources without updatable resource mode."},
      {[this] { m_Resource.SetCurrentVariant("en-us"); }, "You can net set current variant at this time."},
  };
  for (const auto& [call, message] : misuses) {
    try {
      call();
      ADD_FAILURE() << message;
    } catch (const ClientCoreException& error) {
      EXPECT_STREQ(error.what(), message);
    }
  }
}

TEST_F(ResourceLoadingTest, AnswersForGroupsAndFetchesFiles) {
  // The empty name stands for all packages: plain, quick, secret, broken and texts. The group
  // counts as ready although the content of "broken" is rubbish, so readiness does not mean that
  // each package can be opened.
  EXPECT_EQ(m_Resource.GetResourceGroupResourceCount(""), 5);
  EXPECT_TRUE(m_Resource.GetResourceGroupReady(""));
  EXPECT_EQ(m_Resource.GetResourceGroupProgress(""), 1);
  EXPECT_THROW(m_Resource.GetResourceGroupTotalLength("absent"), ClientCoreException);
  EXPECT_EQ(m_Resource.LoadTotalAgentCount(), 3);
  EXPECT_THROW(m_Resource.SetDecryptResourceCallback(&TransformResourceForTest), ClientCoreException);

  ASSERT_TRUE(WriteFileAtomically(m_DataFolder.Path() / "note.txt", "ahoy"));
  // Results are kept by address because the two fetches may finish in either order. An empty error
  // text marks a success.
  std::map<std::string, std::pair<std::string, bool>> fetched;
  const auto onLoaded = [&fetched](const std::string& uri, const std::string& bytes, const std::string& error) {
    fetched[uri] = {bytes, error.empty()};
  };
  const std::string note = Utility::Path::GetRemotePath({m_DataFolder.Path().string(), "note.txt"});
  const std::string absent = Utility::Path::GetRemotePath({m_DataFolder.Path().string(), "absent.txt"});
  m_Resource.LoadBytes(note, {this, onLoaded});
  m_Resource.LoadBytes(absent, {this, onLoaded});
  // Fetching takes no fixed number of frames, so the test steps until both have answered and stops
  // here if they do not.
  ASSERT_TRUE(StepUntil([&] { return fetched.size() == 2; }));
  EXPECT_EQ(fetched[note].first, "ahoy");
  EXPECT_TRUE(fetched[note].second);
  EXPECT_FALSE(fetched[absent].second);
}

TEST_F(ResourceLoadingTest, ADictionaryReplacesTheTextsOrReportsItsFailure) {
  const auto& successes = Record<LoadDictionarySuccessEventArgs>();
  const auto& failures = Record<LoadDictionaryFailureEventArgs>();
  const auto& updates = Record<LoadDictionaryUpdateEventArgs>();
  LocalizationComponent& localization = GameCore::Localization();
  localization.EnableLoadDictionaryUpdateEvent = true;
  localization.AddRawString("Old", "Gone");
  // "Default" leads to the path in kDictionary. The loaded texts replace those present, which is
  // why "Old" is gone afterwards, and the 7 comes back in both the success and the update event.
  localization.LoadDictionary("Default", 7);
  StepFrames(5);
  EXPECT_EQ(Localize("Hi"), "Ahoy");
  EXPECT_FALSE(localization.HasRawString("Old"));
  EXPECT_EQ(successes.at(0).UserData.Get<int>(), 7);
  EXPECT_EQ(updates.at(0).UserData.Get<int>(), 7);

  localization.LoadDictionary("Absent");
  // The dictionary is taken from the asset "a", whose text is just "a". The load itself works and
  // the parsing fails, while "Absent" fails for want of an asset; both end in a failure event.
  localization.LoadDictionary("NotXml", "a", 0);
  StepFrames(5);
  EXPECT_EQ(successes.size(), 1u);
  EXPECT_EQ(failures.size(), 2u);
}

}  // namespace VELMORA_UNITY_ID
}  // namespace velmora
