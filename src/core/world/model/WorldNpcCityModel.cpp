/*
 * Builds one shared list of city records from the tables and hands out references into it. Each
 * record copies its texts and resolves its building layout on construction, and the layout can be
 * replaced later. Clearing the model rebuilds the list, so anything learnt since loading is lost
 * and pointers from GetCity must not be kept across it.
 */
#include "core/world/model/WorldNpcCityModel.h"

#include "base/AppStatic.h"
#include "base/Containers.h"
#include "data/TableMgr.h"
#include "data/rows/DRNpcbuilding.h"
#include "data/rows/DRNpcbuildingposition.h"
#include "data/rows/DRNpccity.h"

namespace velmora {
namespace {

using NpcCityRecord = WorldNpcCityModel::ClientCoreNpcCity;

std::vector<NpcCityRecord>& CityList() { return AppStatic<std::vector<NpcCityRecord>>(); }

}  // namespace

NpcCityRecord::ClientCoreNpcCity(const DRNpccity& row)
    : Id(row.Id),
      Name(row.Name.ToString()),
      Description(row.Dis.ToString()),
      Exterior(row.Picture),
      Icon(row.Icon),
      Location(row.Longitude, row.Latitude),
      ShareEmptyIcon(row.MapEmptyIcon),
      ShareHaveIcon(row.MapHaveIcon),
      ShareFullIcon(row.MapFullIcon),
      LittleHolderPic(row.LittleHolderPic),
      LittleHolderDis(row.LittleHolderDis.ToString()),
      BigHolderPic(row.BigHolderPic),
      BigHolderDis(row.BigHolderDis.ToString()),
      ExchangeBossPic(row.ExchangeBossPic),
      ExchangeBossName(row.ExchangeBossName.ToString()) {
  UpdateBuildingId(row.BuildingID);
}

// Replaces all buildings. An id without a layout row is still stored, but leaves the city with no
// buildings.
void NpcCityRecord::UpdateBuildingId(int layoutId) {
  BuildingId = layoutId;
  m_Buildings.clear();
  const auto layout = TableMgr::GetDataRow<DRNpcbuildingposition>(layoutId);
  if (!layout) return;
  for (int position = 0; position < CountOf(layout->Building); ++position) {
    const int buildingId = layout->Building[position];
    const auto row = buildingId != 0 ? TableMgr::GetDataRow<DRNpcbuilding>(buildingId) : nullptr;
    // Skipped positions leave gaps, so keys still match the layout: ids 5, 0 and 7 fill positions
    // 0 and 2, provided both rows exist.
    if (!row) continue;
    m_Buildings[position] = {.Type = Building::BuildingType{row->Type},
                             .Name = row->Name.ToString(),
                             .Exterior = row->Exterior,
                             .Avatar = row->UiPicture,
                             .Flag = row->FlagIcon,
                             .Description = row->Describe.ToString()};
  }
}

// Null for an empty or unknown position. The pointer refers into the map, which UpdateBuildingId
// clears.
Ptr<const NpcCityRecord::Building> NpcCityRecord::BuildingAtPosition(int position) const {
  return FindValue(m_Buildings, position);
}

void WorldNpcCityModel::LoadCitys() {
  if (!CityList().empty()) return;
  for (const DRNpccity& row : TableMgr::Rows<DRNpccity>()) CityList().emplace_back(row);
}

const std::vector<NpcCityRecord>& WorldNpcCityModel::Citys() { return CityList(); }

Ptr<NpcCityRecord> WorldNpcCityModel::GetCity(int id) {
  return FindIf(CityList(), [id](const NpcCityRecord& city) { return city.Id == id; });
}

void WorldNpcCityModel::OnDestroy() { CityList().clear(); }

// What one player has discovered must not show for the next.
void WorldNpcCityModel::OnClear() {
  // Must come first, since LoadCitys does nothing while the list has entries.
  CityList().clear();
  LoadCitys();
}

}  // namespace velmora
