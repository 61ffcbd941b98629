#pragma once

#include "economy/WelfareViews.h"
#include "economy/activities/ActivityTasksForm.h"
#include "economy/activities/ActivityVelmoraItem.h"
#include "views/economy/ActivityVelmora.h"

namespace velmora {

class CommonTimer;

// The voyage: gathering tasks over the four resources, each with a free reward and two for the voyage token.
class ActivityVelmoraFormController : public ActivityTasksForm<ActivityVelmoraView, ActivityVelmoraItem> {
 public:
  static Parameters Sample();

  void OnInit(const UserData& userData, UIForm& form) override;
  void OnOpen(const UserData& userData) override;
  void OnClose(const UserData& userData) override;

 private:
  using Self = ActivityVelmoraFormController;

  const char* RulesKey() const override { return "NauticalTokenText10"; }
  void RefleshUI() override;
  void OpenToken();
};

}  // namespace velmora
