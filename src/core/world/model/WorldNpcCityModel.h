#pragma once

#include <map>
#include <string>
#include <vector>

#include "base/Enum.h"
#include "core/framework/GameModel.h"
#include "engine/scene/Math.h"

namespace velmora {

struct DRNpccity;

// The fixed ports of the sea, with what the server has told of each. The game layer's city manager updates them and
// then fires NpcCityListUpdateEvent.
class WorldNpcCityModel : public GameModel {
 public:
  class ClientCoreNpcCity {
   public:
    VELMORA_NESTED_ENUM(ECityVisible, Invisible = 1, VisibleInWorld, VisibleInZoomedMinimap, VisibleInMinimap);

    struct Building {
      VELMORA_NESTED_ENUM(BuildingType, CityHall = 1, Exchange);

      BuildingType Type{};
      std::string Name;
      std::string Exterior;
      std::string Avatar;
      std::string Flag;
      std::string Description;
    };

    explicit ClientCoreNpcCity(const DRNpccity& row);

    // Until the server has spoken, all four are false, and the city is shown.
    bool IsInvisible() const { return Visible == ECityVisible::Invisible; }
    bool IsVisibleInWorld() const { return Visible == ECityVisible::VisibleInWorld; }
    bool IsVisibleInZoomedMinimap() const { return Visible == ECityVisible::VisibleInZoomedMinimap; }
    bool IsVisibleInMinimap() const { return Visible == ECityVisible::VisibleInMinimap; }
    void SetVisible(ECityVisible value) { Visible = value; }
    void SetVisible(int value) { Visible = ECityVisible{value}; }

    void UpdateBuildingId(int layoutId);
    // By position in the layout; empty positions have no entry.
    const std::map<int, Building>& Buildings() const { return m_Buildings; }
    Ptr<const Building> BuildingAtPosition(int position) const;

    int Id = 0;
    std::string Name;
    std::string Description;
    std::string Exterior;
    std::string Icon;
    Vector2Int Location;
    ECityVisible Visible{};
    int BuildingId = 0;
    std::string ShareEmptyIcon;
    std::string ShareHaveIcon;
    std::string ShareFullIcon;
    std::string LittleHolderPic;
    std::string LittleHolderDis;
    std::string BigHolderPic;
    std::string BigHolderDis;
    std::string ExchangeBossPic;
    std::string ExchangeBossName;

   private:
    std::map<int, Building> m_Buildings;
  };

  // Builds the list from the table, unless it is there already.
  static void LoadCitys();
  static const std::vector<ClientCoreNpcCity>& Citys();
  static Ptr<ClientCoreNpcCity> GetCity(int id);

 protected:
  void OnInit() override { LoadCitys(); }
  void OnDestroy() override;
  void OnClear() override;
};

}  // namespace velmora
