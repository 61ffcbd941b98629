#pragma once

#include "core/world/view/ViewComponent.h"
#include "views/world/WLArmyIcon.h"

namespace velmora {

class ArmyView;
class CommonTimer;

// The portrait of a fleet's first hero, who says a line when the fleet sets out, speeds up or turns back.
class VcArmyIcon final : public HudViewComponent {
 public:
  enum class EArmyDialogState { Invalid, EMarch, ESpeedUp, EBack };
  using enum EArmyDialogState;

  // False for a fleet without heroes, and for any stranger's but a pirate attack.
  bool Init(ArmyView& view);
  void SetDialog(EArmyDialogState dialogState);
  void UpdatePos();

 private:
  void OnLoadResComplete() override;
  void OnClear() override;
  void SetAvatar();
  void SetDialogBG();
  void ShowDialog();
  void OnTimeFinish();
  // 0 when the player's queue has no such fleet, or it has no heroes.
  int FirstHeroId() const;
  bool IsOwnFleet() const;

  // The hero whose lines attacking pirates shout.
  static constexpr int m_MonsterChargeId = 10001;

  Handle<ArmyView> m_View;
  Handle<CommonTimer> m_DialogTime;
  // How long a line stays, in seconds.
  int m_ShowDialogTime = 3;
  // Asked for and not yet shown.
  EArmyDialogState m_DialogState = Invalid;
  bool m_IsMonsterCharge = false;
  WLArmyIconView m_Widget;  // the elements of its template, bound once
};

}  // namespace velmora
