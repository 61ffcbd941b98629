/*
 * Feeds small documents to the parsers used at launch and checks what the client makes of them:
 * the game configuration, the resource version information and the built-in server settings. A
 * game configuration is parsed first, then FindNode walks its version rules to pick a node.
 * Unreadable documents give an empty result rather than an exception. The built-in settings also
 * depend on the shared LaunchOverrides instance, which the last test sets and puts back.
 */
#include "core/launch/config/GameBuiltinInfo.h"
#include "core/launch/config/GameConfig.h"
#include "core/launch/config/VersionInfo.h"

namespace velmora {
inline namespace VELMORA_UNITY_ID {

using VersionData = GameConfigHelper::VersionData;

TEST(GameConfigTest, MatchesVersionsByRangeOrByName) {
  // Each row is tried against version 1.2.3. Parts compare as numbers, so 1.10.0 lies above it. An
  // empty Max turns Min into an exact match: "1.2.3" alone fits, "1.2.0" alone does not. A version
  // named in Other matches even outside the range, and a bound that cannot be read, such as
  // "1.x.9", matches nothing.
  const struct {
    const char *Min, *Max, *Other;
    bool Matches;
  } cases[] = {
      {"1.2.0", "1.2.9", "", true},  {"1.2.0", "1.10.0", "", true},     {"1.0.0", "1.2.3", "", true},
      {"1.3.0", "2.0.0", "", false}, {"1.3.0", "2.0.0", "1.2.3", true}, {"1.2.3", "", "", true},
      {"1.2.0", "", "", false},      {"1.2", "1.2.3", "", true},        {"1.0.0", "1.x.9", "", false},
  };
  for (const auto& row : cases) {
    EXPECT_EQ(GameConfigHelper::IsVersionMatch(VersionData("1.2.3"), {row.Min, row.Max, {row.Other}, {}, ""}),
              row.Matches)
        << row.Min << " to " << row.Max;
  }
}

TEST(GameConfigTest, TheLastRuleForThePlatformNamesTheNode) {
  // Of the four rules, the first two name "Android" and the later one wins, giving "new". The
  // third is passed over because platform names are compared with their case, the fourth because
  // it names no platform. The null node and the unknown field are skipped without failing the
  // document, and the port is accepted as a number and kept as text.
  const auto config = GameConfigHelper::Parse(R"({
    "Nodes": [{"Name": "old"}, null, {"Name": "new", "GameServerPort": 8081, "ForbidList": ["Guide"], "Unknown": {}}],
    "Versions": [{"MinVersion": "1.2.3", "Platform": ["Android"], "Node": "old"},
                 {"MinVersion": "1.2.3", "Platform": ["IOS", "Android"], "Node": "new"},
                 {"MinVersion": "1.2.3", "Platform": ["android"], "Node": "old"},
                 {"MinVersion": "1.2.3", "Node": "old"}]})");
  const auto node = GameConfigHelper::FindNode(config.value(), VersionData("1.2.3"), "Android");
  EXPECT_EQ(node.value().GameServerPort, "8081");
  EXPECT_THAT(node->ForbidList, testing::ElementsAre("Guide"));
  // None of the rules has a MaxVersion, so they fit 1.2.3 exactly and 1.2.4 finds no node.
  EXPECT_FALSE(GameConfigHelper::FindNode(*config, VersionData("1.2.4"), "Android"));
  EXPECT_FALSE(GameConfigHelper::Parse("<html>Not found</html>"));
}

// Each of a node's and a rule's fields is read from its own name.
TEST(GameConfigTest, ReadsEveryFieldOfANodeAndARuleFromItsOwnName) {
  // The node's texts all differ from each other, so a value read from a neighbour's name cannot go
  // unnoticed.
  const auto config = GameConfigHelper::Parse(R"({
    "Nodes": [{"Name": "north", "VersionUrl": "https://v/{0}", "InternalGameVersion": "57", "BundleUrl": "https://b",
               "GameServerUrl": "sea.example", "GameServerPort": "9000", "IsObbPackage": true, "ForbidList": ["Chat"],
               "Announcement": "https://a", "ForceUpdateUrl": "https://f", "SdkType": "2"}],
    "Versions": [{"MinVersion": "1.0.0", "MaxVersion": "2.0.0", "OtherVersion": ["3.1.4"], "Platform": ["IOS"],
                  "Node": "north"}]})");
  ASSERT_TRUE(config);
  // The size must be checked with ASSERT, which ends the test, before the first element is used.
  ASSERT_EQ(config->Nodes.size(), 1u);
  const GameConfigNode& node = config->Nodes[0];
  EXPECT_EQ(std::vector<std::string>({node.Name, node.VersionUrl, node.InternalGameVersion, node.BundleUrl,
                                      node.GameServerUrl, node.GameServerPort, node.Announcement, node.ForceUpdateUrl,
                                      node.SdkType}),
            std::vector<std::string>(
                {"north", "https://v/{0}", "57", "https://b", "sea.example", "9000", "https://a", "https://f", "2"}));
  EXPECT_TRUE(node.IsObbPackage);
  EXPECT_THAT(node.ForbidList, testing::ElementsAre("Chat"));

