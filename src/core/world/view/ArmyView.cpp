/*
 * Turns the state of one fleet's model into a ship that sails, works or fights. Restart reads that
 * state and leads either to StartMarch, which plans a route, or to OnStartWork, which lays the
 * ship beside its cell. While m_CurPathIndex is 0 or more, Update lets Move turn the clock into a
 * place on the route, until OnArriver hands over to work, to a fight or to hiding. Turns take
 * time, and what follows one, such as Settle or OpenFire, runs as its sequel. The ship itself may
 * load late or lag behind m_CurPos, so the fleet's place and heading are kept apart from it.
 */
#include "core/world/view/ArmyView.h"

#include "core/framework/CLientCoreModelManager.h"
#include "core/framework/ClientCoreTimeHelper.h"
#include "core/framework/ClientCoreUserModel.h"
#include "core/framework/GameCore.h"
#include "core/framework/TimerComponent.h"
#include "core/services/objects/NameIds.h"
#include "core/services/objects/PrefabPool.h"
#include "core/world/grid/WorldGrid.h"
#include "core/world/model/WorldObject.h"
#include "core/world/view/VcArmySkill.h"
#include "core/world/view/VcArmyWork.h"
#include "data/IdUtil.h"
#include "data/NpcCityUtil.h"
#include "data/TableMgr.h"
#include "data/Vector3Helper.h"
#include "data/rows/DRMarchinfo.h"
#include "data/rows/DRNpccity.h"

