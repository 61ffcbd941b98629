#pragma once

#include <array>

#include "base/Delegate.h"
#include "ui/UIFormController.h"
#include "views/heroes/AdmiralTalentStudy.h"

namespace velmora {

struct DRTalent;

// What a locked talent level needs first: up to three levels of other talents. A locked one shows its own needs in
// turn, an open one leads to learning it.
class AdmiralTalentStudyFormController : public UGuiFormController {
 public:
  using Parameters = Ptr<const DRTalent>;
  static Parameters Sample();

  // One of the levels needed.
  class Condition : public Trackable {
   public:
    // Over one of the form's places, whose view the form has bound.
    Condition(const Handle<SceneObject>& go, const AdmiralTalentNeedView& view);

    // Hidden when the level or its talent has no row.
    void Setup(int talentId);
    void Hide() { m_Go->SetActive(false); }

    Delegate<void(Ptr<const DRTalent>)> OnLocked;
    Delegate<void(Ptr<const DRTalent>)> OnOpen;

   private:
    Handle<SceneObject> m_Go;
    AdmiralTalentNeedView m_View;
    Ptr<const DRTalent> m_Talent;
  };

  AdmiralTalentStudyFormController();
  ~AdmiralTalentStudyFormController() override;

  void OnInit(const UserData& userData, UIForm& form) override;
  void OnOpen(const UserData& userData) override;

 private:
  using Self = AdmiralTalentStudyFormController;

  void Reflesh(Ptr<const DRTalent> talent);
  void OpenUpgrade(Ptr<const DRTalent> talent);

  Ptr<const DRTalent> m_Talent;
  std::array<std::unique_ptr<Condition>, 3> m_Conditions;
  AdmiralTalentStudyView m_View;  // the elements of its template, bound once
};

}  // namespace velmora
