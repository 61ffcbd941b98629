/*
 * Registers a card class under its template name, then lists the hooks that other code has to fill
 * in. Each hook is given as a name and a check that returns whether it is set. The checks are
 * passed as functions, so they look at a hook when they are called and not while the registration
 * runs.
 */
#include "panels/RegisterPanels.h"

#include "base/RequiredHooks.h"
#include "engine/prefab/TemplateComponents.h"
#include "panels/army/MarchHooks.h"
#include "panels/guide/GuideShared.h"
#include "panels/helpers/UIHelper.h"
#include "panels/heroes/LongTimeClickCard.h"
#include "panels/queues/QueueMgr.h"

namespace velmora {

void RegisterPanels() {
  TemplateComponents::Instance().Add<LongTimeClickCard>("LongTimeClickCard");

  // What the features above fill in.
  RequiredHooks::Add("QueueMgr::Makers().Soldier", [] { return QueueMgr::Makers().Soldier != nullptr; });
  RequiredHooks::Add("QueueMgr::Makers().Technology", [] { return QueueMgr::Makers().Technology != nullptr; });
  RequiredHooks::Add("QueueMgr::Makers().Cure", [] { return QueueMgr::Makers().Cure != nullptr; });
  RequiredHooks::Add("QueueMgr::Makers().ArmyList", [] { return QueueMgr::Makers().ArmyList != nullptr; });
  RequiredHooks::Add("MarchHooks::OpenMarchController",
                     [] { return static_cast<bool>(MarchHooks::Instance().OpenMarchController); });
  using Ceremony = Delegate<bool()> CityCeremonies::*;
  // Pointers to members let one loop cover all the ceremonies, since they share the signature
  // bool(). A delegate with another signature does not fit in this table and needs its own Add.
  const std::pair<const char*, Ceremony> ceremonies[] = {
      {"CityCeremonies::StartCityLevelUp", &CityCeremonies::StartCityLevelUp},
      {"CityCeremonies::IsPlayingCityLevelUp", &CityCeremonies::IsPlayingCityLevelUp},
      {"CityCeremonies::StartEntranceUnlock", &CityCeremonies::StartEntranceUnlock},
      {"CityCeremonies::StartAdmiralLevelUp", &CityCeremonies::StartAdmiralLevelUp},
      {"CityCeremonies::IsNeedPlayLevelUpAnimation", &CityCeremonies::IsNeedPlayLevelUpAnimation}};
  for (const auto& [name, ceremony] : ceremonies) {
    // The pointer is copied into the check, because the table is local and gone once this function
    // returns.
    RequiredHooks::Add(name, [ceremony] { return static_cast<bool>(CityCeremonies::Instance().*ceremony); });
  }
  RequiredHooks::Add("UIHelper::SetChangeNameCheck", &UIHelper::HasChangeNameCheck);
}

}  // namespace velmora
