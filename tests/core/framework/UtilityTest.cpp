/*
 * Runs the client's small helpers against known answers: texts and paths, checksums and scrambled
 * bytes, folder clean-up, the server's clock and calendar, and settings kept on disk. Many checks
 * compare a plain return value, but Json, Zip, Profiler and Version pass their work to an
 * installed helper, which one test replaces with null to see what happens without it. The fixture
 * supplies the running core, the data folder and the log that these tests use.
 */
#include <nlohmann/json.hpp>

#include "base/Crc32.h"
#include "core/framework/AssetUtility.h"
#include "core/framework/ClientCoreTimeHelper.h"
#include "core/framework/JsonUtility.h"
#include "core/framework/PathUtility.h"
#include "core/framework/ProfilerUtility.h"
#include "core/framework/TextUtility.h"
#include "core/framework/Variable.h"
#include "core/framework/VerifierUtility.h"
#include "core/framework/ZipUtility.h"
#include "core/launch/BuiltinDataComponent.h"
#include "core/launch/Version.h"
#include "core/services/SettingComponent.h"
#include "core/services/localization/LocalizedAssets.h"
#include "core/support/CoreFixture.h"
#include "engine/storage/Preferences.h"

namespace velmora {
inline namespace VELMORA_UNITY_ID {

using testing::ElementsAre;
using UtilityTest = CoreFixture;

TEST_F(UtilityTest, BuildsTexts) {
  using namespace Utility::Path;
  using namespace Utility::Text;
  // FormatTime splits seconds into days, hours, minutes and seconds: 90062 is 86400 + 3600 + 60 +
  // 2, hence "1d 1h 1m 2s". Below one day the given format is not used, and negative input down to
  // INT64_MIN gives "00:00:00". FormatPassTime keeps the largest unit and drops the remainder, so
  // 7322 seconds are "02h" and 150 are "02m". An absolute later part replaces what precedes it in
  // GetCombinePath, and broken escapes such as "%zz" pass through UnescapeString unchanged.
  const std::pair<std::string, const char*> cases[] = {
      {FormatTime(86399, ""), "23:59:59"},
      {FormatTime(90062, "{0}d {1}h {2}m {3}s"), "1d 1h 1m 2s"},
      {FormatTime(86400, "{0}d {1}h {2}m {3}s"), "1d 0h 0m 0s"},
      {FormatTime(-51, "{0}D"), "00:00:00"},
      {FormatTime(INT64_MIN, "{0}D"), "00:00:00"},
      {FormatPassTime(0), "00s"},
      {FormatPassTime(-51), "00s"},
      {FormatPassTime(60), "01m"},
      {FormatPassTime(7322), "02h"},
      {FormatPassTime(59), "59s"},
      {FormatPassTime(150), "02m"},
      {FormatPassTime(3600), "01h"},
      {FormatPassTime(86400), "1d"},
      {FormatPassTime(172800), "2d"},
      {FormatBytesLength(1536), "1.50Kb"},
      {FieldNameForDisplay("m_MaxHPValue"), "Max HP Value"},
      {GetCombinePath({"a\\b", "", "c"}), "a/b/c"},
      {GetCombinePath({"a", "/b"}), "/b"},
      {GetRemotePath({"/a", "b"}), "file:///a/b"},
      {GetRemotePath({"http://host/a", "b"}), "http://host/a/b"},
      {GetResourceNameWithCrc32AndSuffix("ui", -1), "ui.ffffffff.dat"},
      {WebUtility::EscapeString("a b/é~"), "a%20b%2F%C3%A9~"},
      {WebUtility::UnescapeString("a%20%C3%A9%zz%4"), "a é%zz%4"},
      {AssetUtility::GetHeroCardEdge(2), "Assets/Res/UI_Textures/ANewUI/CardEdge_Common_SR.png"},
      {VarByte(65).ToString(), "65"},
      {VarSByte(-3).ToString(), "-3"},
      {VarGameObject().ToString(), "<Null>"},
      {AssetUtility::GetDictionaryAsset("Default"), "Assets/Res/Localization/English/Dictionaries/Default.xml"},
      {AssetUtility::GetFontAsset("Main"), "Assets/Res/Localization/English/Fonts/Main.ttf"},
  };
  for (const auto& [actual, expected] : cases) EXPECT_EQ(actual, expected);
  // "\r\n" counts as one break and a lone "\r" as another, so two empty lines stand between "a"
  // and "b". The break at the end adds no empty last line.
  EXPECT_THAT(SplitToLines("a\r\n\r\rb\n"), ElementsAre("a", "", "", "b"));
}

TEST_F(UtilityTest, ChecksAndScramblesBytes) {
  using namespace Utility;
  const Bytes abc = Converter::GetBytes(std::string_view("abc"));
  // The CRC-32 of "abc" is 0x352441C2. GetCrc32 gives its highest byte first, ComputeChecksumBytes
  // its lowest first, so the two results are not interchangeable.
  EXPECT_THAT(Verifier::GetCrc32(abc), ElementsAre(0x35, 0x24, 0x41, 0xC2));
  EXPECT_THAT(ComputeChecksumBytes("abc"), ElementsAre(0xC2, 0x41, 0x24, 0x35));
  EXPECT_EQ(Verifier::GetMD5(abc), "900150983cd24fb0d6963f7d28e17f72");
  // Reading two bytes from index 1 takes 'b' (0x62) as the low byte and 'c' (0x63) as the high
  // one. From index 2 a single byte is left, so the same read throws.
  EXPECT_EQ(Converter::Get<int16_t>(abc, 1), 0x6362);
  EXPECT_THROW(Converter::Get<int16_t>(abc, 2), ClientCoreException);

  // Zero bytes turn into the repeated key itself, which shows how far the scrambling reaches.
  // Index 219 is 73 * 3 and so gets the key's first letter, while index 220 stays zero: the first
  // 220 bytes are changed and the rest are left alone.
  const Bytes scrambled = Encryption::GetQuickXorBytes(Bytes(300), abc);
  EXPECT_EQ(scrambled[219], 'a');
  EXPECT_EQ(scrambled[220], 0);
}

TEST_F(UtilityTest, RemovesOnlyFoldersWithoutFiles) {
  const auto root = m_DataFolder.Path() / "tree";
  std::filesystem::create_directories(root / "empty/deeper");
  ASSERT_TRUE(WriteFileAtomically(root / "kept/file", "x"));
  // False means that the root itself had to stay because of kept/file. The empty branches below it
  // are removed all the same.
  EXPECT_FALSE(Utility::Path::RemoveEmptyDirectory(root.string()));
  EXPECT_FALSE(exists(root / "empty"));
  EXPECT_TRUE(remove(root / "kept/file"));
  EXPECT_TRUE(Utility::Path::RemoveEmptyDirectory(root.string()));
}

TEST_F(UtilityTest, FollowsTheServersClockAndCalendar) {
  using Helper = ClientCoreTimeHelper;
  // The server's clock is compared to the tick with the one it was set from.
  Clock::StandStill();
  // This is a Monday, half an hour past midnight, so that an hour's shift moves it into the day
  // and the week before.
  const DateTime monday(2024, 3, 4, 0, 30);
  Helper::SetTimeDiff(monday.Ticks());
  Step(0.25f);
  EXPECT_EQ(Helper::ClientDateTime(), monday.AddSeconds(0.25));

  EXPECT_EQ(Helper::DateDiff(monday, monday.AddHours(-1)), 1);
  // The last argument moves the start of the day by 3600 seconds. 00:30 then counts as 23:30 on
  // Sunday and 23:30 as 22:30 on that same Sunday, so the difference is 0 days.
  EXPECT_EQ(Helper::DateDiff(monday, monday.AddHours(-1), 3600), 0);
  EXPECT_TRUE(Helper::IsInSameWeek(monday.AddDays(6), monday, 0, 1));
  EXPECT_FALSE(Helper::IsInSameWeek(monday.AddDays(-1), monday, 0, 1));
  // With the hour taken off, Monday 00:30 falls on Sunday evening and the earlier time on Saturday
  // evening, both in the week that began the Monday before.
  EXPECT_TRUE(Helper::IsInSameWeek(monday.AddDays(-1), monday, 3600, 1));
  EXPECT_EQ(Helper::GetNextMondayDateTime(), DateTime(2024, 3, 11));

  // A time a century away, as a broken server may name, is a century of seconds (2100 is no leap year), not a wrapped
  // int.
  const int64_t century = (DateTime(2124, 3, 4) - DateTime(2024, 3, 4)).Ticks();
  // 36524 days are 3155673600 seconds, beyond the 2147483647 that a 32-bit int can hold.
  EXPECT_EQ(Helper::ToSeconds(century), int64_t{36524} * 86400);
  EXPECT_EQ(Helper::ToSeconds(-century), -int64_t{36524} * 86400);
}

TEST_F(UtilityTest, HandsWorkToTheInstalledHelpers) {
  using namespace Utility;
  EXPECT_EQ(Json::ToObject<std::vector<int>>(Json::ToJsonData(std::vector{1, 2})), (std::vector{1, 2}));
  EXPECT_EQ(Zip::Decompress(Zip::Compress("abc").value(), 3), "abc");
  Profiler::BeginSample("frame");
  Profiler::EndSample();
  // A default-constructed thread id belongs to no running thread, so the helper reports it in the
  // log instead of throwing.
  ProfilerHelper nowhere{std::thread::id()};
  EXPECT_TRUE(m_Log.Contains("Main thread is invalid."));

  GameCore::BuiltinData().GameConfig.GameVersion = "1.2.3";
  EXPECT_EQ(velmora::Version::GameVersion(), "1.2.3");
  // Without a helper the version functions answer with fallback texts, unlike Json, Zip and
  // Profiler below, which throw.
  velmora::Version::SetVersionHelper(nullptr);
  EXPECT_EQ(velmora::Version::GameVersion(), "");
  EXPECT_EQ(velmora::Version::InternalGameVersion(), "(None)");

  // The helpers are taken away last, because the calls above need them.
  Json::SetJsonHelper(nullptr);
  Zip::SetZipHelper(nullptr);
  Profiler::SetProfilerHelper(nullptr);
  const std::pair<std::function<void()>, const char*> unset[] = {
      {[] { Json::ToJson(1); }, "JSON helper is invalid."},
      {[] { Zip::Compress("abc"); }, "Zip helper is invalid."},
      {[] { Profiler::EndSample(); }, "Profiler helper is invalid."},
  };
  for (const auto& [call, message] : unset) {
    try {
      call();
      ADD_FAILURE() << message;
    } catch (const ClientCoreException& error) {
      EXPECT_STREQ(error.what(), message);
    }
  }
  m_Log.Clear();
}

TEST_F(UtilityTest, SettingsReachTheDisk) {
  SettingComponent& setting = GameCore::Setting();
  // SetMaxInt keeps the larger of the stored and the given value: 3, then 7, and the final 2
  // changes nothing.
  for (const int value : {3, 7, 2}) setting.SetMaxInt("best", value);
  setting.SetObject("list", std::vector{1, 2});
  EXPECT_THAT(setting.GetObject<std::vector<int>>("list"), ElementsAre(1, 2));
  EXPECT_THAT(setting.GetObject("absent", std::vector{9}), ElementsAre(9));
  EXPECT_THROW(setting.HasSetting(""), ClientCoreException);
  ASSERT_TRUE(setting.Save());
  // A separate Preferences object finds the value, so it was really written and not just held by
  // the component.
  EXPECT_EQ(Preferences().GetInt("best"), 7);
}

}  // namespace VELMORA_UNITY_ID
}  // namespace velmora
