// What the buttons of the cell pop-up do.
#include "world/popup/GridPopupActions.h"

#include "core/framework/AssetUtility.h"
#include "core/world/events/SceneEvents.h"
#include "core/world/scene/SceneManager.h"
#include "core/world/scene/World.h"
#include "core/world/scenery/WorldView.h"
#include "data/ErrorCode.h"
#include "data/TableMgr.h"
#include "data/rows/DRCollectionyard.h"
#include "data/rows/DRLordhead.h"
#include "data/rows/DRMonsterslg.h"
#include "data/rows/DRNpccity.h"
#include "data/rows/DRResearchattributes.h"
#include "data/rows/DRResearchtree.h"
#include "data/rows/DRSlgprop.h"
#include "engine/prefab/ReferenceCollector.h"
#include "engine/ui/Text.h"
#include "game/ErrorCodeManager.h"
#include "game/network/HotFixNetworkHelper.h"
#include "messages/Chat.h"
#include "messages/College.h"
#include "messages/Item.h"
#include "messages/Manor.h"
#include "messages/March.h"
#include "models/ModelManager.h"
#include "models/chat/ChatScreenParams.h"
#include "models/city/UserCity.h"
#include "models/heroes/Staff.h"
#include "models/research/CollegeTech.h"
#include "models/research/CollegeTechMgr.h"
#include "models/world/MarchLeagueParameters.h"
#include "models/world/ReinforeRecallParameters.h"
#include "models/world/UserKillMonsterLimitModel.h"
#include "models/world/UserManor.h"
#include "models/world/UserTransport.h"
#include "panels/items/SLGItemHelper.h"
#include "panels/league/LegionLatencyFormController.h"
#include "panels/params/SpeedUpParameters.h"
#include "ui/UIExtension.h"
#include "ui/dialogs/ConfirmFormController.h"
#include "ui/helpers/TimeHelper.h"
#include "ui/ids/account/Profile.h"
#include "ui/ids/city/Buffs.h"
#include "ui/ids/city/Support.h"
#include "ui/ids/economy/Speedup.h"
#include "ui/ids/social/Chat.h"
#include "ui/ids/ui/DialogsShared.h"
#include "ui/ids/world/March.h"
#include "ui/ids/world/Movecity.h"
#include "ui/ids/world/Popup.h"
#include "ui/ids/world/Search.h"
#include "ui/ids/world/Support.h"
#include "world/actions/CoreModels.h"
#include "world/actions/WorldActionManager.h"
#include "world/march/ArmyDetailFormController.h"
#include "world/popup/GridPopupFormController.h"
#include "world/search/MapSignInsertFormController.h"

