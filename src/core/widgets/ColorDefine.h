#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/scene/Math.h"

namespace velmora {

// The colours that code gives to texts, from the built-in asset of the same name.
class ColorDefine {
 public:
  // Where the colours are read, a field's text or nothing: the launch's built-in data, which the core's composition
  // root names, as it lies above the widgets.
  using Source = std::function<std::string(const char* field)>;
  static void SetSource(Source source);

  static Color SuitBrown() { return Get("suitBrown"); }
  static Color SuitNeedEquipRed() { return Get("suitNeedEquipRed"); }
  static Color SuitEquipedOrange() { return Get("suitEquipedOrange"); }
  static Color AncientCostEnough() { return Get("ancientCostEnough"); }
  static Color AncientCostNotEnough() { return Get("ancientCostNotEnough"); }
  static Color ScrollReachMax() { return Get("scrollReachMax"); }
  static Color AttributeName() { return Get("attributeName"); }
  static Color AttributeAdd() { return Get("attributeAdd"); }
  static Color AttributeSubtract() { return Get("attributeSubtract"); }
  static Color CardAttributeHigh() { return Get("cardAttributeHigh"); }
  static Color CardAttributeLow() { return Get("cardAttributeLow"); }
  static Color TreasureUseConditionNotEnough() { return Get("treasureUseConditionNotEnough"); }
  static Color AdmiralAttributeAdd() { return Get("admiralAttributeAdd"); }
  static Color AdmiralAttributeZero() { return Get("admiralAttributeZero"); }

 private:
  // White when the asset lacks the field, or while there is no source.
  static Color Get(const char* field);
};

}  // namespace velmora
