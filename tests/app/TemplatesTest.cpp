// Every template of the content loads, and not only those that a sample or a journey happens to show.
#include <gtest/gtest.h>

#include <filesystem>

#include "drive/ErrorWatch.h"
#include "drive/GameClient.h"
#include "drive/Player.h"
#include "engine/assets/AssetLibrary.h"
#include "engine/assets/TextAsset.h"
#include "engine/prefab/Prefab.h"
#include "support/Paths.h"

namespace velmora {
inline namespace VELMORA_UNITY_ID {

namespace fs = std::filesystem;

TEST(EveryTemplate, LoadsAsAPrefab) {
  drive::ErrorWatch errors;
  drive::GameClient client;
  drive::Player player{client};
  player.WaitOpen("SLGMain", 30);

  const fs::path root = SourceDir() / "content/templates";
  int loaded = 0;
  for (const auto& entry : fs::recursive_directory_iterator(root)) {
    if (entry.path().extension() != ".prefab") continue;
    // The first folder names the package.
    const fs::path inPackage =
        fs::relative(entry.path(), root).lexically_relative(*fs::relative(entry.path(), root).begin());
    const std::string name = "Assets/Res/UI/UIForms/" + inPackage.generic_string();
    SCOPED_TRACE(name);
    const auto source = AssetLibrary::Instance().FindSource(name);
    ASSERT_TRUE(source);
    EXPECT_NO_THROW(Prefab::FromText(source->Text(), source->Origin));
    ++loaded;
  }
  EXPECT_GT(loaded, 100);
  errors.Check();
}

}  // namespace VELMORA_UNITY_ID
}  // namespace velmora
