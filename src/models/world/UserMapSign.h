#pragma once

#include <string>
#include <vector>

#include "engine/scene/Math.h"
#include "models/ServerModel.h"

namespace velmora {

// The player's bookmarks on the world map, at most one for each cell and no more than the constants allow (a longer
// list from the server is cut to that with a warning). Only the server's answers change them.
class UserMapSign : public ServerModel<UserMapSign> {
 public:
  struct MapSign {
    bool CompareTo(Vector2Int cell) const { return Pos == cell; }

    int TagId = 0;
    std::string Name;
    Vector2Int Pos{};
  };

  struct EAAddMapSign : HotfixGameEventArgs<EAAddMapSign> {};
  struct EARemoveMapSign : HotfixGameEventArgs<EARemoveMapSign> {};

  // Newest first. A negative tag stands for all tags.
  std::vector<MapSign> GetMapSignsByTag(int tagId) const;
  int GetMapSignNum() const { return static_cast<int>(m_MapSigns.size()); }
  Ptr<const MapSign> GetMapSignByPos(Vector2Int cell) const;
  // -1 for a cell without a sign.
  int IndexOf(Vector2Int cell) const;
  // Adds or renames; false when it is a new cell past the most a captain keeps, and then it is dropped.
  bool AddMapSign(const Msg::PbMapSign& record);
  // The most bookmarks a captain keeps; 0 bounds nothing.
  static int MostSigns();

  static void NcAddMapSign(int tagId, const std::string& name, Vector2Int cell);
  static void NcRemoveMapSign(Vector2Int cell);

  using Handles = Messages<Msg::NsInitMapSigns, Msg::NsAddMapSign, Msg::NsRemoveMapSign>;
  void On(const Msg::NsInitMapSigns& message);
  void On(const Msg::NsAddMapSign& message);
  void On(const Msg::NsRemoveMapSign& message);

 protected:
  void OnClear() override { m_MapSigns.clear(); }

 private:
  std::vector<MapSign> m_MapSigns;
};

}  // namespace velmora
