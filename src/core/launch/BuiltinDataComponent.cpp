#include "core/launch/BuiltinDataComponent.h"

#include "base/Log.h"
#include "core/framework/GameCore.h"
#include "core/services/localization/LocalizationComponent.h"
#include "engine/assets/AssetLibrary.h"
#include "engine/assets/TextAsset.h"

namespace velmora {

void BuiltinDataComponent::Setup() {
  AssetLibrary& library = AssetLibrary::Instance();
  GameConfig = LoadGameBuiltinInfo();
  if (const auto models = library.Find<TextAsset>("DeviceModelConfig")) {
    DeviceModelConfig = velmora::DeviceModelConfig::Parse(models->Text());
  }
  if (const auto colors = library.Find<TextAsset>("ColorDefine")) ColorDefineFields = JsonFields::Parse(colors->Text());
  DefaultDictionaryTextAsset = library.Find<TextAsset>("DefaultDictionary");
  PoolSettingAsset = library.Find<TextAsset>("PoolSetting");
}

void BuiltinDataComponent::InitDefaultDictionary() const {
  if (!DefaultDictionaryTextAsset || !GameCore::Localization().ParseDictionary(DefaultDictionaryTextAsset->Text())) {
    Log::Warning("Parse default dictionary failure.");
  }
}

}  // namespace velmora
