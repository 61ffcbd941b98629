#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velmora {

// The addresses and switches of one launch.
struct GameConfigNode {
  std::string Name;
  std::string VersionUrl;  // {0} stands for the internal game version.
  std::string InternalGameVersion;
  std::string BundleUrl;
  std::string GameServerUrl;
  std::string GameServerPort;
  bool IsObbPackage = false;
  std::vector<std::string> ForbidList;
  std::string Announcement;
  std::string ForceUpdateUrl;
  std::string SdkType;
};

// A rule that sends some application versions on some platforms to a node.
struct GameConfigVersion {
  std::string MinVersion;
  std::string MaxVersion;
  std::vector<std::string> OtherVersion;
  std::vector<std::string> Platform;
  std::string Node;
};

// The remote configuration document.
struct GameConfig {
  std::vector<GameConfigNode> Nodes;
  std::vector<GameConfigVersion> Versions;
  std::string Redirect;  // Where to ask instead when no rule matches.
};

class GameConfigHelper {
 public:
  // An application version of three numbers, each -1 while unset.
  struct VersionData {
    std::array<int, 3> Values = {-1, -1, -1};

    VersionData() = default;
    explicit VersionData(std::string_view version) { Fill(version); }

    // A part that is not a number becomes 0 and ends the reading.
    bool Fill(std::string_view version);
    void Reset() { *this = {}; }

    auto operator<=>(const VersionData&) const = default;
  };

  static std::optional<GameConfig> Parse(std::string_view json);

  // The node for this client. Of several matching rules the last one wins.
  static std::optional<GameConfigNode> FindNode(std::string_view json);
  static std::optional<GameConfigNode> FindNode(const GameConfig& gConfig);
  static std::optional<GameConfigNode> FindNode(const GameConfig& gConfig, const VersionData& appVersion,
                                                std::string_view platform);

  static bool IsVersionMatch(const VersionData& appVersion, const GameConfigVersion& configVersion);
};

}  // namespace velmora
