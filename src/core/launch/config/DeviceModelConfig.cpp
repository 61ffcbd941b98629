#include "core/launch/config/DeviceModelConfig.h"

#include "core/launch/config/JsonFields.h"
#include "engine/app/DeviceInfo.h"

namespace velmora {

DeviceModelConfig DeviceModelConfig::Parse(std::string_view json) {
  DeviceModelConfig config;
  const auto document = JsonFields::Parse(json);
  if (!document) return config;
  for (const JsonFields& fields : document->Objects("DeviceModels")) {
    DeviceModel& model = config.DeviceModels.emplace_back();
    std::string level;
    fields.Read("DeviceName", model.DeviceName);
    fields.Read("ModelName", model.ModelName);
    fields.Read("QualityLevel", level);
    model.QualityLevel = ParseEnum<QualityLevelType>(level).value_or(QualityLevelType::Fastest);
  }
  return config;
}

QualityLevelType DeviceModelConfig::GetDefaultQualityLevel() const {
  const auto found = std::ranges::find(DeviceModels, DeviceInfo::Instance().Model, &DeviceModel::ModelName);
  return found == DeviceModels.end() ? QualityLevelType::Fastest : found->QualityLevel;
}

}  // namespace velmora
