#include <gmock/gmock.h>

#include "base/Files.h"
#include "engine/storage/Preferences.h"
#include "engine/storage/StoragePaths.h"
#include "support/LogCapture.h"

namespace velmora {
namespace {

class PreferenceStore : public testing::Test {
 protected:
  PreferenceStore() { StoragePaths::Instance().UseFolder(m_Folder.Path()); }

  TemporaryFolder m_Folder;
  LogCapture m_Log;
};

TEST_F(PreferenceStore, KeepsValuesAtQuitWithoutBeingSaved) {
  const std::string awkward("a\t\"b\"\n\\ 船\0!", 13);
  {
    Preferences before;
    before.SetInt("level", -7);
    before.SetFloat("volume", 0.1f);
    before.SetString(awkward, awkward);
    before.SetInt("gone", 1);
    before.DeleteKey("gone");
  }
  const Preferences after;
  EXPECT_EQ(after.GetInt("level"), -7);
  EXPECT_EQ(after.GetFloat("volume"), 0.1f);
  EXPECT_EQ(after.GetString(awkward), awkward);
  EXPECT_EQ(after.GetString("level", "other kind"), "other kind");
  EXPECT_FALSE(after.HasKey("gone"));
}

TEST_F(PreferenceStore, StartsAfreshFromADamagedFile) {
  Preferences().SetInt("level", 3);
  for (const auto& file : std::filesystem::directory_iterator(StoragePaths::Instance().Persistent)) {
    if (file.is_regular_file()) std::filesystem::resize_file(file, file.file_size() / 2);
  }
  Preferences().SetInt("score", 5);
  EXPECT_EQ(Preferences().GetInt("score"), 5);
}

}  // namespace
}  // namespace velmora
