#pragma once

#include "models/player/UserCurrency.h"

namespace velmora {

class Animator;
class SceneObject;
class Text;

// The amount of one currency. A gain floats up as "+1500", and the amount follows when that has played.
class CurrencyItem : public Trackable {
 public:
  // The elements of one currency of the bar; each currency is an element of its own view, with the same keys.
  struct Elements {
    Handle<Text> count;
    Handle<Text> added;
    Handle<SceneObject> addEffect;
  };

  CurrencyItem(Msg::EMoneyType moneyType, const Handle<SceneObject>& go, const Elements& elements);

  Msg::EMoneyType Type() const { return m_Type; }
  void RefreshText();
  void Change(EMoneyChangeType changeType, float changeNum, bool playAddEff);

 private:
  void PlayAddAnimation(const std::string& addNum, bool playAddEff);
  void HideAddEffect();

  Msg::EMoneyType m_Type;
  Handle<Text> m_Count_Txt;
  Handle<Text> m_Add_Txt;
  Handle<SceneObject> m_Add_Eff;
  Handle<Animator> m_Animation;
};

}  // namespace velmora
