#pragma once

#include "base/Delegate.h"
#include "engine/scene/SceneObject.h"
#include "messages/Forward.h"
#include "views/world/SoldierSelectItem.h"

namespace velmora {

class ExtendedSlider;
class ReferenceCollector;

// The slider row of one kind of soldier, on the template "SoldierSelectItem".
class SoldierSelectItem : public Trackable {
 public:
  using ValueChanged = Delegate<void(Msg::ESoldierType type, int level, int amount)>;

  // The callback hears of every move of the slider, also of those that code makes.
  SoldierSelectItem(const Handle<SceneObject>& go, ValueChanged valueChangeCallback);

  void Reset(int armyId, int maxValue, int curValue);
  void Reset(Msg::ESoldierType soldierType, int soldierLevel, int maxValue, int curValue);
  // An amount above the maximum is ignored.
  void SetCurValue(int curValue);
  int CurValue() const { return m_CurValue; }
  void SetInteractable(bool interactable);

  const Handle<SceneObject> gameObject;

 private:
  void SetSliderValue();
  void OnSliderDecrease();
  void OnSliderIncrease();
  void SliderChanged(float value);
  void ShowAmount();

  Handle<ReferenceCollector> m_Rc;
  ValueChanged m_ValueChangedAction;
  Msg::ESoldierType m_SoldierType{};
  int m_SoldierLevel = 0;
  int m_MaxValue = 0;
  int m_CurValue = 0;
  SoldierSelectItemView m_View;  // the elements of its template, bound once
};

}  // namespace velmora
