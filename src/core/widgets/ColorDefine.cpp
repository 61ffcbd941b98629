#include "core/widgets/ColorDefine.h"

#include "core/framework/GameCore.h"
#include "core/launch/BuiltinDataComponent.h"

namespace velmora {

Color ColorDefine::Get(const char* field) {
  std::string text;
  if (const auto& colors = GameCore::BuiltinData().ColorDefineFields) colors->Read(field, text);
  return Color::FromHex(text).value_or(Color::White());
}

}  // namespace velmora
