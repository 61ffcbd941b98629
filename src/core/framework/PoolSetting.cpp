/*
 * Reads pool limits from JSON text into a list that keeps the order of the document.
 */
#include "core/framework/PoolSetting.h"

#include <nlohmann/json.hpp>

namespace velmora {

PoolSetting PoolSetting::FromJson(std::string_view json) {
  const auto document = nlohmann::json::parse(json);
  PoolSetting setting;
  // Without a "PoolList" the setting comes back empty. A key that is left out takes the default
  // given here, but a value of the wrong type throws.
  for (const auto& item : document.value("PoolList", nlohmann::json::array())) {
    setting.PoolList.push_back({.PoolName = item.value("PoolName", ""),
                                .Capacity = item.value("Capacity", 0),
                                .ExpireTime = item.value("ExpireTime", 0.0f),
                                .Priority = item.value("Priority", 0)});
  }
  return setting;
}

}  // namespace velmora
