#pragma once

#include <vector>

#include "base/Scope.h"
#include "data/rows/Forward.h"
#include "tutorial/CollegeTechGuideHelper.h"
#include "tutorial/TriggeredGuide.h"
#include "ui/Guide.h"
#include "ui/UIEvents.h"

namespace velmora {

// Leads a new player through the groups of steps in the table Guidegroup. docs/tutorial.md tells how.
class GuideManager final : public IGuideManager {
 public:
  GuideManager();

  // False, and asks for a name, while the fleet has never been given one. Asked on the way out of the harbour, the
  // player then sails as soon as he is named.
  static bool CheckChangeName(bool outCity);

  void CheckGuide(const std::string& formAssetName, IGuideBase& guideBase, GuideRequestType requestType) override;
  void FinishStep() override;
  bool IsGuiding() const override { return static_cast<bool>(m_CurGuideGroup); }
  void ResetGuide() override { Reset(); }
  void SetGuideMaskActivity(bool activity) override;
  void TryDoTriggerGudie(int chapterId) override { m_Triggered.Start(chapterId); }

 private:
  void InitGuideMask();
  void CheckNewGroup(const std::string& formAssetName);
  void OnFormClosed(const CloseUIFormCompleteEventArgs& closed);
  void OnNamed();
  void CheckNextStep(const std::string& formAssetName);
  void ShowStep(const DRGuidestep& step) const;
  void GoOnAfter(const DRGuidestep& step);
  void FinishGuideGroup(int groupId);
  void Reset();
  bool IsAtLastStep() const { return m_CurStepIndex + 1 >= m_StepIdArray.size(); }

  Ptr<const DRGuidegroup> m_CurGuideGroup;
  std::vector<int> m_StepIdArray;
  size_t m_CurStepIndex = 0;
  // The form of the last check.
  GuidedForm m_CurGuideForm;
  Handle<SceneObject> m_GuideMask;
  TriggeredGuide m_Triggered;
  CollegeTechGuideHelper m_CollegeTech;
  // A form whose check came while another form was over it, such as the back key's question to quit, which closes
  // without a check of what lies below: it checks again as soon as it is the latest form once more.
  std::string m_WaitingForm;
  Scope m_WhileAlive;
};

}  // namespace velmora
