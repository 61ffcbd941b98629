#pragma once

#include "ui/UIEntityBase.h"
#include "views/buildings/ArmyTemplate.h"

namespace velmora {

class ExtendedSlider;

// The clinic's row for one kind of soldier, with a slider for how many of them to cure.
class CureArmy : public UIEntityBase {
 public:
  struct Param {
    int army_id = 0;
    int amount = 0;
    Delegate<void(CureArmy&)> on_changed;
  };

  CureArmy() : UIEntityBase("ArmyTemplate") {}

  int ArmyId() const { return m_Param.army_id; }
  int Amount() const { return m_Param.amount; }
  int SelectedAmount() const { return m_SelectedAmount; }

  // Only the player's own changes reach `on_changed`; these two are silent.
  void ResetSelectedAmount(int amount);
  void ResetAmount(int amount);
  void SetEnable(bool enable);

 protected:
  void Init() override;
  void Setup(const UserData& userData) override;

 private:
  void SliderChanged(float value);
  void Tune(int change);

  Param m_Param;
  int m_SelectedAmount = 0;
  ArmyTemplateView m_View;  // the elements of its template, bound once
};

}  // namespace velmora
