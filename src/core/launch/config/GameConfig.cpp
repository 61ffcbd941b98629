/*
 * Parses the remote configuration into nodes and rules and picks the node for a client. FindNode
 * runs the client's version and platform through the rules to get a node name, then looks that
 * name up among the nodes. Versions are compared as three integers through VersionData, whose
 * unset parts are -1 and so sort below 0. An empty result can mean an unreadable document, no
 * matching rule or a name that no node has.
 */
#include "core/launch/config/GameConfig.h"

#include "base/Containers.h"
#include "base/Parse.h"
#include "core/launch/PlatformUtility.h"
#include "core/launch/Version.h"
#include "core/launch/config/JsonFields.h"

namespace velmora {
namespace {

GameConfigNode ReadNode(const JsonFields& fields) {
  GameConfigNode node;
  fields.Read("Name", node.Name);
  fields.Read("VersionUrl", node.VersionUrl);
  fields.Read("InternalGameVersion", node.InternalGameVersion);
  fields.Read("BundleUrl", node.BundleUrl);
  fields.Read("GameServerUrl", node.GameServerUrl);
  fields.Read("GameServerPort", node.GameServerPort);
  fields.Read("IsObbPackage", node.IsObbPackage);
  fields.Read("ForbidList", node.ForbidList);
  fields.Read("Announcement", node.Announcement);
  fields.Read("ForceUpdateUrl", node.ForceUpdateUrl);
  fields.Read("SdkType", node.SdkType);
  return node;
}

GameConfigVersion ReadRule(const JsonFields& fields) {
  GameConfigVersion rule;
  fields.Read("MinVersion", rule.MinVersion);
  fields.Read("MaxVersion", rule.MaxVersion);
  fields.Read("OtherVersion", rule.OtherVersion);
  fields.Read("Platform", rule.Platform);
  fields.Read("Node", rule.Node);
  return rule;
}

}  // namespace

// Only a text of exactly three parts is read: "1.2" leaves {-1, -1, -1}, while "1.x.3" leaves {1,
// 0, -1}. The constructor drops the result, so comparisons work on these values as they stand.
bool GameConfigHelper::VersionData::Fill(std::string_view version) {
  Reset();
  const auto parts = SplitViews(version, '.');
  if (parts.size() != Values.size()) return false;
  for (size_t i = 0; i < parts.size(); ++i) {
    const auto number = TryParse<int>(parts[i]);
    Values[i] = number.value_or(0);
    if (!number) return false;
  }
  return true;
}

std::optional<GameConfig> GameConfigHelper::Parse(std::string_view json) {
  const auto fields = JsonFields::Parse(json);
  if (!fields) return std::nullopt;
  GameConfig config;
  for (const JsonFields& node : fields->Objects("Nodes")) config.Nodes.push_back(ReadNode(node));
  for (const JsonFields& rule : fields->Objects("Versions")) config.Versions.push_back(ReadRule(rule));
  fields->Read("Redirect", config.Redirect);
  return config;
}

std::optional<GameConfigNode> GameConfigHelper::FindNode(std::string_view json) {
  const auto config = Parse(json);
  return config ? FindNode(*config) : std::nullopt;
}

std::optional<GameConfigNode> GameConfigHelper::FindNode(const GameConfig& gConfig) {
  return FindNode(gConfig, VersionData(Version::GameVersion()),
                  PlatformUtility::PlatformString(PlatformUtility::GetRuntimePlatform()));
}

std::optional<GameConfigNode> GameConfigHelper::FindNode(const GameConfig& gConfig, const VersionData& appVersion,
                                                         std::string_view platform) {
  // The view points into gConfig, which outlives the search. The loop has no early exit, which is
  // what lets a later rule win; if the last match has an empty Node, the result is empty too.
  std::string_view name;
  for (const GameConfigVersion& rule : gConfig.Versions) {
    if (IsVersionMatch(appVersion, rule) && Contains(rule.Platform, platform)) name = rule.Node;
  }
  const auto node = FindIf(gConfig.Nodes, [&](const GameConfigNode& candidate) { return candidate.Name == name; });
  return node && !name.empty() ? std::optional(*node) : std::nullopt;
}

// Equality with the minimum matches whatever the maximum says. For "1.2.0" to "1.10.0", version
// 1.9.5 matches because 9 < 10 as numbers, and 1.10.1 does not unless OtherVersion lists it.
bool GameConfigHelper::IsVersionMatch(const VersionData& appVersion, const GameConfigVersion& configVersion) {
  const VersionData min(configVersion.MinVersion);
  if (appVersion == min || (appVersion > min && appVersion <= VersionData(configVersion.MaxVersion))) return true;
  return std::ranges::any_of(configVersion.OtherVersion,
                             [&](const std::string& other) { return appVersion == VersionData(other); });
}

}  // namespace velmora
