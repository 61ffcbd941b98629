#pragma once

#include <optional>

#include "core/framework/ClientCoreComponent.h"
#include "core/launch/config/DeviceModelConfig.h"
#include "core/launch/config/GameBuiltinInfo.h"
#include "core/launch/config/JsonFields.h"

namespace velmora {

class TextAsset;

// The few assets that are needed before any package is at hand. One that is missing leaves its member empty.
class BuiltinDataComponent : public ClientCoreComponent {
 public:
  void Setup() override;
  void InitDefaultDictionary() const;

  GameBuiltinInfo GameConfig;
  velmora::DeviceModelConfig DeviceModelConfig;
  Ref<TextAsset> DefaultDictionaryTextAsset;
  Ref<TextAsset> PoolSettingAsset;
  std::optional<JsonFields> ColorDefineFields;  // Read through ColorDefine.
};

}  // namespace velmora
