#include <gmock/gmock.h>

#include <cerrno>
#include <chrono>
#include <filesystem>
#include <fstream>

#include "base/AppStatic.h"
#include "base/DateTime.h"
#include "base/Exception.h"
#include "base/Files.h"
#include "base/Format.h"
#include "base/Hex.h"
#include "base/LookAlike.h"
#include "base/Parse.h"
#include "base/Random.h"
#include "base/Strings.h"
#include "support/Paths.h"

namespace velmora {
inline namespace VELMORA_UNITY_ID {

std::vector<std::vector<std::string>> ReadVectors(const std::string& name) {
  std::vector<std::vector<std::string>> rows;
  for (const auto& line : Split(ReadFile(SourceDir() / "tests/base/vectors" / name).value(), '\n')) {
    if (!line.empty() && line[0] != '#') rows.push_back(Split(line, '\t'));
  }
  return rows;
}

std::string FormatAs(const std::string& pattern, const std::string& type, const std::string& value) try {
  if (type == "int32") return Format(pattern, Parse<int32_t>(value));
  if (type == "int64") return Format(pattern, Parse<int64_t>(value));
  if (type == "float") return Format(pattern, Parse<float>(value));
  if (type == "double") return Format(pattern, Parse<double>(value));
  if (type == "bool") return Format(pattern, Parse<bool>(value));
  if (type == "ticks") return Format(pattern, DateTime(Parse<int64_t>(value)));
  return Format(pattern, value);
} catch (const FormatError&) {
  return "<error>";
}

// A data folder that is a link to the folder chosen for it, beside a folder outside that nothing below it may reach.
struct LinkedDataFolder {
  LinkedDataFolder() {
    std::filesystem::create_directories(Outside);
    std::filesystem::create_directories(Chosen);
    std::filesystem::create_directory_symlink(Chosen, Root);
  }

  const TemporaryFolder Scratch;
  const std::filesystem::path Outside = Scratch.Path() / "outside";
  const std::filesystem::path Chosen = Scratch.Path() / "chosen";
  const std::filesystem::path Root = Scratch.Path() / "data";
};

// A draft that a write cut short by a kill left at `path`, last written `age` ago.
std::filesystem::path Draft(const std::filesystem::path& path, std::chrono::minutes age) {
  std::ofstream(path) << "half";
  std::filesystem::last_write_time(path, std::filesystem::file_time_type::clock::now() - age);
  return path;
}

TEST(Format, MatchesTheVectors) {
  for (const auto& row : ReadVectors("format.tsv")) EXPECT_EQ(FormatAs(row[0], row[1], row[2]), row[3]) << row[0];
}

TEST(Format, RoundsAndLaysOutPictures) {
  EXPECT_EQ(Format("{0:F1} {1:F0} {2:F2} {3}", 9.96, 0.5, -0.001, 0.0f), "10.0 1 0.00 0");
  EXPECT_EQ(Format("{0:0.##} {1:00} {2:#,0} {3:0.0%}", 1.5f, 7, -12345, 0.256), "1.5 07 -12,345 25.6%");
  EXPECT_EQ(Format("{0:N0}", std::numeric_limits<int64_t>::min()), "-9,223,372,036,854,775,808");
  EXPECT_EQ(Format("{0:F10}", 1.5), "1.5000000000");
  EXPECT_EQ(Format("{0,1000}", 7).size(), 1000u);
  EXPECT_EQ(Format("{0,-1000}", 7).size(), 1000u);
}

TEST(Random, MatchesTheVectors) {
  for (const auto& row : ReadVectors("random.tsv")) {
    Random random(Parse<int>(row[0]));
    for (const auto& draw : Split(row[3], ' ')) {
      EXPECT_EQ(random.Next(Parse<int>(row[1]), Parse<int>(row[2])), Parse<int>(draw)) << "seed " << row[0];
    }
  }
}

// Each start of the client draws from the moment it starts at, so that two starts a millisecond apart draw apart.
TEST(Random, TheSharedGeneratorIsSeededByTheClock) {
  const DateTime start(2026, 6, 1, 10);
  Clock::Freeze(start);
  const int32_t first = Random::Shared().Next();
  ResetAppStatics();
  Clock::Freeze(start + TimeSpan::FromMilliseconds(1));
  EXPECT_NE(Random::Shared().Next(), first);
  ResetAppStatics();
}

TEST(Random, DrawsWithinTheRangeAskedAndRefusesOneTurnedOver) {
  Random random(7);
  for (int i = 0; i < 200; ++i) {
    const float drawn = random.Range(2.0f, 5.0f);
    EXPECT_GE(drawn, 2.0f);
    EXPECT_LE(drawn, 5.0f);
  }
  EXPECT_EQ(random.Next(3, 3), 3);
  EXPECT_THAT([&] { random.Next(9, 3); },
              testing::ThrowsMessage<ClientCoreException>(testing::HasSubstr("Range 9 to 3 is invalid.")));
}

VELMORA_ENUM(Sail, None = -1, Jib, Main = 0x10, Top, Royal = 1 << 5, Flying = Jib);

TEST(Enum, KnowsNamesAndValues) {
  EXPECT_EQ(Format("{0} {1} {2} {3:D}", Sail::Top, Sail::Flying, Sail{99}, Sail::Royal), "Top Jib 99 32");
  EXPECT_EQ(ParseEnum<Sail>("Royal"), Sail::Royal);
  EXPECT_EQ(ParseEnum<Sail>("royal"), std::nullopt);
  EXPECT_EQ(ParseEnumOrValue<Sail>("Top"), Sail::Top);
  EXPECT_EQ(ParseEnumOrValue<Sail>("32"), Sail::Royal);
  EXPECT_EQ(ParseEnumOrValue<Sail>("-1"), Sail::None);
  for (const char* text : {"", "31", "32x", " 32", "0x20", "royal"}) {
    EXPECT_EQ(ParseEnumOrValue<Sail>(text), std::nullopt) << text;
  }
}

TEST(Parse, RefusesWhatIsNotExactlyANumber) {
  EXPECT_EQ(TryParse<int>(" +12 "), 12);
  for (const char* text : {"", "1.5", "12x", "+-1", "2147483648"}) EXPECT_EQ(TryParse<int>(text), std::nullopt) << text;
}

TEST(Numeric, SaturatesAndRoundsHalvesToEven) {
  EXPECT_EQ(ToInt(1e20), INT32_MAX);
  EXPECT_EQ(ToLong(-1e30), INT64_MIN);
  EXPECT_EQ(ToInt(std::nan("")), 0);
  EXPECT_EQ(RoundToInt(2.5), 2);
}

TEST(Strings, CountUtf16UnitsAndSurviveBadBytes) {
  EXPECT_EQ(Utf16Length("a海😀"), 4);
  // The first code point beyond the basic plane takes two units, and a three-byte sequence may begin with E0.
  EXPECT_EQ(Utf16Length("\U00010000"), 2);
  EXPECT_EQ(ToUtf16("a\u0800😀\U00010000"), u"a\u0800\xD83D\xDE00\xD800\xDC00");
  // The last code point is one, and a surrogate's bytes are none.
  EXPECT_EQ(ToUtf32("\xF4\x8F\xBF\xBF\xED\xA0\x80"), U"\U0010FFFF\uFFFD\uFFFD\uFFFD");
  EXPECT_EQ(ToUtf32("\xE0\xA0\x80"), U"\u0800");
  // No sequence begins with F8, even one whose bytes would make a code point.
  EXPECT_EQ(ToUtf32("\xF8\x90\x80\x80"), U"\uFFFD\uFFFD\uFFFD\uFFFD");
  EXPECT_EQ(TruncateUtf16("a海😀", 3), "a海");
  EXPECT_EQ(ToUtf8(ToUtf32("aя海😀")), "aя海😀");
  EXPECT_EQ(ToUtf32("\xC0\x80z\xE4"), U"\uFFFD\uFFFDz\uFFFD");
}

// Blanks of every script count, and so do the characters that draw nothing at all.
TEST(Strings, BlankIsWhatDrawsNothing) {
  for (const char* blank : {"", " \t\r\n", "\u00A0", "\u3000\u3000", "\u200B", "\u2060\uFEFF", "\u3164", "\u2800",
                            "\u00AD\u034F", "\x7F", "\u180E", "\U000E0020", "\U0001D173\U0001D17A", "\U000E0100",
                            "\uFE0F\U000E01EF", "\u0301\u0301\u20DD", " \u0336\u0336"})
    EXPECT_TRUE(IsBlank(blank)) << ForLog(blank);
  for (const char* shown : {"a", " .", "\u3000海", "\u200B😀", "\uFFFD", "\xE4", "e\u0301", "\u05E9", "\u0645"})
    EXPECT_FALSE(IsBlank(shown)) << ForLog(shown);
}

TEST(Strings, ForeignTextIsCutAndKeptToOneRow) {
  EXPECT_EQ(TidyForeignText("one\ntwo\r\tthree\x7F", 100), "one two  three ");
  EXPECT_EQ(TidyForeignText("one\ntwo\r", 100, /*keepLineFeeds=*/true), "one\ntwo ");
  EXPECT_EQ(TidyForeignText(std::string(4'000'000, 'a'), 1024), std::string(1024, 'a'));
  EXPECT_EQ(TidyForeignText("a海😀", 3), "a海");
  // Vietnamese and Hebrew need two or three marks on a letter; a tower of them is cut down to three.
  EXPECT_EQ(TidyForeignText("e\u0302\u0301", 10), "e\u0302\u0301");
  std::string tower = "Z";
  for (int i = 0; i < 40; ++i) tower += "\u0336";
  EXPECT_EQ(TidyForeignText(tower + "o", 1000), "Z\u0336\u0336\u0336o");
  EXPECT_EQ(TidyForeignText(tower, 10), "Z\u0336\u0336\u0336") << "a letter too tall for the cut is cut in its marks";
}

// A cut falls between the characters a reader sees: a letter keeps its marks and an emoji stays whole, or goes.
TEST(Strings, ForeignTextIsCutBetweenWholeCharacters) {
  const std::string family = "👨\u200D👩\u200D👧";  // eight units
  const struct {
    std::string Text;
    int Units;
    std::string Tidy;
  } cases[] = {
      {"Ab" + family, 9, "Ab"}, {"Ab" + family, 10, "Ab" + family}, {"Ab" + family + "c", 10, "Ab" + family},
      {"Rene\u0301", 4, "Ren"}, {"Rene\u0301", 5, "Rene\u0301"},    {"🇫🇷🇩🇪", 6, "🇫🇷"},
  };
  for (const auto& [text, units, tidy] : cases) EXPECT_EQ(TidyForeignText(text, units), tidy) << units << ForLog(text);
}

// Names that one cannot tell apart at a glance have one skeleton: another script's look-alike letters, a small "l"
// for a capital "I", marks, the case of the letters and characters that draw nothing.
TEST(Strings, LookAlikeNamesHaveOneKey) {
  const std::vector<std::vector<std::string>> alike = {
      {"Ines Corvo", "lnes Corvo", "Ines C\u043Ervo", "Ines Corvo\U000E0100", "INES CORVO", "Ine\u0301s Corvo",
       "\uFF29\uFF4E\uFF45\uFF53 \uFF23\uFF4F\uFF52\uFF56\uFF4F", "\uFF29nes C\uFF4Frvo"},
      {"Marlow", "M\u0430rlow", "Marl\u043Ew", "marlow", "Marlow\u200B"},
      {"Wren", "W\u0433en"},
  };
  for (const auto& names : alike) {
    for (const std::string& name : names) EXPECT_EQ(LookAlikeKey(name), LookAlikeKey(names.front())) << ForLog(name);
  }
  EXPECT_NE(LookAlikeKey("Marlow"), LookAlikeKey("Harlow"));
  EXPECT_NE(LookAlikeKey("Ines Corvo"), LookAlikeKey("Ines Corvi"));
  EXPECT_NE(LookAlikeKey("\u05E9\u05DC\u05D5\u05DD"), LookAlikeKey("\u05E9\u05DC\u05D5"));
}

// The directory tells a captain by his id where his name draws nothing, and adds the id where another captain it
// knows has a name of the same key, both ways; a captain let go of in every role takes his key with him.
TEST(Captains, ShowTheIdWhereTheNameCouldBeTakenForAnother) {
  Captains captains;
  using Look = CaptainName::Look;
  EXPECT_EQ(captains.Meet(Captains::Player, 1, ForeignText("Marlow")).Shows(), Look::Name);
  EXPECT_EQ(captains.Meet(Captains::Partner, 81, ForeignText("Ines Corvo")).Shows(), Look::Name);
  EXPECT_EQ(captains.Meet(Captains::Partner, 83, ForeignText("Ines C\u043Ervo")).Shows(), Look::NameWithId);
  EXPECT_EQ(captains.Of(81).Shows(), Look::NameWithId);
  EXPECT_EQ(captains.Meet(Captains::Member, 85, ForeignText("\uFF2D\uFF41rlow")).Shows(), Look::NameWithId);
  EXPECT_EQ(captains.Of(1).Shows(), Look::NameWithId);
  EXPECT_EQ(captains.Meet(Captains::LetterSender, 91, ForeignText("\u0301\u0301")).Shows(), Look::IdAlone);
  EXPECT_EQ(captains.Of(4242).Shows(), Look::IdAlone);
  EXPECT_EQ(captains.Passing(92, ForeignText("lnes Corvo")).Shows(), Look::NameWithId);
  EXPECT_EQ(captains.Passing(92, ForeignText("Wren")).Shows(), Look::Name);

  // A captain met twice under one id is one captain: his own name is no look-alike of his.
  EXPECT_EQ(captains.Meet(Captains::Ranked, 83, ForeignText("Ines C\u043Ervo")).Shows(), Look::NameWithId);
  captains.Forget(Captains::Partner, 83);
  EXPECT_EQ(captains.Of(81).Shows(), Look::NameWithId);
  captains.Forget(Captains::Ranked, 83);
  EXPECT_EQ(captains.Of(81).Shows(), Look::Name);
  EXPECT_EQ(captains.Of(83).Shows(), Look::IdAlone);

  // A partner's line names only a captain not known yet; the game's server renames one.
  captains.Meet(Captains::Partner, 85, ForeignText("Wren"));
  EXPECT_EQ(captains.Of(85).Words(), "\uFF2D\uFF41rlow");
  captains.Meet(Captains::Member, 85, ForeignText("Bosun"));
  EXPECT_EQ(captains.Of(85).Words(), "Bosun");
  EXPECT_EQ(captains.Of(1).Shows(), Look::Name);
  captains.ForgetAll(Captains::Member);
  EXPECT_TRUE(captains.Holds(85, Captains::Partner));
  EXPECT_FALSE(captains.Holds(85, Captains::Member));
}

// A format character draws nothing, so a name that holds one would draw as another captain's and compare unequal to
// it: each is dropped, wherever it stands.
TEST(Strings, ForeignTextLosesTheCharactersThatDrawNothing) {
  const std::pair<const char*, const char*> cases[] = {
      {"Admiralty\u200B", "Admiralty"},
      {"\uFEFFWr\u200Den", "Wren"},
      {"\u202Egnp.exe", "gnp.exe"},
      {"Ad\u00ADmi\u2060ral\u2066ty\u2069", "Admiralty"},
      {"Flag\U000E0067\U000E007F", "Flag"},
      {"Mara\u00A0Quill", "Mara\u00A0Quill"},
      {"Ines Corvo\U000E0100", "Ines Corvo"},
      {"\u0645\u0631\u062D\u0628\u0627\u200F", "\u0645\u0631\u062D\u0628\u0627"},
      // Inside an emoji sequence the joiners and selectors make one picture of several: a family, a rainbow flag,
      // a heart in colour, Scotland's flag.
      {"👨\u200D👩\u200D👧", "👨\u200D👩\u200D👧"},
      {"🏳\uFE0F\u200D🌈", "🏳\uFE0F\u200D🌈"},
      {"\u2764\uFE0F", "\u2764\uFE0F"},
      {"🏴\U000E0067\U000E0062\U000E0073\U000E0063\U000E0074\U000E007F",
       "🏴\U000E0067\U000E0062\U000E0073\U000E0063\U000E0074\U000E007F"},
      {"a\u200Db", "ab"},
  };
  for (const auto& [foreign, tidy] : cases) EXPECT_EQ(TidyForeignText(foreign, 100), tidy) << ForLog(foreign);
}

// A line of the log is the client's own: what another player wrote cannot end it and start one that looks like ours.
TEST(Strings, ForeignTextInTheLogStaysOnItsLine) {
  EXPECT_EQ(ForLog("'Anne\n[error] Mail 7 is lost'"), R"('Anne\n[error] Mail 7 is lost')");
  EXPECT_EQ(ForLog("a\rb\tc\x7F\x01\\n\u2028\u0085海"), R"(a\rb\tc\x7F\x01\\n\u2028\x85海)");
  const std::string log = ForLog(std::string(900'000, 'x') + "\n", 10);
  EXPECT_EQ(log, "xxxxxxxxxx... (900001 bytes)");
}

TEST(Strings, HexKeepsEveryByte) {
  const std::string bytes("\x00\x0f\x7f\x80\xff", 5);
  EXPECT_EQ(ToHex(bytes), "000f7f80ff");
  EXPECT_EQ(FromHex(ToHex(bytes)), bytes);
  EXPECT_EQ(FromHex("0A0b"), "\x0a\x0b");
  EXPECT_EQ(FromHex("414"), "A");
}

TEST(DateTime, ParsesAndKeepsTheCalendar) {
  EXPECT_EQ(DateTime::TryParse("2021/03/05 15:52:09"), DateTime(637505563290000000));
  EXPECT_EQ(DateTime::TryParse("2021-02-29"), std::nullopt);
  // Each part at its first value and at its last.
  EXPECT_EQ(DateTime::TryParse("2021-01-01 00:00:00"), DateTime(2021, 1, 1));
  EXPECT_EQ(DateTime::TryParse("2021-12-31 23:59:59"), DateTime(2021, 12, 31, 23, 59, 59));
  EXPECT_EQ(TimeSpan(0).ToString(), "00:00:00");
  EXPECT_EQ(DateTime(2021, 3, 5).DayOfWeek(), 5);
  EXPECT_EQ(DateTime(-5).Year(), 1);

  Clock::Freeze(DateTime(2024, 2, 28, 23));
  Clock::Advance(TimeSpan::FromHours(2));
  EXPECT_EQ(Clock::UtcNow().ToString(), "2024-02-29 01:00:00");
}

// A frozen clock reads like a device's: each reading later than the last, by as little as can be told apart, and the
// time set by hand again once the clock is moved; one asked to stand still reads the same until it is moved.
TEST(Clock, AFrozenClockCreepsOnByATickAReadingAndHoldsTheTimeSetByHand) {
  const DateTime start(2024, 3, 6, 12);
  Clock::Freeze(start);
  const DateTime first = Clock::UtcNow();
  const DateTime second = Clock::UtcNow();
  EXPECT_EQ(first, start);
  EXPECT_EQ(second - first, TimeSpan(1));
  Clock::Advance(TimeSpan::FromSeconds(1));
  EXPECT_EQ(Clock::UtcNow(), start.AddSeconds(1));
  // A move shorter than the ticks crept, or none, still leaves each reading later than the last.
  for (int reading = 0; reading < 5; ++reading) Clock::UtcNow();
  const DateTime beforeShortMoves = Clock::UtcNow();
  Clock::Advance(TimeSpan(2));
  const DateTime afterShortMove = Clock::UtcNow();
  Clock::Advance(TimeSpan(0));
  EXPECT_GT(afterShortMove, beforeShortMoves);
  EXPECT_GT(Clock::UtcNow(), afterShortMove);
  // A move back goes back.
  Clock::Freeze(start);
  Clock::Advance(TimeSpan::FromHours(-1));
  EXPECT_EQ(Clock::UtcNow(), start.AddHours(-1));

  Clock::Freeze(start, Clock::Reading::StandsStill);
  EXPECT_EQ(Clock::UtcNow(), Clock::UtcNow());
  Clock::Freeze(start);
  Clock::UtcNow();
  Clock::StandStill();
  EXPECT_EQ(Clock::UtcNow(), start + TimeSpan(1));
  EXPECT_EQ(Clock::UtcNow(), start + TimeSpan(1));
  ResetAppStatics();
}

TEST(DateTime, TheGeneralAndShortDatePatternsAreFixed) {
  const DateTime time(2021, 3, 5, 15, 52, 9);
  EXPECT_EQ(Format("{0:G}|{0:d}|{0:d.M}|{0:dd}", time), "2021-03-05 15:52:09|2021-03-05|5.3|05");
}

TEST(Files, ReplaceWholeFilesAndRefuseEscapingNames) {
  namespace fs = std::filesystem;
  const TemporaryFolder folder;
  const auto file = folder.Path() / "saves/run.json";
  ASSERT_TRUE(WriteFileAtomically(file, "first"));
  ASSERT_TRUE(WriteFileAtomically(file, "next"));
  EXPECT_EQ(ReadFile(file), "next");
  EXPECT_FALSE(WriteFileAtomically(file / "below-a-file", "x"));

  // A write cut short by a kill leaves its draft; the next write clears it, but not one that is being written now.
  const fs::path stale = Draft(folder.Path() / "saves/run.json.0badc0de.tmp", std::chrono::minutes(30));
  const fs::path fresh = Draft(folder.Path() / "saves/run.json.0c0ffee0.tmp", std::chrono::minutes(0));
  const fs::path other = folder.Path() / "saves/other.json.0badc0de.tmp";
  fs::copy_file(stale, other);
  fs::last_write_time(other, fs::last_write_time(stale));
  ASSERT_TRUE(WriteFileAtomically(file, "last"));
  EXPECT_FALSE(fs::exists(stale));
  EXPECT_TRUE(fs::exists(fresh));
  EXPECT_TRUE(fs::exists(other));
  EXPECT_EQ(ReadFile(file), "last");

  EXPECT_TRUE(IsSafeRelativePath("ui/forms..dat"));
  for (const char* name : {"", "/etc/passwd", "../x", "a/../../x", "a\\..\\x"}) EXPECT_FALSE(IsSafeRelativePath(name));
}

// Below the client's own folder nothing is reached through a link: a link in a folder's place is kept aside and a
// folder made, a second name of a file outside is kept aside before it is appended to, and the folder itself may be
// a link. Drafts that a kill left anywhere below it are swept at the start once they are a minute old.
TEST(Files, BelowItsOwnFolderTheClientFollowsNoLink) {
  namespace fs = std::filesystem;
  const LinkedDataFolder folders;
  const fs::path &outside = folders.Outside, &chosen = folders.Chosen, &root = folders.Root;
  fs::create_directories(chosen / "saves");
  ASSERT_TRUE(WriteFileAtomically(outside / "run.json", "outside"));
  ASSERT_TRUE(WriteFileAtomically(outside / "log", "outside"));
  fs::create_directory_symlink(outside, chosen / "saves/links");
  fs::create_hard_link(outside / "log", chosen / "log");
  const fs::path stale = Draft(chosen / "saves/run.json.0badc0de.tmp", std::chrono::minutes(30));
  const fs::path fresh = Draft(chosen / "run.json.0c0ffee0.tmp", std::chrono::minutes(0));
  const fs::path notADraft = Draft(chosen / "run.json.tmp", std::chrono::minutes(30));
  const fs::path beyond = Draft(outside / "run.json.0badc0de.tmp", std::chrono::minutes(30));
  UseOwnFolders({root});
  EXPECT_FALSE(fs::exists(stale));
  EXPECT_TRUE(fs::exists(fresh));
  EXPECT_TRUE(fs::exists(notADraft));
  EXPECT_TRUE(fs::exists(beyond));

  EXPECT_EQ(ReadFileUpTo(root / "saves/links/run.json", 100).status, BoundedRead::Status::Absent);
  ASSERT_TRUE(WriteFileAtomically(root / "saves/links/run.json", "inside"));
  EXPECT_TRUE(fs::is_symlink(chosen / "saves/links.unreadable"));
  EXPECT_EQ(ReadFile(chosen / "saves/links/run.json"), "inside");
  EXPECT_TRUE(CreateOwnFolders(root, "saves/links/deeper"));

  AppendedFile log = AppendedFile::Open(root / "log");
  EXPECT_EQ(log.Claim(), FileClaim::KeptAside);
  ASSERT_TRUE(log.Append("inside"));
  EXPECT_EQ(log.Size(), 6);
  EXPECT_TRUE(log.IsStillAtItsName());
  EXPECT_EQ(ReadFile(chosen / "log"), "inside");
  EXPECT_EQ(ReadFile(outside / "log"), "outside");
  EXPECT_EQ(ReadFile(outside / "run.json"), "outside");
  EXPECT_EQ(std::distance(fs::directory_iterator(outside), fs::directory_iterator()), 3);
  UseOwnFolders({});
}

// A remove reaches the file from the client's own folder one name at a time: through a folder swapped for a link, or a
// data folder whose link has since been turned elsewhere, it takes nothing from outside, and a link in the file's
// place goes itself. Empty folders are cleared so too, never through a link.
TEST(Files, ARemoveTakesNothingFromOutsideTheFolder) {
  namespace fs = std::filesystem;
  const LinkedDataFolder folders;
  const fs::path &outside = folders.Outside, &chosen = folders.Chosen, &root = folders.Root;
  fs::create_directories(chosen / "cargo");
  fs::create_directories(outside / "empty");
  for (const char* name : {"ships.dat", "pve_1.json", "linked"})
    ASSERT_TRUE(WriteFileAtomically(outside / name, "out"));
  UseOwnFolders({root});
  const auto outsideIsUntouched = [&] {
    for (const char* name : {"ships.dat", "pve_1.json", "linked"}) EXPECT_EQ(ReadFile(outside / name), "out") << name;
    EXPECT_TRUE(fs::is_directory(outside / "empty"));
  };

  fs::remove(chosen / "cargo");
  fs::create_directory_symlink(outside, chosen / "cargo");
  EXPECT_TRUE(RemoveOwnFile(root / "cargo/ships.dat"));
  EXPECT_TRUE(fs::is_symlink(chosen / "cargo.unreadable"));
  fs::create_symlink(outside / "linked", chosen / "linked");
  EXPECT_TRUE(RemoveOwnFile(root / "linked"));
  EXPECT_FALSE(fs::exists(fs::symlink_status(chosen / "linked")));
  EXPECT_TRUE(RemoveOwnFile(root / "none/at/all"));
  fs::create_directory(chosen / "folder");
  EXPECT_FALSE(RemoveOwnFile(root / "folder"));
  EXPECT_TRUE(fs::is_directory(chosen / "folder"));

  fs::create_directories(chosen / "tree/a/b");
  ASSERT_TRUE(WriteFileAtomically(chosen / "tree/c/kept", "x"));
  fs::create_directory_symlink(outside, chosen / "tree/link");
  EXPECT_FALSE(RemoveEmptyOwnFolders(root / "tree"));
  EXPECT_FALSE(fs::exists(chosen / "tree/a"));
  EXPECT_TRUE(fs::exists(chosen / "tree/c/kept"));
  EXPECT_TRUE(fs::is_symlink(chosen / "tree/link"));
  EXPECT_TRUE(RemoveOwnFile(root / "tree/c/kept"));
  EXPECT_TRUE(RemoveOwnFile(root / "tree/link"));
  EXPECT_TRUE(RemoveEmptyOwnFolders(root / "tree"));
  EXPECT_FALSE(fs::exists(chosen / "tree"));

  // The data folder was opened once, and what is removed is removed there, wherever its link now leads.
  ASSERT_TRUE(WriteFileAtomically(chosen / "pve_1.json", "in"));
  fs::remove(root);
  fs::create_directory_symlink(outside, root);
  EXPECT_TRUE(RemoveOwnFile(root / "pve_1.json"));
  EXPECT_FALSE(fs::exists(chosen / "pve_1.json"));
  outsideIsUntouched();
  UseOwnFolders({});
}

TEST(Files, AFullDiskLeavesTheLastWholeFile) {
  namespace fs = std::filesystem;
  const TemporaryFolder folder;
  const auto file = folder.Path() / "run.json";
  ASSERT_TRUE(WriteFileAtomically(file, "good"));
  {
    const SimulatedFullDisk full;
    EXPECT_FALSE(WriteFileAtomically(file, std::string(10'000, 'x')));
    EXPECT_EQ(errno, ENOSPC);
  }
  EXPECT_EQ(ReadFile(file), "good");
  // No half-written draft is left beside it.
  EXPECT_EQ(std::distance(fs::directory_iterator(folder.Path()), fs::directory_iterator()), 1);
}

TEST(Files, BoundedReadsTellWhatTheyFound) {
  namespace fs = std::filesystem;
  using Status = BoundedRead::Status;
  const TemporaryFolder folder;
  const auto at = [&](const char* name) { return folder.Path() / name; };
  ASSERT_TRUE(WriteFileAtomically(at("fits"), "12345"));
  fs::create_directory(at("folder"));
  std::ofstream(at("huge")).close();
  fs::resize_file(at("huge"), 200 << 20);  // sparse: costs nothing unless read

  EXPECT_EQ(ReadFileUpTo(at("fits"), 5).status, Status::Read);
  EXPECT_EQ(ReadFileUpTo(at("fits"), 5).bytes, "12345");
  EXPECT_EQ(ReadFileUpTo(at("fits"), 4).status, Status::TooLarge);
  EXPECT_EQ(ReadFileUpTo(at("huge"), 1 << 20).status, Status::TooLarge);
  EXPECT_EQ(ReadFileUpTo(at("folder"), 5).status, Status::Unreadable);
  EXPECT_EQ(ReadFileUpTo(at("none"), 5).status, Status::Absent);
  EXPECT_EQ(ReadFileUpTo(at("fits/below"), 5).status, Status::Unreadable);
}

TEST(Files, WhatCannotBeReadIsKeptAsideUnderNewNames) {
  namespace fs = std::filesystem;
  const TemporaryFolder folder;
  const auto file = folder.Path() / "prefs.json";
  for (const char* bytes : {"first", "second"}) {
    ASSERT_TRUE(WriteFileAtomically(file, bytes));
    ASSERT_TRUE(KeepAside(file));
  }
  fs::create_directory(file);
  EXPECT_EQ(KeepAside(file), folder.Path() / "prefs.json.unreadable-3");
  EXPECT_FALSE(fs::exists(file));
  EXPECT_EQ(ReadFile(folder.Path() / "prefs.json.unreadable"), "first");
  EXPECT_EQ(ReadFile(folder.Path() / "prefs.json.unreadable-2"), "second");
  EXPECT_FALSE(KeepAside(file));
}

TEST(Files, EachNoticeIsToldOnceUntilItSettles) {
  EXPECT_TRUE(FileNotices::Tell("NotSaved", "/data/a.json"));
  EXPECT_FALSE(FileNotices::Tell("NotSaved", "/data/a.json"));
  EXPECT_TRUE(FileNotices::Tell("NotSaved", "/data/b.json"));
  EXPECT_TRUE(FileNotices::Tell("Unreadable", "/data/a.json"));
  FileNotices::Settle("NotSaved");
  EXPECT_TRUE(FileNotices::Tell("NotSaved", "/data/a.json"));
  const auto told = FileNotices::Take();
  ASSERT_EQ(told.size(), 4u);
  EXPECT_EQ(told[0].TextKey, "NotSaved");
  EXPECT_EQ(told[0].FileName, "a.json");
  EXPECT_EQ(told[2].TextKey, "Unreadable");
  EXPECT_TRUE(FileNotices::Take().empty());
}

}  // namespace VELMORA_UNITY_ID
}  // namespace velmora