  ASSERT_EQ(config->Versions.size(), 1u);
  const GameConfigVersion& rule = config->Versions[0];
  EXPECT_EQ(std::vector<std::string>({rule.MinVersion, rule.MaxVersion, rule.Node}),
            std::vector<std::string>({"1.0.0", "2.0.0", "north"}));
  EXPECT_THAT(rule.OtherVersion, testing::ElementsAre("3.1.4"));
  EXPECT_THAT(rule.Platform, testing::ElementsAre("IOS"));
}

TEST(VersionInfoTest, ReadsWithOrWithoutAByteOrderMarkAndSkipsABadPlatform) {
  const std::string xml = R"(<ResourceVersionInfo ApplicableGameVersion="1.0.0" LatestInternalResourceVersion="12">
    <IOS Length="1" HashCode="2" ZipLength="3"/>
    <Android Length="1" HashCode="-2" ZipLength="3" ZipHashCode="4"/>
  </ResourceVersionInfo>)";
  // The mark is the UTF-8 byte order mark, and the document has to read the same after it. The IOS
  // entry lacks ZipHashCode and is left out alone, while the complete Android entry stays
  // available.
  for (const std::string mark : {"", "\xEF\xBB\xBF"}) {
    const VersionInfo info = VersionInfo::Parse(mark + xml).value();
    EXPECT_EQ(info.LatestInternalResourceVersion, 12);
    ASSERT_TRUE(info.GetSingleResourceVersionInfo("Android"));
    EXPECT_EQ(info.GetSingleResourceVersionInfo("Android")->VersionListHashCode, -2);
    EXPECT_FALSE(info.GetSingleResourceVersionInfo("IOS"));
  }
  EXPECT_FALSE(VersionInfo::Parse("<html/>"));
  // A hundred characters reach past the opening root tag into the IOS element, so the parser meets
  // a document that is never closed.
  EXPECT_FALSE(VersionInfo::Parse(xml.substr(0, 100)));
}

// A server given at the start takes the place of the built-in one, with its port where it names one.
TEST(GameConfigTest, AServerGivenAtTheStartReplacesTheBuiltInOne) {
  // A null Port stands for the built-in one. In the third row the given server replaces both the
  // host and the port of the JSON, and in the last an empty server leaves the JSON's own values in
  // force.
  const struct {
    const char *Json, *Server, *Host, *Port;
  } cases[] = {
      {"", "10.0.0.5:7000", "10.0.0.5", "7000"},
      {"", "quay.example", "quay.example", nullptr},  // The built-in port.
      {R"({"Server": "old.example", "AccountServerPort": "81"})", "10.0.0.5:7000", "10.0.0.5", "7000"},
      {R"({"Server": "old.example", "AccountServerPort": "81"})", "", "old.example", "81"},
  };
  // The overrides are cleared first, so that the port read next is the built-in one and not left
  // from an earlier setting.
  LaunchOverrides::Instance() = {};
  const std::string builtinPort = LoadGameBuiltinInfo().AccountServerPort;
  for (const auto& row : cases) {
    LaunchOverrides::Instance() = {row.Json, row.Server};
    const GameBuiltinInfo info = LoadGameBuiltinInfo();
    EXPECT_EQ(info.Server, row.Host) << row.Json << " " << row.Server;
    EXPECT_EQ(info.AccountServerPort, row.Port ? row.Port : builtinPort) << row.Json << " " << row.Server;
  }
  // The instance outlives the test, and a server left in it would reach later tests that load
  // these settings.
  LaunchOverrides::Instance() = {};
}

}  // namespace VELMORA_UNITY_ID
}  // namespace velmora
