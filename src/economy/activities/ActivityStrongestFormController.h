#pragma once

#include "economy/WelfareViews.h"
#include "economy/activities/ActivityNormalItem.h"
#include "economy/activities/ActivityTasksForm.h"
#include "views/economy/ActivityStrongest.h"

namespace velmora {

// Prizes for marks of one number that the server keeps for the activity, such as the fleet's might.
class ActivityStrongestFormController : public ActivityTasksForm<ActivityStrongestView, ActivityNormalItem> {
 public:
  static Parameters Sample();

 private:
  const char* RulesKey() const override { return "StrongestText7"; }
  void RefleshUI() override;
};

}  // namespace velmora
