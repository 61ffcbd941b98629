/*
 * Runs scene loads and unloads through the scene component, against a small package that the
 * fixture writes to disk. The constructor builds the release, writes its lists, points the
 * resource component at the folder and starts it, so a test begins with these assets known. Each
 * test then asks for scenes, steps frames and reads the events it recorded.
 */
#include "core/resources/ResourceComponent.h"
#include "core/resources/SceneComponent.h"
#include "core/support/CoreFixture.h"
#include "core/support/TestPackage.h"
#include "engine/scene/Scene.h"
#include "release/ResourceRelease.h"

namespace velmora {
inline namespace VELMORA_UNITY_ID {

using testing::HasSubstr;

constexpr const char* kCove = "Assets/Cove.scene";
constexpr const char* kReef = "Assets/Reef.scene";
constexpr const char* kNotes = "Assets/Notes.txt";

class SceneLoadingTest : public CoreFixture {
 protected:
  SceneLoadingTest() {
    pack::ResourceRelease release("1.0.0", 1);
    // The notes are packed beside the scenes so that a load can find an asset that is not a scene.
    release.AddPackage({"scenes"}, TestPackage({{kCove, R"(<Node name="Palm"/>)"}, {kReef, "<Node/>"}, {kNotes, ""}}),
                       {{kCove}, {kReef}, {kNotes}});
    release.WritePackages(m_DataFolder.Path());
    release.WriteBuiltinLists(m_DataFolder.Path());
    GameCore::Resource().SetReadOnlyPath(m_DataFolder.Path());
    GameCore::Resource().InitResources([] {});
    Step();
  }

  SceneComponent& m_Scene = GameCore::Scene();
};

TEST_F(SceneLoadingTest, LoadsBesideTheStartUpSceneAndUnloadsAgain) {
  const auto& loaded = Record<LoadSceneSuccessEventArgs>();
  const auto& unloaded = Record<UnloadSceneSuccessEventArgs>();
  m_Scene.LoadScene(kCove);
  m_Scene.LoadScene(kReef);
  // The load has only been asked for and no frame has run, so unloading must still throw.
  EXPECT_THROW(m_Scene.UnloadScene(kCove), ClientCoreException);
  ASSERT_TRUE(StepUntil([&] { return loaded.size() == 2; }));
  EXPECT_EQ(SceneTree::Instance().Active().Name(), "Cove");
  EXPECT_TRUE(SceneTree::Instance().Find("Palm"));
  EXPECT_THROW(m_Scene.LoadScene(kCove), ClientCoreException);

  // The 7 is user data, which comes back in the success event below.
  m_Scene.UnloadScene(kCove, 7);
  EXPECT_TRUE(m_Scene.SceneIsUnloading(kCove));
  StepFrames(2);
  EXPECT_EQ(unloaded.at(0).UserData.Get<int>(), 7);
  EXPECT_FALSE(SceneTree::Instance().Find("Palm"));
  EXPECT_THAT(m_Scene.GetLoadedSceneAssetNames(), testing::ElementsAre(kReef));
}

TEST_F(SceneLoadingTest, AFailedLoadLeavesTheNameInNoList) {
  const auto& failures = Record<LoadSceneFailureEventArgs>();
  m_Scene.LoadScene("Assets/Atlantis.scene");
  m_Scene.LoadScene(kNotes);
  StepFrames(5);
  // Atlantis is in no package and the notes are no scene, so the two fail with different statuses,
  // in the order asked.
  ASSERT_EQ(failures.size(), 2u);
  EXPECT_THAT(failures[0].ErrorMessage, HasSubstr("status 'NotReady'"));
  EXPECT_THAT(failures[1].ErrorMessage, HasSubstr("status 'SceneAssetError'"));
  EXPECT_TRUE(m_Scene.GetLoadingSceneAssetNames().empty() && m_Scene.GetLoadedSceneAssetNames().empty());
}

}  // namespace VELMORA_UNITY_ID
}  // namespace velmora
