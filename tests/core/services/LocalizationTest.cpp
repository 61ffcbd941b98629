/*
 * Parses dictionaries, as XML and as tab-separated text, and looks at the texts, the log and the
 * entries left after a fault. Parsing adds entries one by one and stops at the first fault without
 * taking back the earlier ones, so loops over faulty input must remove those entries between
 * rounds. The last tests map device locales to languages, and languages to resource codes.
 */
#include "core/services/localization/Language.h"
#include "core/services/localization/LocalizationComponent.h"
#include "core/support/CoreFixture.h"

namespace velmora {
inline namespace VELMORA_UNITY_ID {

using LocalizationTest = CoreFixture;

// The Korean block comes first and holds a key that the tests expect not to find, which shows that
// only the block of the current language is read.
std::string Dictionary(const std::string& strings) {
  return R"(<Dictionaries><Dictionary Language="Korean"><String Key="Other" Value="x"/></Dictionary>)"
         R"(<Dictionary Language="English">)" +
         strings + "</Dictionary></Dictionaries>";
}

TEST_F(LocalizationTest, FormatsTextsAndShowsMistakesInPlaceOfThrowing) {
  ASSERT_TRUE(
      GameCore::Localization().ParseDictionary(Dictionary(R"(<String Key="Ships" Value="{0}&#10;of {1:D2}"/>)")));
  EXPECT_EQ(Localize("Ships", "Three", 7), "Three\nof 07");
  // Without arguments the text comes back unformatted, placeholders and all.
  EXPECT_EQ(Localize("Ships"), "{0}\nof {1:D2}");
  // One argument for two placeholders gives an error text with the key, the text and the argument,
  // and logs nothing.
  EXPECT_THAT(Localize("Ships", 3).Source(), testing::StartsWith("<Error>Ships,{0}\nof {1:D2},3,"));
  EXPECT_THAT(m_Log.Errors(), testing::IsEmpty());

  EXPECT_EQ(Localize("Other"), "<NoKey>Other");
  EXPECT_EQ(Localize(""), "Key is invalid.");
  // One error for the missing key and one for the empty key.
  EXPECT_EQ(m_Log.Errors().size(), 2u);
}

TEST_F(LocalizationTest, ABadDictionaryKeepsWhatCameBeforeTheFault) {
  LocalizationComponent& localization = GameCore::Localization();
  // The faults are a repeated key, an empty key and a missing value.
  for (const std::string fault :
       {R"(<String Key="A" Value="again"/>)", R"(<String Key="" Value=""/>)", R"(<String Key="B"/>)"}) {
    // Without this, the "A" kept from the last round would itself be the repeated key.
    localization.RemoveRawString("A");
    EXPECT_FALSE(localization.ParseDictionary(Dictionary(R"(<String Key="A" Value="first"/>)" + fault)));
    EXPECT_EQ(localization.GetRawString("A"), "first");
    EXPECT_EQ(localization.DictionaryCount(), 1);
  }
  EXPECT_FALSE(localization.ParseDictionary("<Words/>"));
}

TEST_F(LocalizationTest, ReadsTabSeparatedDictionariesWhenSoSet) {
  LocalizationComponent& localization = GameCore::Localization();
  localization.SetLocalizationHelper(LocalizationHelper::CreateHelper("ClientCore.LocalizationHelper", localization));
  // A line has four columns split by tabs, with the key in the second and the text in the fourth.
  // Comments and blank lines are skipped, and a line may end in \r\n.
  EXPECT_TRUE(localization.ParseDictionary("# key\ttext\n\n\tSail\t\tSet sail\r\n\tEmpty\t\t\n"));
  EXPECT_EQ(localization.GetRawString("Sail"), "Set sail");
  EXPECT_EQ(localization.GetRawString("Empty"), "");

  // In turn: three columns in place of four, a key that was added above, and an empty key.
  const std::pair<const char*, const char*> faults[] = {
      {"\tAnchor\tDrop anchor\n", "Can not parse dictionary '"},
      {"\tSail\t\tAgain\n", "Can not add raw string with key 'Sail'"},
      {"\t\t\tNo key\n", "with exception 'Key is invalid.'"},
  };
  for (const auto& [text, warning] : faults) {
    m_Log.Clear();
    EXPECT_FALSE(localization.ParseDictionary(std::string("\tMast\t\tMast\n") + text)) << text;
    EXPECT_TRUE(m_Log.Contains(warning)) << text;
    // "Mast" stands before each fault and is kept, so it has to go or the next round would fail on
    // it.
    localization.RemoveRawString("Mast");
  }
  // "Sail" and "Empty" are left from the first parse.
  EXPECT_EQ(localization.DictionaryCount(), 2);
  EXPECT_FALSE(LocalizationHelper::CreateHelper("Nowhere", localization));
  EXPECT_THROW(localization.SetLocalizationHelper(nullptr), ClientCoreException);
  m_Log.Clear();
}

TEST(LanguageTest, FollowsTheDevicesLocale) {
  // The region matters for Chinese, and "fil_PH" gives the same language as an empty locale.
  const std::pair<const char*, int> cases[] = {{"zh_CN", 8},  {"zh_TW", 9},  {"id", 25},     {"ko_KR", 28},
                                               {"ru_RU", 39}, {"vi_VN", 50}, {"fil_PH", 14}, {"", 14}};
  for (const auto& [locale, number] : cases) EXPECT_EQ(EnumValue(LanguageOfLocale(locale)), number) << locale;
}

// Only three languages have resources of their own; any other takes the build's default.
TEST(LanguageTest, NamesTheResourceVariantOfEachLanguageThatHasOne) {
  const std::pair<Language, std::string_view> cases[] = {{Language::ChineseSimplified, "zh-cn"},
                                                         {Language::English, "en-us"},
                                                         {Language::Japanese, "ja-jp"},
                                                         {Language::ChineseTraditional, ""},
                                                         {Language::Korean, ""}};
  for (const auto& [language, code] : cases) {
    EXPECT_EQ(Utility::Localization::LanguageToCode(language), code) << EnumValue(language);
  }
}

}  // namespace VELMORA_UNITY_ID
}  // namespace velmora
