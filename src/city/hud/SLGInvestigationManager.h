#pragma once

#include <vector>

#include "base/Ref.h"
#include "base/Scope.h"
#include "engine/motion/Tween.h"
#include "models/world/InvestigationReportModel.h"

namespace velmora {

struct SLGMainView;

// The lookout's button. It slides in while fleets or pirates head for the city, and glows once one of them is near.
class SLGInvestigationManager : public Trackable {
 public:
  // The higher one wins.
  enum class EWarning { Idel, Green, Red };
  using EAWarning = EAIncomingMarchWarning;

  explicit SLGInvestigationManager(const SLGMainView& hud);

  void RemoveEvent();
  static void Refresh() { InvestigationReportModel::OnModelUpdate(); }

 private:
  // The pirates, then the marches but for those that only join a rally.
  static std::vector<InvItemReportData> GetInvCtrlReport();
  static void BtnInvReportClick();
  static void UpdateView(size_t entryCount);
  void OnEAWarning();
  void AddRefreshTask(float delay);
  void ShowWarning(EWarning warning);

  Handle<SceneObject> m_InvestigationReport_Button;
  Handle<SceneObject> m_RedGlow;
  Handle<SceneObject> m_GreenGlow;
  Vector3 m_InvReportBtnPos;
  EWarning warningState = EWarning::Idel;
  Tween m_WarninigEffect;
  Tween m_Slide;
  // Holds the refreshes that the last evaluation has scheduled.
  Scope m_RefreshClock;
  Scope m_WhileListening;
};

}  // namespace velmora
