// The alliance: its main screen, members, rights, board, help, gifts, shop and challenges.
#include "social/alliance/RegisterAlliance.h"

#include "core/world/events/WorldEvents.h"
#include "social/alliance/CancelLeagueRecallFormController.h"
#include "social/alliance/LeagueApplicantListFormController.h"
#include "social/alliance/LeagueChangeNameFormController.h"
#include "social/alliance/LeagueClassChangeFormController.h"
#include "social/alliance/LeagueCreatePromptFormController.h"
#include "social/alliance/LeagueIconSetupFormController.h"
#include "social/alliance/LeagueLangueFormController.h"
#include "social/alliance/LeagueLeaveFormController.h"
#include "social/alliance/LeagueLevelUpFormController.h"
#include "social/alliance/LeagueMainFormController.h"
#include "social/alliance/LeagueManagerFormController.h"
#include "social/alliance/LeagueMemberOperateFormController.h"
#include "social/alliance/LeagueMessageFormController.h"
#include "social/alliance/LeagueObserveMainFormController.h"
#include "social/alliance/LeagueRecallInfoFormController.h"
#include "social/alliance/LeagueRecruitSetFormController.h"
#include "social/alliance/LeagueRightFormController.h"
#include "social/alliance/LeagueUnjoinFormController.h"
#include "social/alliance/LeagueUnjoinMainFormController.h"
#include "social/alliance/LeagueUpgradeInfoFormController.h"
#include "social/alliance/LegionArmyHeroesFormController.h"
#include "social/alliance/LegionFormController.h"
#include "social/alliance/LegionMilitaryDetailsFormController.h"
#include "ui/UIExtension.h"
#include "ui/UIFormController.h"
#include "ui/ids/social/Alliance.h"

namespace velmora {
namespace {

// Opens the level-up form without parameters. Being a free function it is tied to no object, so
// the subscription made in StartAlliance does not depend on the lifetime of a form or model.
void OnLeagueLevelUp() { UIExtension::OpenUIForm(UIFormId::LeagueLevelUp); }

}  // namespace

// Hands each alliance controller type to the shared registry and opens nothing. The types are
// given as template arguments, so a new alliance form needs both its header included above and a
// line in this list.
void RegisterAlliance() {
  // Bound by reference so that the additions land in the registry itself; a plain auto would fill
  // a local copy that is dropped when the function returns.
  auto& forms = FormControllers();
  forms.Add<LeagueMainFormController>();
  forms.Add<LeagueUnjoinFormController>();
  forms.Add<LeagueUnjoinMainFormController>();
  forms.Add<LeagueCreatePromptFormController>();
  forms.Add<LeagueLangueFormController>();
  forms.Add<LeagueIconSetupFormController>();
  forms.Add<LeagueObserveMainFormController>();
  forms.Add<LeagueMessageFormController>();
  forms.Add<LeagueLevelUpFormController>();
  forms.Add<LeagueUpgradeInfoFormController>();
  forms.Add<LeagueChangeNameFormController>();
  forms.Add<LeagueRecruitSetFormController>();
  forms.Add<LeagueRightFormController>();
  forms.Add<LeagueMemberOperateFormController>();
  forms.Add<LeagueClassChangeFormController>();
  forms.Add<LeagueRecallInfoFormController>();
  forms.Add<CancelLeagueRecallFormController>();
  forms.Add<LeagueManagerFormController>();
  forms.Add<LeagueLeaveFormController>();
  forms.Add<LeagueApplicantListFormController>();
  forms.Add<LegionFormController>();
  forms.Add<LegionArmyHeroesFormController>();
  forms.Add<LegionMilitaryDetailsFormController>();
}

// Kept apart from RegisterAlliance because subscribing needs running event buses, while adding
// controllers does not. Nothing here ends the subscription or checks for an earlier one, so call
// it once.
void StartAlliance() { WorldEvents::EALeagueLevelUp::Subscribe(&OnLeagueLevelUp); }

}  // namespace velmora
