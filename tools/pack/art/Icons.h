#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace velmora::pack {

// The icons of game-icons.net, which scripts/setup puts into the user's cache.
class Icons {
 public:
  static constexpr int kSide = 512;

  explicit Icons(const std::filesystem::path& cacheRoot);
  Icons(const Icons&) = delete;

  bool Contains(std::string_view name) const { return m_Bodies.contains(name); }
  // SVG elements that inherit their fill. Throws for an unknown name.
  std::string Body(std::string_view name) const;
  std::vector<std::string> Search(std::string_view word) const;

 private:
  std::string m_Json;
  std::map<std::string_view, std::string_view, std::less<>> m_Bodies;
};

}  // namespace velmora::pack
