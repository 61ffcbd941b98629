// What stands over the cell where a fleet works.
#pragma once

#include "core/world/view/ViewComponent.h"
#include "views/world/WLArmyProgress.h"

namespace velmora {

class ArmyView;
class CommonTimer;

// The time that the work still takes. It removes itself when that has run out.
class VcArmyWork final : public HudViewComponent {
 public:
  bool Init(ArmyView& view, std::string_view name);
  void Refresh();

 private:
  void OnLoadResComplete() override;
  void OnClear() override;
  void OnTimerFinish();

  Handle<ArmyView> m_View;
  Handle<CommonTimer> m_Timer;
  WLArmyProgressView m_Widget;  // the elements of its template, bound once
};

// The player's colours or a stranger's.
class VcArmyFlag final : public HudViewComponent {
 public:
  bool Init(ArmyView& view);

 private:
  void OnLoadResComplete() override;

  Handle<ArmyView> m_View;
};

}  // namespace velmora
