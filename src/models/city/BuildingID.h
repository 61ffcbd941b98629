#pragma once

#include "base/Enum.h"

namespace velmora {

// The places in the city that can be entered: rows of Citybasics. The first stands for no building in particular.
VELMORA_ENUM(BuildingID, ID_Slg_Null, ID_Slg_CityHall, ID_SlgSoldiersTraint, ID_SlgStaffBuilding, ID_Slg_Defense,
             ID_Slg_Clinic, ID_Slg_Smithy, ID_Pve_1, ID_Pve_2, ID_Pve_3, ID_Pve_4, ID_Pve_5, ID_Pve_6, ID_Pve_7,
             ID_Pve_8, ID_Activity_Sign, ID_Activity_DailyTask);

}  // namespace velmora
