#pragma once

#include <map>

#include "base/AppStatic.h"
#include "engine/assets/Sprite.h"

namespace velmora {

// Finds assets by name, at once.
class AssetLibrary {
 public:
  static AssetLibrary& Instance() { return AppStatic<AssetLibrary>(); }

  void Add(std::string name, Ref<Asset> asset) { m_Added[std::move(name)] = std::move(asset); }

  // Empty when there is none, or it is of another kind.
  template <class T>
  Ref<T> Find(std::string_view name) const {
    const auto found = m_Added.find(name);
    return found != m_Added.end() ? found->second.As<T>() : nullptr;
  }
  // By its path under Assets/Res/UI_Textures without the extension, or by its full name.
  Ref<Sprite> FindSprite(std::string_view path) const {
    return path.starts_with("Assets/") ? Find<Sprite>(path)
                                       : Find<Sprite>("Assets/Res/UI_Textures/" + std::string(path) + ".png");
  }

 private:
  std::map<std::string, Ref<Asset>, std::less<>> m_Added;
};

}  // namespace velmora
