#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/Enum.h"

namespace velmora {

VELMORA_ENUM(QualityLevelType, Fastest, Fast, Simple, Good, Beautiful, Fantastic);

struct DeviceModel {
  std::string DeviceName;
  std::string ModelName;
  QualityLevelType QualityLevel = QualityLevelType::Fastest;
};

// Which quality suits which device.
struct DeviceModelConfig {
  static DeviceModelConfig Parse(std::string_view json);

  // That of the first record of this device's model; `Fastest` when there is none.
  QualityLevelType GetDefaultQualityLevel() const;

  std::vector<DeviceModel> DeviceModels;
};

}  // namespace velmora