namespace velmora {
namespace {

using Command = ClientCoreEMarchCommand;
using State = ClientCoreEAoiArmyState;
using EffectType = ArmyEffectView::EffectType;

// Yaws in degrees. A fighting ship lies broadside to its target.
constexpr float kBattleSideYaw = 135;
constexpr float kCollectSideYaw = 225;
constexpr float kWorkHeadingYaw = 45;
// Work whose TotalTime is not above this gets no progress display.
constexpr float kShortestWork = 0.01f;

Vector3 Heading(float yaw) { return Vector3Helper::YawToVec(yaw * Vector3Helper::DEG_TO_RAD); }

// Restart treats every state outside this list as work, AasReinfore included.
bool IsUnderWay(State state) {
  return state == State::AasMarch || state == State::AasAssembling || state == State::AasLegionMarch;
}

bool HoldsCell(State state) {
  return state == State::AasDefend || state == State::AasCollect || state == State::AasOccupy ||
         state == State::AasGrab;
}

bool JoinsLegion(Command command) { return command == Command::Assemble2Farm || command == Command::Assemble2Gank; }

// The server reports no fight for these, so it starts with their arrival.
bool FightsOnArrival(const McArmy& army) {
  // A rally's command is not enough: the id must also be a legion's.
  const bool isRally = army.MarchCmd == Command::Legionfarm || army.MarchCmd == Command::Legiongank;
  return IdUtil::IsType(army.ArmyId, EIdType::ItMonsterCharge) ||
         (isRally && IdUtil::IsType(army.ArmyId, EIdType::ItLegion));
}

// A collecting ship lies 0.5 from the cell's centre at yaw 225, an attacking one 0.5 away at yaw
// 135. Other commands give a zero offset, so the ship ends on the centre itself.
Vector3 OffsetFor(Command command) {
  switch (command) {
    case Command::Collect:
    case Command::Guidecollect: return ArmyView::WorkPosOffset * Heading(kCollectSideYaw);
    case Command::Killmonster:
    case Command::Siege:
    case Command::Legiongank:
    case Command::Legionfarm:
    case Command::Guidekillmonster: return ArmyView::BattlePosOffset * Heading(kBattleSideYaw);
    default: return {};
  }
}

}  // namespace

bool ArmyView::Init(Handle<SceneObject> rootGo, const ModelEntity& model, bool isAddArmyIcon) {
  ViewEntity::Init(model);
  RootTrans = std::move(rootGo);
  const auto display = model.GetComponent<McDisplay>();
  McArmy = model.GetComponent<velmora::McArmy>();
  // The base and RootTrans are already set at this point, but no route, effects or ship exist for
  // a model that lacks either component.
  if (!display || !McArmy) return false;

  m_CurPos = WorldGrid::GridToWorld(McArmy->SrcPos);
  AddComponent<VcArmySkill>()->Init(*this);
  m_Route.Init(*McArmy, RootTrans);
  m_EffectView.Init(*this);
  // The offset, route and effects have to be ready before the ship arrives, because
  // OnPrefabLoadComplete may restart the fleet through them.
  CaclDoWorkOffset();
  LoadPrefab(Format("Prefabs/Ships/{0}", display->ResName));
  // The fleet sails whether or not its ship is there yet.
  if (!HasBody()) Restart(true);
  if (isAddArmyIcon) AddArmyIconComponent();
  return true;
}

void ArmyView::Clear() {
  // The effects hang below the ship, and must not go to its pool with it.
  m_EffectView.Destroy();
  m_Route.Destroy();
  ViewEntity::Clear();
  McArmy = nullptr;
  RootTrans = nullptr;
  m_CurPathIndex = -1;
  // Back to 0, so that the first march after the next Init turns the ship at once instead of over
  // 0.3 seconds.
  m_MarchSerialNumber = 0;
  m_WorkAnimState = WorkAnimState::None;
  m_CurPos = m_WorkPos = m_ShipPos = {};
  m_CurRot = {};
}

// Lets the ship catch up with a fleet that may have sailed without it: it takes over the heading
// and place kept in m_CurRot and m_CurPos.
void ArmyView::OnPrefabLoadComplete() {
  m_PrefabInstance->SetParent(RootTrans, false);
  m_PrefabInstance->SetRotation(m_CurRot);
  m_PrefabInstance->SetPosition(m_ShipPos = m_CurPos);
  UpdateAnimator();
  if (!McArmy) return;

  if (McArmy->ArmyState == State::AasLegionMarch && McArmy->StartTime == 0) {
    WaitAtSource();
  } else {
    m_PrefabInstance->SetVisible(McArmy->ArmyState != State::AasReinfore);
  }
  m_EffectView.ArmyViewLoadComplete();
  // A march that began without the ship goes on: starting it again would set it back by the time of the load.
  if (IsMarching()) return m_PrefabInstance->SetVisible(true);
  Restart(true);
}

void ArmyView::Update(float /*dt*/, int64_t now, bool placesShip) {
  if (McArmy && IsMarching()) Move(now, placesShip);
}

// A ship far from the view is not placed as it goes, which on a crowded sea is most of the work of a frame, and what
// moves on it rests: where it is stays known, and the ship is placed, and wakes, the first frame that it, or the
// place where it was left, comes near.
void ArmyView::FollowView(const RectF* nearView) {
  const auto isNear = [nearView](const Vector3& point) {
    // The ground is spanned by x and z. A rectangle without extent makes the overlap a test of one
    // point.
    return nearView->Overlap(RectF(Vector2(point.x, point.z), Vector2(0, 0)));
  };
  // The null check comes first because isNear reads through the pointer.
  const bool isNearView = !nearView || isNear(m_CurPos) || isNear(m_ShipPos);
  if (isNearView && m_ShipPos != m_CurPos) PlaceShip(m_CurPos);
  SetResting(!isNearView);
}

// `bReset` matters to work alone; a march decides by its serial number whether its first turn is
// at once.
void ArmyView::Restart(bool bReset) {
  if (!McArmy) return;
  IsUnderWay(McArmy->ArmyState) ? OnStartMarch() : OnStartWork(bReset);
}

// Under way

void ArmyView::OnStartMarch() {
  if (!McArmy) return;
  // This also drops a start that is still waiting for a fight to end, so a second order during the
  // fight waits the full 3.8 seconds anew and does not start the march twice.
  EndMarch();
  if (m_WorkAnimState == WorkAnimState::Battle) {
    return GameCore::Timer().AddTask(BattleDuration, false, {this, &ArmyView::StartMarch});
  }
  if (McArmy->ArmyState == State::AasAssembling && McArmy->StartTime == 0) return WaitAtSource();
  // The voyage to the rally ended with the ship hidden. The way back counts from the source cell,
  // and the fleet stays there if StartMarch finds no route.
  if (McArmy->MarchCmd == Command::Back && JoinsLegion(McArmy->OriginalCmd)) {
    m_CurPos = WorldGrid::GridToWorld(McArmy->SrcPos);
  }
  StartMarch();
}

void ArmyView::WaitAtSource() {
  m_CurPos = WorldGrid::GridToWorld(McArmy->SrcPos);
  SetVisible(false);
}

// Also runs from the timer after a fight, by which time the model may have dropped the fleet;
// hence the check here as well as in OnStartMarch.
void ArmyView::StartMarch() {
  if (!McArmy) return;
  EndRoute();
  m_Turn.Kill();
  m_WorkAnimState = WorkAnimState::None;
  RemoveComponent<VcArmyWork>();
  RemoveComponent<VcArmyFlag>();
  m_EffectView.StopAllEffects();
  // Move measures from this moment, at which the model's PassRate counts as already sailed.
  m_BeginSimulateTime = ClientCoreTimeHelper::ClientTicks();
  // The destination or command may have changed since the last march, and Plan needs the offset
  // that belongs to them.
  CaclDoWorkOffset();
  if (!m_Route.Plan(*McArmy, m_ArmyDstOffset)) return;

  // Set before the calls below: TurnAlongRoute takes its direction from this segment,
  // UpdateAnimator reads it through IsMarching, and Move compares with it. Without a route it
  // stays -1 and the fleet does not count as marching.
  m_CurPathIndex = m_Route.At(McArmy->PassRate).Segment;
  TurnAlongRoute(m_MarchSerialNumber++ == 0);
  m_PrefabInstance->SetVisible(true);
  UpdateAnimator();
  Move(ClientCoreTimeHelper::ClientTicks());
}

// Spreads what was left of the route at m_BeginSimulateTime over the time left until EndTime. With
// a PassRate of 0.4 and half of that time gone, share is 0.5 and progress is 0.5 * 0.6 + 0.4 =
// 0.7.
void ArmyView::Move(int64_t now, bool placesShip) {
  const int64_t elapsed = std::max<int64_t>(now - m_BeginSimulateTime, 0);
  // At least 1, so an EndTime that has passed does not divide by zero or run backwards; one
  // elapsed tick then completes the share.
  const int64_t span = std::max<int64_t>(McArmy->EndTime - m_BeginSimulateTime, 1);
  const float share = static_cast<float>(elapsed) / static_cast<float>(span);
  const float progress = share * (1 - McArmy->PassRate) + McArmy->PassRate;

  const ArmyRoute::Place place = m_Route.At(progress);
  if (placesShip) {
    PlaceShip(place.Position);
  } else {
    m_CurPos = place.Position;
  }
  // The index is updated before the turn, which reads it, and a new turn starts only when the
  // segment changes.
  if (std::exchange(m_CurPathIndex, place.Segment) != place.Segment) TurnAlongRoute(false);
  // Last, since arriving ends the route and resets the index that was just stored.
  if (progress >= 1) OnArriver();
}

// Keeps the route and only restarts the clock. The model must hold its new PassRate and EndTime by
// now, or the rest of the way is spread over the wrong time.
void ArmyView::OnSpeedUp() {
  if (!McArmy || !IsMarching()) return;
  m_BeginSimulateTime = ClientCoreTimeHelper::ClientTicks();
  Move(ClientCoreTimeHelper::ClientTicks());
  ShowArmyIconDialog(VcArmyIcon::ESpeedUp);
}

void ArmyView::OnArriver() {
  if (McArmy->MarchCmd == Command::Back || JoinsLegion(McArmy->MarchCmd)) {
    SetVisible(false);
  } else {
    OnStartWork(false);
  }
  EAArmyViewArriver::Fire(McArmy->ArmyId);
  // Comes after OnStartWork on purpose: the battle's turn replaces the one begun there, so Settle
  // gives way to OpenFire.
  if (FightsOnArrival(*McArmy)) OnPlayBattle(WorldGrid::PosToCellId(McArmy->DstPos));
  // Hiding the ship does not end the route, and while it lasts Update would arrive again on each
  // call.
  EndRoute();
}

void ArmyView::EndRoute() {
  m_Route.End();
  m_CurPathIndex = -1;
}

// Unlike EndRoute alone, this also cancels a start that waits on the timer.
void ArmyView::EndMarch() {
  EndRoute();
  GameCore::Timer().RemoveTask({this, &ArmyView::StartMarch});
}

// At work

void ArmyView::CaclDoWorkOffset() {
  Ptr<const DRNpccity> port;
  if (NpcCityUtil::TryGetDRNpcCity(McArmy->DstPos.x, McArmy->DstPos.y, port)) {
    m_ArmyVec = Heading(port->VesselOrientation);
    m_ArmyDstOffset =
        WorldGrid::GridToWorld(port->LandingPointX, port->LandingPointY) - WorldGrid::GridToWorld(McArmy->DstPos);
  } else {
    m_ArmyVec = Heading(kWorkHeadingYaw);
    m_ArmyDstOffset = OffsetFor(McArmy->MarchCmd);
  }
}

void ArmyView::OnStartWork(bool bReset) {
  if (!McArmy) return;
  m_WorkPos = WorldGrid::GridToWorld(McArmy->DstPos);
  m_WorkAnimState = McArmy->ArmyState == State::AasCollect ? WorkAnimState::Collect : WorkAnimState::None;
  m_EffectView.StopEffect(EffectType::Move);
  EndMarch();
  RemoveComponent<VcArmyWork>();
  RemoveComponent<VcArmyFlag>();
  PlaceShip(m_WorkPos + m_ArmyDstOffset);
  // The animation and effects of the work wait in Settle until the ship has turned. With `bReset`,
  // or without a body, Settle runs within this call.
  Turn(m_ArmyVec, bReset, {this, &ArmyView::Settle});
}

void ArmyView::Settle() {
  // The turn may have taken 0.3 seconds, in which the model can drop the fleet.
  if (!McArmy) return;
  if (HoldsCell(McArmy->ArmyState)) {
    const bool isOwn = McArmy->UserId == CLientCoreModelManager::Get<ClientCoreUserModel>()->UserId;
    if (isOwn && McArmy->TotalTime() > kShortestWork) ShowWorkProgress();
    RemoveComponent<VcArmyFlag>();
    AddComponent<VcArmyFlag>()->Init(*this);
  }
  UpdateAnimator();
  m_EffectView.PlayWorkEffect(McArmy->ArmyState, m_WorkPos);
  if (McArmy->ArmyState == State::AasReinfore) SetVisible(false);
}

void ArmyView::ShowWorkProgress() {
  RemoveComponent<VcArmyWork>();
  AddComponent<VcArmyWork>()->Init(*this, "WLArmyProgress");
}

void ArmyView::OnExplore(int64_t startTime, int64_t endTime) {
  if (!McArmy) return;
  m_EffectView.PlayEffect(EffectType::Explore);
  // ShowWorkProgress is given no times, so the model gets them first.
  McArmy->SetDefendExplore(startTime, endTime);
  ShowWorkProgress();
}

void ArmyView::OnExploreComplete() {
  PlayWorkPosEffect(EffectType::Defend);
  if (McArmy) McArmy->SetDefendExplore(0, 0);
}

// In a fight

void ArmyView::OnPlayBattle(int64_t targetId) {
  EndMarch();
  // Set before the turn ends, so that a march ordered while the ship is still turning is delayed
  // as well.
  m_WorkAnimState = WorkAnimState::Battle;
  m_EffectView.StopEffect(EffectType::Move);
  PlaceShip(WorldGrid::GridToWorld(WorldGrid::CellIdToPos(targetId)) + BattlePosOffset * Heading(kBattleSideYaw));
  Turn(m_ArmyVec, false, {this, &ArmyView::OpenFire});
}

void ArmyView::OpenFire() {
  UpdateAnimator();
  m_EffectView.PlayEffect(EffectType::BattleMonster);
}

// The portrait

void ArmyView::ShowArmyIconDialog(VcArmyIcon::EArmyDialogState dialogState) {
  Ref<VcArmyIcon> icon = GetComponent<VcArmyIcon>();
  if (!icon) icon = AddArmyIconComponent();
  if (icon) icon->SetDialog(dialogState);
}

// Removes the old portrait first, even if no new one follows. The march's row must allow a
// portrait, and Init refuses a fleet without a hero; in both cases the result is empty.
Ref<VcArmyIcon> ArmyView::AddArmyIconComponent() {
  RemoveComponent<VcArmyIcon>();
  const auto info = McArmy ? TableMgr::FindDataRow<DRMarchinfo>(EnumValue(McArmy->MarchCmd)) : nullptr;
  if (!info || info->HeroImageOn != 1) return nullptr;
  if (!AddComponent<VcArmyIcon>()->Init(*this)) RemoveComponent<VcArmyIcon>();
  return GetComponent<VcArmyIcon>();
}

// The ship

void ArmyView::PlaceShip(const Vector3& position) {
  // Setting both places tells FollowView that the ship does not lag behind.
  m_CurPos = m_ShipPos = position;
  m_PrefabInstance->SetPosition(position);
  if (const auto icon = GetComponent<VcArmyIcon>()) icon->UpdatePos();
  if (const auto skill = GetComponent<VcArmySkill>()) skill->UpdatePos();
}

void ArmyView::TurnAlongRoute(bool atOnce) {
  const Vector3 direction = m_Route.Direction(m_CurPathIndex);
  // A segment without length has no heading, so the ship keeps its last one.
  if (direction != Vector3()) Turn(direction, atOnce, {this, [this] { m_EffectView.PlayEffect(EffectType::Move); }});
}

// A new turn takes over from the last, whose sequel is dropped.
void ArmyView::Turn(const Vector3& direction, bool atOnce, const Action& then) {
  m_Turn.Kill();
  m_CurRot = LookRotation(direction);
  // Without a body there is nothing to turn over time, but the sequel must still run. m_CurRot
  // keeps the heading for OnPrefabLoadComplete.
  if (atOnce || !HasBody()) {
    m_PrefabInstance->SetRotation(m_CurRot);
    return then();
  }
  m_Turn = Tweens::LocalRotate(m_PrefabInstance->Trans(), EulerAnglesOf(m_CurRot), RotationDuration).OnComplete(then);
}

// Call it after m_CurPathIndex and m_WorkAnimState have changed. The animator gets the enum's
// number, 1 for Battle and 2 for Collect, so reordering WorkAnimState changes what it plays.
void ArmyView::UpdateAnimator() {
  m_PrefabInstance->SetAnimatorBool(AnimatorHashId::Move, IsMarching());
  m_PrefabInstance->SetAnimatorInt(AnimatorHashId::WorkAnimState, static_cast<int>(m_WorkAnimState));
}

}  // namespace velmora