namespace velmora {
namespace {

using Command = Msg::EMarchCommand;
using FleetCommand = ClientCoreEMarchCommand;

constexpr int kRallyRecallItemType = 31;
constexpr int kSpeedUpDiamondPrice = 300;

void Toast(std::string_view key) { ErrorCodeManager::ShowLocalizedMessage(key); }

// The callers close the pop-up without waiting for the answer, so onConfirm has to carry its data
// by value and must not read the target.
void AskFirst(ShownText question, Action onConfirm) {
  UIExtension::OpenUIForm(UIFormId::Confirm, ConfirmParameters(std::move(question), std::move(onConfirm)));
}

Vector2Int Home() { return ModelManager::Get<UserCity>().Pos; }

// These three tell the player why not.

bool MayScout(const SquareArmyInfo::Parameters& target) {
  if (target.IsAntiInvestigation) Toast("BuffText1");
  return !target.IsAntiInvestigation;
}

// Shared by the single attack and the rally, so both obey the same kill limit and show the model's
// own reason.
bool MayChallenge(int monsterId) {
  const auto limit = ModelManager::Get<UserKillMonsterLimitModel>().GetLimitTheChallengeText(monsterId);
  if (limit.VerificationFailed) ErrorCodeManager::ShowMessage(limit.ReasonStr);
  return !limit.VerificationFailed;
}

// Scouting a city, attacking it and rallying against it all pass through here; a shielded city
// stops each of them with the same error.
bool MayAssail(const GridDetailPlayerParam& city) {
  const bool isShielded =
      GridPopupFormController::TargetInShield(city.m_InBirthShield, city.m_inWarShield, city.m_ShieldExpirationTime);
  if (isShielded) ErrorCodeManager::ShowMessage(ErrorCode::ErrCannotSiegeEnemyInShield);
  return !isShielded;
}

// The research that lets the captain hold more territories than now, or none when he has done them all.
Ptr<const DRResearchtree> MoreTerritoriesResearch(int limit) {
  Ptr<const DRResearchattributes> next;
  for (const DRResearchattributes& row : TableMgr::Rows<DRResearchattributes>()) {
    // A row counts if it lifts the limit above the present one and names a research. With limit 3,
    // a row of value 3 is passed over and rows of 4 and 5 qualify.
    const bool raises = row.AttributesID == EnumValue(Msg::TechnologyAttributeType::EtTerritoriesNum) &&
                        row.AttributesValue > limit && row.UnlockResearchID > 0;
    // Table order is not relied on: the lowest AttributesOrder wins, and on a tie the earlier row
    // stays.
    if (raises && (!next || row.AttributesOrder < next->AttributesOrder)) next = &row;
  }
  return next ? TableMgr::FindDataRow<DRResearchtree>(next->UnlockResearchID) : nullptr;
}

// The server would refuse a fleet sent for one territory too many; the player is told here what would let him hold it.
bool MayHoldAnother() {
  const auto& manors = ModelManager::Get<UserManor>();
  if (!manors.ReachUpperLimit()) return true;
  // The result is also null when the chosen row names a research that the tree table lacks; the
  // player then gets the general message.
  if (const auto research = MoreTerritoriesResearch(manors.ManorUpLimit())) {
    ErrorCodeManager::ShowLocalizedMessage("WorldTerritoriesFull", research->ResearchName.ToString(),
                                           CollegeTech::GetGroupIdByTechId(research->Id));
  } else {
    Toast("WorldTerritoriesAllHeld");
  }
  return false;
}

// The attribute serves as a switch: 0 means locked, 1 or more unlocked.
bool IsUnlocked(Msg::TechnologyAttributeType feature) { return CollegeTechMgr::GetAttributeValue(feature) >= 1; }

// A missing portrait row is logged but does not stop the rally from being set up.
std::string AvatarOf(int headId) {
  if (const auto head = TableMgr::FindDataRow<DRLordhead>(headId))
    return AssetUtility::GetSlgLordHeadAsset(head->Picture);
  Log::Error("AdmiralIcon Setup DRLordhead dRLordhead == null m_IconId = {0}", headId);
  return "";
}

MarchLeagueParameters AllyAt(Vector2Int pos, const GridDetailPlayerParam& city) {
  return {.TargetId = city.m_PlayerId,
          .Avatar = city.m_Icon,
          .Name = city.m_PlayerName,
          .TargetPos = pos,
          .IsReinforeRoomOpen = city.m_IsReinforeRoomOpen};
}

// A rally takes two steps: the player first picks the latency, and only then does the march form
// open with it. The callback runs after the pop-up has closed, so it copies everything, including
// the value behind the destinationInfo reference. The position is captured on its own, which keeps
// the target from being copied into its own callback.
void StartRally(LegionLatencyParameters target, Command command, bool forceAttack, const UserData& destinationInfo) {
  target.Callback = [=, pos = target.Position](int latency) {
    // Home is asked when the latency has been picked, so the march starts from where the city
    // stands then.
    WorldActionManager::OpenMarchController(command, Home(), pos, forceAttack, destinationInfo, latency);
  };
  LegionLatencyFormController::SelectLegionLatency(std::move(target));
}

// These are the commands of a rally the player leads; those of one he joins are below. Recalling
// and speeding up treat the two differently.
bool IsRally(FleetCommand command) {
  return command == FleetCommand::Legiongank || command == FleetCommand::Legionfarm;
}

bool IsJoiningRally(FleetCommand command) {
  return command == FleetCommand::Assemble2Gank || command == FleetCommand::Assemble2Farm;
}

// The first row of this type is taken. Null means the table has none, and the caller then refuses
// the recall.
Ptr<const DRSlgprop> RallyRecallItem() {
  for (const DRSlgprop& item : TableMgr::Rows<DRSlgprop>()) {
    if (item.Type == kRallyRecallItemType) return &item;
  }
  return nullptr;
}

void SendRecall(int64_t marchId) { Staff::NcMarchRecall(marchId); }

// Runs from the speed-up form, possibly long after the pop-up closed. The fleet is therefore
// looked up again by its slot, and nothing is sent if it is gone or idle by then.
void SpeedUpImmediately(int queueIndex) {
  const auto fleet = ArmyQueue().GetArmy(queueIndex);
  if (!fleet || fleet->State == UserArmyQueue::ArmyState::Idle) return;
  Staff::NcMarchSpeedUp(fleet->MarchId);
}

}  // namespace

GridPopupActions::GridPopupActions(const GridPopupTarget& target, Action close, Handle<Text> position)
    : m_Target(target), m_Close(std::move(close)), m_Position(std::move(position)) {}

// The form is opened before the pop-up closes because the data may come straight from the target,
// as in OpenResourceDetailUI, and the target belongs to the pop-up.
void GridPopupActions::LeaveFor(FormId form, const UserData& userData) {
  UIExtension::OpenUIForm(form, userData);
  m_Close();
}

// The common last step of the marches that need no latency. Only Occupy and Grab add a territory,
// so only they are held to the limit. A refusal returns before m_Close, which leaves the pop-up
// open for another choice.
void GridPopupActions::OnClickMarch(Command command, bool forceAttack, UserData destinationInfo) {
  const bool takesTerritory = command == Command::Occupy || command == Command::Grab;
  if (takesTerritory && !MayHoldAnother()) return;
  WorldActionManager::OpenMarchController(command, Home(), m_Target.Param.m_Pos, forceAttack,
                                          std::move(destinationInfo));
  m_Close();
}

void GridPopupActions::OnClickOccupy() { OnClickMarch(Command::Occupy, false, {}); }

void GridPopupActions::OnClickDefend() { OnClickMarch(Command::Defend, false, {}); }

// Grab is the one command here that goes through OnClickMarch with forceAttack set, and like
// Occupy it must pass the territory limit.
void GridPopupActions::OnClickGrab() { OnClickMarch(Command::Grab, true, {}); }

void GridPopupActions::OnClickScout() {
  if (MayScout(m_Target.Param.m_Army)) OnClickMarch(Command::Scout, false, m_Target.Param.m_Army.PlayerId);
}

void GridPopupActions::OnClickCollect() {
  const auto& resource = m_Target.Content<GridDetailResourceParam>();
  const auto row = TableMgr::FindDataRow<DRCollectionyard>(resource.m_TableId);
  if (!row) return;
  // A group equal to the limit level is enough; one below it gets a message naming the level
  // needed.
  if (ModelManager::Get<CollegeTech>().CurResearchGroup < row->LimitLevel) {
    return ErrorCodeManager::ShowLocalizedMessage("WorldInteractionText9", row->LimitLevel);
  }
  // The destination info of a march varies with the command: here it is the amount on the cell,
  // for a scout the player's id and for a hunt the monster's.
  OnClickMarch(Command::Collect, false, resource.m_Last);
}

void GridPopupActions::OnKillmonster() {
  const int monsterId = m_Target.Content<GridDetailMonsterParam>().m_TableId;
  if (MayChallenge(monsterId)) OnClickMarch(Command::Killmonster, false, monsterId);
}

void GridPopupActions::OnClickAttackMonster() {
  const auto monster = TableMgr::FindDataRow<DRMonsterslg>(m_Target.Content<GridDetailMonsterParam>().m_TableId);
  if (!monster || !MayChallenge(monster->Id)) return;
  // The 0 stands where a rally against a city passes the player's id, as a monster has no player.
  // The callback is left empty because StartRally fills it in.
  StartRally(
      {m_Target.Param.m_Pos, monster->Name, monster->Level, AssetUtility::GetSlgMonsterIconAsset(monster->Icon), 0, {}},
      Command::Legionfarm, false, monster->Id);
  m_Close();
}

void GridPopupActions::OnClickScoutPlayer() {
  // The checks run in this order and stop at the first refusal, so a city that is both guarded
  // against scouting and shielded gives one message, not two.
  if (!MayScout(m_Target.Param.m_Army) || !MayAssail(m_Target.Content<GridDetailPlayerParam>())) return;
  OnClickMarch(Command::Scout, false, m_Target.Param.m_Army.PlayerId);
}

void GridPopupActions::OnClickAttackPlayer() {
  if (MayAssail(m_Target.Content<GridDetailPlayerParam>())) OnClickMarch(Command::Siege, false, {});
}

void GridPopupActions::OnClickBuildUpAttackPlayer() {
  const auto& city = m_Target.Content<GridDetailPlayerParam>();
  if (!MayAssail(city)) return;
  // The rally form needs the city's name, level and portrait, while the march form later gets the
  // player's id as destination info.
  StartRally({m_Target.Param.m_Pos, Shown(city.m_PlayerName), city.m_Level, AvatarOf(city.m_Icon), city.m_PlayerId, {}},
             Command::Legiongank, true, city.m_PlayerId);
  m_Close();
}

void GridPopupActions::OnTransportButtonClick() {
  const auto& city = m_Target.Content<GridDetailPlayerParam>();
  if (!GridPopupFormController::IsSameLeague(city.m_LeagueId)) return;
  // The research is checked before the capacity, so a player who lacks both is told of the
  // research first.
  if (!IsUnlocked(Msg::TechnologyAttributeType::EtUnlockTransport)) return Toast("message1118");
  if (!ModelManager::Get<UserTransport>().IsCapEnough()) return Toast("message1110");
  LeaveFor(UIFormId::TransportMarch, AllyAt(m_Target.Param.m_Pos, city));
}

void GridPopupActions::OnReinforeButtonClick() {
  const auto& city = m_Target.Content<GridDetailPlayerParam>();
  if (!GridPopupFormController::IsSameLeague(city.m_LeagueId)) return;
  // The recall form comes before the room and research checks, so neither a closed room nor a
  // missing research bars the way to it.
  if (city.m_IsReceiveContexReinfore)
    return LeaveFor(UIFormId::ReinforeRecall, ReinforeRecallParameters{m_Target.Param.m_Pos});
  if (!city.m_IsReinforeRoomOpen) return Toast("SupportText12");
  if (!IsUnlocked(Msg::TechnologyAttributeType::EtUnlockReinforce)) return Toast("SupportText11");
  LeaveFor(UIFormId::ReinforeLeagueInfo, AllyAt(m_Target.Param.m_Pos, city));
}

void GridPopupActions::OnClickShowArmy(ArmyState state) {
  // IsWorking is asked first because the army is dereferenced without a null check of its own.
  if (m_Target.IsWorking(state)) ShowArmy(*m_Target.WorkingArmy());
}

void GridPopupActions::OnBtnArmyDetailClick() {
  if (const auto fleet = m_Target.ShownFleet()) ShowArmy(*fleet);
}

void GridPopupActions::ShowArmy(const Army& army) {
  LeaveFor(UIFormId::ArmyDetail, ArmyDetailFormController::Parameters{army.Heroes, army.Soldiers});
}

void GridPopupActions::OnClickBack() {
  // The exploring flag counts only for the defender's detail; with other detail types the army is
  // called back whatever the flag says.
  const bool isExploring =
      m_Target.Param.DetailType == GridPopupType::DefenderDetail && m_Target.Param.m_Army.OnExplore;
  if (isExploring) return Toast("WorldInteractionText8");
  // The army is called back by its cell, whereas OnBtnCallBackClick recalls a fleet by its march
  // id.
  WorldActionManager::CallbackArmy(m_Target.Param.m_Pos);
  m_Close();
}

void GridPopupActions::OnBtnCallBackClick() {
  const auto fleet = m_Target.ShownFleet();
  if (!fleet) return;
  // Cmd tells what the fleet is doing now, OriginalCmd what it was sent to do. One already on its
  // way back cannot be recalled again.
  if (fleet->Cmd == FleetCommand::Back) return ErrorCodeManager::ShowMessage(ErrorCode::ErrInvalidOperation);
  // Copied out of the fleet because the confirm actions below run after this method has returned.
  const int64_t marchId = fleet->MarchId;
  // There are three ways back: the leader of a rally spends an item, a member confirms that he is
  // leaving, and every other fleet is recalled at once.
  if (IsRally(fleet->OriginalCmd)) {
    const auto item = RallyRecallItem();
    if (!item) return ErrorCodeManager::ShowMessage(ErrorCode::ErrUnknown);
    // No recall is sent from here: one item is used with the march id as its target.
    const auto useItem = [marchId, itemId = item->Id] {
      SLGItemHelper::UseItem2Server(itemId, marchId, Msg::ESpeedUpTypeEnum::SuNone, 1);
    };
    // The action is tied to the army queue, not to this object, because the pop-up is closed while
    // the question still stands.
    AskFirst(Localize("FightSet74", item->Name.GetString()), {&ArmyQueue(), useItem});
  } else if (IsJoiningRally(fleet->OriginalCmd)) {
    const auto leaveRally = [marchId] {
      SendRecall(marchId);
      Toast("message1116");
    };
    AskFirst(Localize("FightSet46"), {&ArmyQueue(), leaveRally});
  } else {
    SendRecall(marchId);
  }
  m_Close();
}

void GridPopupActions::OnBtnSpeedUpClick() {
  const auto fleet = m_Target.ShownFleet();
  if (!fleet) return;
  using Type = Msg::ESpeedUpTypeEnum;
  const Markup title = Localize("SpeedUpUiDisplay_3");
  // The slot is read now and captured by value, since LeaveFor closes the pop-up before the
  // speed-up button can be pressed. The total time is clamped while still 64 bits wide, so an
  // extreme span ends at the limit of int instead of wrapping round.
  LeaveFor(UIFormId::SpeedUpCommon,
           SpeedUpParameters{
               .SpeedType = IsRally(fleet->OriginalCmd) ? Type::SuLegionMarch : Type::SuArmyMarch,
               .Title = title,
               .DiaMondPrice = kSpeedUpDiamondPrice,
               .RemainingTime = ToInt(fleet->TimeLeft()),
               .TotalTime = static_cast<int>(
                   std::clamp<int64_t>(TimeHelper::ToSeconds(fleet->EndTime - fleet->StartTime), INT32_MIN, INT32_MAX)),
               .MarchId = fleet->MarchId,
               .OnClickSpeedUp = {&ArmyQueue(), [slot = m_Target.Content<int>()] { SpeedUpImmediately(slot); }},
               .SpeedUpName = title});
}

void GridPopupActions::OnClickMoveCity() {
  // The city may move only while every fleet is idle; a single one outside refuses it.
  if (!ArmyQueue().IsAllArmyIdle()) return ErrorCodeManager::ShowMessage(ErrorCode::ArmyOutside);
  SceneManager::World().View().CloseSelectCellEffect();
  LeaveFor(UIFormId::MoveCity, m_Target.Param.m_Pos);
}

void GridPopupActions::OnClickAbandonArea() {
  // The cell is copied and the action tied to the manor model, so a confirmation still works after
  // the pop-up has closed.
  const auto giveUp = [cell = m_Target.Param.m_Pos] { UserManor::SendGiveUpLigeance(cell); };
  AskFirst(Localize("TerritorialWatersText11"), {&ModelManager::Get<UserManor>(), giveUp});
  m_Close();
}

void GridPopupActions::OnClickArmyExercise() {
  const auto army = m_Target.WorkingArmy();
  if (!army) return;
  // The request names the cell by id, so the position is converted first.
  UserManor::NcLigeanceArmyExercise(WorldGrid::PosToCellId(m_Target.Param.m_Pos), army->StaffId);
  m_Close();
}

void GridPopupActions::OpenUserInfo() { LeaveFor(UIFormId::UserInfo, m_Target.Param.m_Army.PlayerId); }

void GridPopupActions::OnShowManorsDetail() { LeaveFor(UIFormId::ManorsDetail); }

void GridPopupActions::OpenMainCityBuff() { LeaveFor(UIFormId::MainCityBuff); }

void GridPopupActions::OpenReinfore() { LeaveFor(UIFormId::ReinforeRoom); }

void GridPopupActions::OpenResourceDetailUI() { LeaveFor(UIFormId::ResourceDetail, m_Target.Param); }

void GridPopupActions::EnterCity() {
  SceneManager::EnterCity();
  m_Close();
}

void GridPopupActions::EnterNpcCity(int cityTableId, bool viewOnlyStatus) {
  SceneManager::EnterNpcCity({cityTableId, viewOnlyStatus});
  m_Close();
}

void GridPopupActions::OnClickItem(int npcCityId) {
  const auto city = TableMgr::FindDataRow<DRNpccity>(npcCityId);
  if (!city) return;
  // Longitude serves as x and latitude as y. An unknown city returns above, leaving both map and
  // pop-up as they were.
  EAEnterWorldWithPos::Fire(Vector2Int{city->Longitude, city->Latitude});
  m_Close();
}

void GridPopupActions::OnClickFavourite() {
  LeaveFor(UIFormId::MapSignInsert, MapSignInsertParam{m_Target.Param.m_SignName, m_Target.Param.m_Pos});
}

void GridPopupActions::OnClickSharePosition() {
  // The link carries the coordinates as plain numbers, such as 120,45, while the visible part
  // repeats the position text of the pop-up. That text is read before LeaveFor closes it.
  LeaveFor(UIFormId::Chat,
           ChatParam{.m_Channel = Msg::EChatChannelType::World,
                     .m_Content = Format("<color=#43910BFF>(<link={0},{1}>{2}</link>)</color> ", m_Target.Param.m_Pos.x,
                                         m_Target.Param.m_Pos.y, m_Position->GetText())});
}

}  // namespace velmora
