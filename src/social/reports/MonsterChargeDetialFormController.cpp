/*
 * Shows one pirate fleet, found by the id of its warning. The table row gives its name, level,
 * force, ship and travel time, while the MonsterCharge model gives its position and the moment the
 * wave began; the arrival is worked out from both. Everything is filled once in OnOpen, which also
 * keeps the id for the jump button.
 */
#include "social/reports/MonsterChargeDetialFormController.h"

#include "base/Containers.h"
#include "base/Format.h"
#include "base/Log.h"
#include "core/framework/AssetUtility.h"
#include "core/framework/GameCore.h"
#include "core/resources/ResourceComponent.h"
#include "core/services/localization/Localize.h"
#include "core/services/objects/SpriteUtility.h"
#include "core/widgets/CommonButton.h"
#include "core/widgets/CommonTimer.h"
#include "core/world/scene/SceneManager.h"
#include "core/world/scene/World.h"
#include "core/world/view/ArmyView.h"
#include "core/world/view/WorldObjectViewMgr.h"
#include "data/IdUtil.h"
#include "data/TableConst.h"
#include "data/TableMgr.h"
#include "data/rows/DRAvatarcards.h"
#include "data/rows/DRLordhead.h"
#include "data/rows/DRMarchinfo.h"
#include "data/rows/DRPirateattack.h"
#include "data/rows/DRSoldier.h"
#include "data/rows/DRSubship.h"
#include "engine/prefab/Prefab.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/HotfixMain.h"
#include "game/network/HotFixNetworkHelper.h"
#include "messages/Investigation.h"
#include "models/ModelManager.h"
#include "models/city/SoldierHelper.h"
#include "models/player/UserInfo.h"
#include "models/world/MonsterCharge.h"
#include "panels/helpers/CellFocus.h"
#include "panels/helpers/ChatEscape.h"
#include "panels/heroes/HeroMaskIcon.h"
#include "panels/params/CityMoreInfoParam.h"
#include "social/reports/FleetWarnings.h"
#include "ui/UIExtension.h"
#include "ui/helpers/StringHelper.h"
#include "ui/helpers/TimeHelper.h"

namespace velmora {

// -- A pirate fleet under way

MonsterChargeDetialFormController::Parameters MonsterChargeDetialFormController::Sample() {
  // Builds an id the way a real warning carries it, around the key of the first table row, or 1
  // when the table is empty. OnOpen takes that key out again with GetSeqId.
  const auto rows = TableMgr::Rows<DRPirateattack>();
  return IdUtil::GenID(0, EIdType::ItMonsterCharge, rows.empty() ? 1 : rows.front().Id);
}

void MonsterChargeDetialFormController::OnInit(const UserData& userData, UIForm& form) {
  UGuiFormController::OnInit(userData, form);
  m_View.Bind(RC());
  m_View.ReturnBtn->OnClick.Add(this, &Self::Close);
  m_View.LocationButton->OnClick.Add(this, &Self::GoJump);
}

void MonsterChargeDetialFormController::OnOpen(const UserData& userData) {
  UGuiFormController::OnOpen(userData);
  const auto armyId = OpenedWith<Parameters>(userData);
  // Without an id, or with the id of an ordinary fleet, the form closes before m_ArmyId is
  // changed.
  if (!armyId || !IsPirate(*armyId)) return Close();
  m_ArmyId = *armyId;
  // The sequence part of the id serves twice: as the key of the table row and as the key into the
  // wave's ChargeDic.
  const int key = static_cast<int>(IdUtil::GetSeqId(m_ArmyId));
  const auto pirate = TableMgr::GetDataRow<DRPirateattack>(key);
  if (!pirate) return Log::Error("dr == null tableId = {0}.", key);
  m_View.NameText->SetText(pirate->Name);
  m_View.LevelText->SetText(Format("{0}{1}{2}"_markup, Localize("EnemyLevel"), Localize("Grade"), pirate->Level));
  m_View.BattlePowerText->SetText(Format(":{0}", pirate->Force));
  if (const auto ship = TableMgr::GetDataRow<DRSubship>(pirate->ModeID))
    Utility::SetSprite(m_View.ArmyIcon, AssetUtility::GetSlgShipIconAsset(ship->Icon));
  const MonsterCharge& wave = ModelManager::Get<MonsterCharge>();
  // The wave may hold no position for this pirate; the text is then set to empty, so none from an
  // earlier opening remains.
  const auto target = FindValue(wave.ChargeDic, key);
  m_View.PosText->SetText(
      target ? Format("{0}{1}"_markup, Localize("EnemyPosition"), StringHelper::FormatLongitudeLatitude(*target))
             : Markup());
  // ArriveTime is in seconds and is widened to 64 bits before it is turned into ticks. For an
  // ArriveTime of 90 in a wave that began 30 seconds ago, the timer gets 60 seconds left and a
  // whole length of 90.
  const int64_t arrival = wave.BeginChargeTicks + static_cast<int64_t>(pirate->ArriveTime) * kTicksPerSecond;
  m_View.TimeText.Get<CommonTimer>()->StartTimer(
      SecondsToArrival(arrival),
      static_cast<float>(arrival - wave.BeginChargeTicks) / static_cast<float>(kTicksPerSecond), 1);
}

void MonsterChargeDetialFormController::GoJump() {
  // The jump captures the id by value and is bound to no owner, so it does not depend on this
  // form, which closes at the end of this method.
  FromTheSea({kUnowned, [armyId = m_ArmyId] {
                World& world = SceneManager::World();
                world.Camera().FollowArmy(armyId);
                // The camera is told to follow the army in either case; the icon dialog needs a
                // view, which may not be found.
                if (const auto view = world.Objects().FindArmy(armyId, false))
                  view->ShowArmyIconDialog(VcArmyIcon::EMarch);
              }});
  // Closes the warnings list too, which listens for this event while it is open.
  EAInvestigationReportClose::Fire();
  Close();
}

}  // namespace velmora
