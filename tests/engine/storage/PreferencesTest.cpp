#include <gmock/gmock.h>

#include <fstream>
#include <limits>

#include "base/AppStatic.h"
#include "base/Files.h"
#include "engine/storage/Preferences.h"
#include "engine/storage/StoragePaths.h"
#include "support/LogCapture.h"

namespace velmora {
inline namespace VELMORA_UNITY_ID {

namespace fs = std::filesystem;
using testing::HasSubstr;

class PreferenceStore : public testing::Test {
 protected:
  PreferenceStore() { StoragePaths::Instance().UseFolder(m_Folder.Path()); }

  fs::path File() const { return m_Folder.Path() / "preferences.json"; }
  fs::path Aside() const { return m_Folder.Path() / "preferences.json.unreadable"; }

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
  EXPECT_TRUE(FileNotices::Take().empty());
}

// Each spoiled file is kept aside as it was, the player is told once, and the settings go on from what could be read.
// The widest whole numbers come back as they went, at both ends of what an int holds.
TEST_F(PreferenceStore, KeepsTheWidestWholeNumbers) {
  {
    Preferences before;
    before.SetInt("most", std::numeric_limits<int>::max());
    before.SetInt("least", std::numeric_limits<int>::min());
  }
  const Preferences after;
  EXPECT_EQ(after.GetInt("most"), std::numeric_limits<int>::max());
  EXPECT_EQ(after.GetInt("least"), std::numeric_limits<int>::min());
}

TEST_F(PreferenceStore, ASpoiledFileIsKeptAsideAndTold) {
  const std::string good = R"({"Music": 1, "Volume": 0.5, "Name": "Anne"})";
  struct Case {
    const char* what;
    std::string bytes;
    const char* told;
    int musicAfter;
  };
  const Case kCases[] = {
      {"garbage", "\x89PNG\r\n\x1a\n\xff\xfe not settings", "FileSettingsUnreadable", 0},
      {"cut short", good.substr(0, good.size() / 2), "FileSettingsUnreadable", 0},
      {"an array", R"([{"Music": 1}])", "FileSettingsUnreadable", 0},
      {"wrong types", R"({"Music": 1, "Sound": true, "Volume": [0.5], "Name": null})", "FileSettingsPartlyUnreadable",
       1},
      {"numbers out of range", R"({"Music": 1, "Level": 99999999999, "Volume": 1e300})", "FileSettingsPartlyUnreadable",
       1},
      {"empty", "", "FileSettingsUnreadable", 0},
      {"deep nesting", std::string(100'000, '[') + std::string(100'000, ']'), "FileSettingsUnreadable", 0},
      {"not UTF-8", "{\"Music\": 1, \"Name\": \"\xc3\x28\"}", "FileSettingsUnreadable", 0},
  };
  int kept = 0;
  for (const Case& spoiled : kCases) {
    SCOPED_TRACE(spoiled.what);
    const std::string aside =
        ++kept == 1 ? "preferences.json.unreadable" : Format("preferences.json.unreadable-{0}", kept);
    ASSERT_TRUE(WriteFileAtomically(File(), spoiled.bytes));
    {
      Preferences preferences;
      EXPECT_EQ(preferences.GetInt("Music"), spoiled.musicAfter);
      preferences.SetInt("Sound", 1);
    }
    EXPECT_EQ(ReadFile(m_Folder.Path() / aside), spoiled.bytes);
    const auto told = FileNotices::Take();
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told[0].TextKey, spoiled.told);
    EXPECT_EQ(told[0].FileName, aside);
    // The next start reads the new file without a word.
    EXPECT_EQ(Preferences().GetInt("Sound"), 1);
    EXPECT_EQ(Preferences().GetInt("Music"), spoiled.musicAfter);
    EXPECT_TRUE(FileNotices::Take().empty());
    fs::remove(File());
  }
}

TEST_F(PreferenceStore, AFolderOrAHugeFileInItsPlaceIsKeptAsideUnread) {
  fs::create_directories(File() / "inside");
  EXPECT_EQ(Preferences().GetInt("Music", 3), 3);
  EXPECT_TRUE(fs::is_directory(Aside() / "inside"));

  std::ofstream(File()).close();
  fs::resize_file(File(), 200 << 20);  // sparse, and read not at all
  Preferences().SetInt("Music", 1);
  EXPECT_EQ(fs::file_size(m_Folder.Path() / "preferences.json.unreadable-2"), 200u << 20);
  EXPECT_EQ(Preferences().GetInt("Music"), 1);
  ASSERT_EQ(FileNotices::Take().size(), 2u);
}

// Music turned on is kept while the disk is full, and the player is told once, however often it is tried.
TEST_F(PreferenceStore, AFullDiskKeepsTheLastSavedFileAndTellsOnce) {
  Preferences preferences;
  preferences.SetInt("Music", 0);
  ASSERT_TRUE(preferences.Save());
  {
    const SimulatedFullDisk full;
    for (int tries = 0; tries < 7; ++tries) {
      preferences.SetInt("Music", 1);
      EXPECT_FALSE(preferences.Save());
    }
    EXPECT_EQ(Preferences().GetInt("Music", 5), 0);
  }
  EXPECT_EQ(m_Log.Errors().size(), 1u);
  EXPECT_THAT(m_Log.Errors().at(0), HasSubstr("No space left on device"));
  auto told = FileNotices::Take();
  ASSERT_EQ(told.size(), 1u);
  EXPECT_EQ(told[0].TextKey, "FileSettingsNotSaved");

  // Once there is room the change is written, and a later failure is told again.
  ASSERT_TRUE(preferences.Save());
  EXPECT_EQ(Preferences().GetInt("Music"), 1);
  const SimulatedFullDisk full;
  preferences.SetInt("Music", 0);
  EXPECT_FALSE(preferences.Save());
  EXPECT_EQ(FileNotices::Take().size(), 1u);
}

// Two clients on one folder: each save writes its own changes over what the other saved meanwhile.
TEST_F(PreferenceStore, TwoClientsKeepEachOthersSettings) {
  {
    Preferences start;
    start.SetInt("Kept", 3);
    start.SetInt("Gone", 4);
  }
  Preferences first;
  Preferences second;
  first.SetInt("Music", 1);
  first.DeleteKey("Gone");
  ASSERT_TRUE(first.Save());
  second.SetFloat("Volume", 0.5f);
  ASSERT_TRUE(second.Save());
  first.SetString("Name", "Anne");
  ASSERT_TRUE(first.Save());

  const Preferences after;
  EXPECT_EQ(after.GetInt("Kept"), 3);
  EXPECT_EQ(after.GetInt("Music"), 1);
  EXPECT_EQ(after.GetFloat("Volume"), 0.5f);
  EXPECT_EQ(after.GetString("Name"), "Anne");
  EXPECT_FALSE(after.HasKey("Gone"));
}

// The save at the end that fails as the last one did tells nothing new.
TEST_F(PreferenceStore, AFailureIsNotToldAgainAtTheEnd) {
  const SimulatedFullDisk full;
  Preferences::Instance().SetInt("Music", 1);
  EXPECT_FALSE(Preferences::Instance().Save());
  Preferences::Instance().SetInt("Music", 0);
  ResetAppStatics();
  EXPECT_EQ(m_Log.Errors().size(), 1u);
}

}  // namespace VELMORA_UNITY_ID
}  // namespace velmora
