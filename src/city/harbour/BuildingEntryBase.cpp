/*
 * Gives the harbour's buildings their shared behaviour, turning taps and model changes into a look
 * and an action. The constructor subscribes to clicks, name tips and research updates, so events
 * can arrive before the scene object exists; ChangeState does nothing until then. A tap in the
 * city scene that falls inside the configured rectangle ends in Enter, which the subclasses
 * define. The state is not stored: it is worked out from CheckUnlock and IsWorking whenever it is
 * needed.
 */
#include "city/harbour/BuildingEntryBase.h"

#include "city/harbour/BuildingEntryGameObject.h"
#include "city/harbour/HarbourPoint.h"
#include "core/world/scene/City.h"
#include "core/world/scene/SceneManager.h"
#include "data/TableMgr.h"
#include "data/rows/DRCitybasics.h"
#include "data/rows/DRResearchtree.h"
#include "engine/render/Camera.h"
#include "game/ErrorCodeManager.h"
#include "models/ModelManager.h"
#include "models/research/CollegeTech.h"
#include "ui/FormId.h"
#include "ui/UIExtension.h"

namespace velmora {

BuildingEntryBase::BuildingEntryBase(const DRCitybasics& config)
    : ID(config.Id), m_Config(config), m_View(MakeRef<BuildingEntryGameObject>(*this)) {
  m_WhileAlive.Subscribe<WorldEvents::EASLGMainClick>(this, &BuildingEntryBase::OnEvtClick);
  m_WhileAlive.Subscribe<EAShowNameTips>(this, &BuildingEntryBase::ShowName);
  m_WhileAlive.Subscribe<EAHideNameTips>(this, &BuildingEntryBase::HideName);
  RefreshOn<CollegeTech::EASyncTechnologyState>();
}

// Ends the subscriptions too, so an entry that some Ref still holds no longer answers taps or
// model events.
void BuildingEntryBase::Destory() {
  m_View->Destroy();
  m_WhileAlive.End();
}

bool BuildingEntryBase::CheckUnlock() const {
  return ModelManager::Get<CollegeTech>().IsTechFinished(m_Config.UnlockLv);
}

BuildingState BuildingEntryBase::GetBuildingState() const {
  // The lock comes first, so work under way in a locked building still shows as locked.
  if (!CheckUnlock()) return BuildingState::Building_Locked;
  return IsWorking() ? BuildingState::Building_Work : BuildingState::Building_Idel;
}

void BuildingEntryBase::ChangeState() {
  if (!m_View->GO) return;
  const BuildingState state = GetBuildingState();
  m_View->SetLock(state == BuildingState::Building_Locked);
  switch (state) {
    // A locked building keeps whatever figure it had; only the lock changes.
    case BuildingState::Building_Locked: break;
    case BuildingState::Building_Idel: m_View->ChangeSpine(SpineEntity::SpineAniName::Idle); break;
    case BuildingState::Building_Work: m_View->ChangeSpine(SpineEntity::SpineAniName::Work); break;
    case BuildingState::Building_Sleep: m_View->ChangeSpine(SpineEntity::SpineAniName::Sleep); break;
  }
}

void BuildingEntryBase::OnEntryClick() {
  EAHideGuideTouchBuildingEntry::Fire();
  Enter();
}

void BuildingEntryBase::ShowName() { m_View->SetNameState(true); }

void BuildingEntryBase::HideName() { m_View->SetNameState(false); }

void BuildingEntryBase::OpenWhenUnlocked(FormId form) const {
  if (IsLocked()) return ShowUnlockErrorMessage();
  UIExtension::OpenUIForm(form);
}

void BuildingEntryBase::ShowUnlockErrorMessage() const {
  const auto research = TableMgr::GetDataRow<DRResearchtree>(m_Config.UnlockLv);
  if (!research) return;
  ErrorCodeManager::ShowLocalizedMessage("CommandRoomText11", CollegeTech::GetGroupIdByTechId(m_Config.UnlockLv),
                                         research->ResearchName.GetString());
}

bool BuildingEntryBase::Contains(const Vector3& worldPoint) const {
  // The left upper corner has the smaller x and the larger z. With corners at x 0, z 10 and x 20,
  // z 0, a point at x 5, z 4 is inside and one at x 20 is not. If either corner gives no point, no
  // tap hits the building.
  const auto leftUp = ParseHarbourPoint(m_Config.TouchcoordinatesLeftUp);
  const auto rightDown = ParseHarbourPoint(m_Config.TouchcoordinatesRightDown);
  return leftUp && rightDown && worldPoint.x > leftUp->x && worldPoint.x < rightDown->x && worldPoint.z < leftUp->z &&
         worldPoint.z > rightDown->z;
}

void BuildingEntryBase::OnEvtClick(const WorldEvents::EASLGMainClick& click) {
  if (SceneManager::SceneType() != GameSceneType::City) return;
  const auto& camera = ClientCore::City::Camera().Cam();
  if (Contains(camera->ScreenToWorldPoint({click.EventData.Position, 0}))) OnEntryClick();
}

}  // namespace velmora
