/*
 * Shows one rally and lets the player join it, recall a fleet or the rally, disband it or remove a
 * fleet. OnOpen stores the rally in m_Legion and each matching NsLegionUpdated replaces it; Update
 * then redraws the commander, target, slots, count-down and left button from that one record.
 * Slots are filled by index: the fleets first, then the free places, then the locked one. Clicks
 * leave through LegionModel, the march form or another window, and the screen changes when the
 * next update arrives.
 */
#include "social/alliance/LegionFormController.h"

#include <algorithm>
#include <numeric>

#include "base/Containers.h"
#include "base/Strings.h"
#include "core/framework/ClientCoreTimeHelper.h"
#include "core/services/localization/Localize.h"
#include "core/services/objects/SpriteUtility.h"
#include "core/widgets/CommonButton.h"
#include "core/world/grid/WorldGrid.h"
#include "core/world/scene/SceneManager.h"
#include "core/world/scene/World.h"
#include "core/world/scene/WorldCamera.h"
#include "data/TableMgr.h"
#include "data/rows/DRSoldier.h"
#include "engine/text/Markup.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/ErrorCodeManager.h"
#include "game/HotfixMain.h"
#include "game/network/HotFixNetworkHelper.h"
#include "messages/College.h"
#include "messages/March.h"
#include "models/ModelManager.h"
#include "models/ServerModel.h"
#include "models/city/SoldierHelper.h"
#include "models/city/UserCity.h"
#include "models/league/LegionModel.h"
#include "models/player/UserInfo.h"
#include "models/research/CollegeTech.h"
#include "models/research/CollegeTechMgr.h"
#include "panels/army/MarchHooks.h"
#include "panels/helpers/CellFocus.h"
#include "social/alliance/LegionDisplay.h"
#include "ui/UIExtension.h"
#include "ui/dialogs/ConfirmFormController.h"
#include "ui/helpers/StringHelper.h"
#include "ui/ids/social/Alliance.h"
#include "ui/ids/ui/DialogsShared.h"

namespace velmora {
namespace {

using Msg::LegionState;

constexpr float kOpenArrowAngle = -90;

int64_t PlayerId() { return ModelManager::Get<UserInfo>().UserId; }

// Counts of 700 and 500 give 1200; a fleet without counts gives 0.
int SoldierTotal(const Msg::PbLegionArmy& army) {
  return std::accumulate(army.SoldierCounts.begin(), army.SoldierCounts.end(), 0);
}

// The confirm window holds onConfirm and runs it later than the caller, so callers must capture by
// value whatever may change in the meantime.
void AskFirst(ShownText question, Action onConfirm) {
  UIExtension::OpenUIForm(UIFormId::Confirm, ConfirmParameters(std::move(question), std::move(onConfirm)));
}

// One kind of soldier in a fleet; a kind that the tables lack keeps the template's look.
void FillSoldierLine(SceneObject& line, int soldierId, int count) {
  line.SetActive(true);
  const auto soldier = TableMgr::FindDataRow<DRSoldier>(soldierId);
  if (!soldier) {
    Log::Error("drSoldier == null soldierId = {0}", soldierId);
    return;
  }
  LegionView::ArmyTemplateView::BranchTemplateView cell;
  cell.Bind(*line.GetComponent<ReferenceCollector>());
  Utility::SetSprite(cell.Icon, SoldierHelper::GetSoldierTypeIconPath(static_cast<Msg::ESoldierType>(soldier->Type)));
  cell.Name->SetText(soldier->ArmsName);
  cell.Level->SetText(Localize("SlgBuildingNameGrade", soldier->TypeLevel));
  cell.Count->SetText(std::to_string(count));
}

}  // namespace

// What the rally shows.

LegionFormController::LeftButton LegionFormController::LeftButtonFor(const Msg::PbLegion& legion) {
  // Command is tested before membership, because a commander may also have a fleet in the rally
  // and would otherwise be offered a member's recall. A commander can disband while the rally
  // gathers, recall it while it marches, and gets a disabled button in other states. For everyone
  // else the button works only during the gathering.
  const bool gathering = legion.State == LegionState::Assembling;
  if (LegionDisplay::CommandedBySelf(legion)) {
    if (gathering) return {LeftAction::Disband, "ui.legion.disband", true};
    if (legion.State == LegionState::Marching) return {LeftAction::RecallRally, "ui.legion.recall", true};
    return {LeftAction::None, "ui.legion.recall", false};
  }
  if (LegionDisplay::SelfInLegion(legion)) return {LeftAction::Recall, "ui.legion.recall", gathering};
  return {LeftAction::Join, "ui.legion.join", gathering};
}

LegionFormController::Slots LegionFormController::SlotsFor(const Msg::PbLegion& legion) {
  const int inUse = CountOf(legion.Armies);
  // One fleet with a limit of 3 leaves 2 free places, so 4 slots in all with the locked one.
  // Fleets beyond the limit would make the difference negative; it is held at 0 and each fleet
  // keeps its slot.
  return {.InUse = inUse, .Empty = std::max(0, legion.ArmiesLimit - inUse)};
}

void LegionFormController::OnInit(const UserData& userData, UIForm& form) {
  UGuiFormController::OnInit(userData, form);
  m_View.Bind(RC());
  m_View.Close->OnClick.Add(this, &Self::Close);
  m_View.ButtonLeft->OnClick.Add(this, &Self::OnButtonLeftClicked);
  m_View.ButtonRight->OnClick.Add(this, &Self::OnButtonRightClicked);
  m_Slots.Bind(m_View.ArmyContainer.Object(), m_View.ArmyTemplate.Object(), {this, &Self::FillSlot});
}

void LegionFormController::OnOpen(const UserData& userData) {
  UGuiFormController::OnOpen(userData);
  const auto legion = OpenedWith<Parameters>(userData);
  if (!legion) return Close();
  m_Legion = *legion;
  Update();
  // A window from the pool would open where the last rally's list was left.
  const auto list = m_View.ArmyScrollView;
  list->StopMovement();
  list->Content->SetAnchoredPosition({list->Content->AnchoredPosition().x, 0});
  // Registered last, once m_Legion holds the rally whose id On compares with each message.
  HotfixMain::NetHelper().AddHandler(WhileOpen(), this);
}

void LegionFormController::OnClose(const UserData& userData) {
  // m_WhileShown is this class's own scope and not that of the opening, so it has to be ended by
  // hand; otherwise the count-down would tick on after the window has closed.
  m_WhileShown.End();
  m_Slots.Clear();
  UGuiFormController::OnClose(userData);
}

void LegionFormController::On(const Msg::NsLegionUpdated& message) {
  // A message without a record or about another rally is dropped. The id on screen therefore stays
  // the same from one opening to the next, whatever else an update changes.
  if (!HasRecord(message, message.Legion) || message.Legion->Id != m_Legion.Id) return;
  // A rally that sets out stays on screen: only the left button follows its state.
  m_Legion = *message.Legion;
  Update();
}

void LegionFormController::On(const Msg::NsLegionDisbanded& message) {
  if (message.LegionId == m_Legion.Id) Close();
}

void LegionFormController::Update() {
  // Ends the previous count-down before StartCountDown begins another in the same scope. Without
  // this each update would leave one more timer writing to the same slider and text.
  m_WhileShown.End();
  LegionDisplay::ShowCommander(m_Legion, m_View.AllianceAvatar, *m_View.AllianceName);
  m_View.AllianceArmies->SetText(
      Localize("FightSet55", m_Legion.ArmiesCount,
               CollegeTechMgr::GetAttributeValue(Msg::TechnologyAttributeType::EtAssembleLegionMemberMax)));
  m_View.AllianceTroops->SetText(
      Format("{0}{1}/{2}"_markup, Localize("FightSet34"), m_Legion.SoldiersCount, m_Legion.SoldiersLimit));
  m_View.AllianceLocation->SetText(StringHelper::FormatLongitudeLatitude(m_Legion.Origin));
  LegionDisplay::ShowTarget(m_Legion, m_View.EnemyAvatar, *m_View.EnemyName);
  m_View.EnemyLocation->SetText(StringHelper::FormatLongitudeLatitude(m_Legion.Destination));
  m_Slots.Show(SlotsFor(m_Legion).Total());
  LegionDisplay::StartCountDown(m_WhileShown, m_Legion.LaunchTime, m_Legion.Latency, m_View.Deadline, m_View.Timer);
  InitButton();
}

void LegionFormController::InitButton() {
  // The choice is kept and not merely drawn: OnButtonLeftClicked acts on m_Left, so the label, the
  // enabled state and the action always stem from the same record.
  m_Left = LeftButtonFor(m_Legion);
  m_View.ButtonLeftText->SetText(Localize(m_Left.Label));
  m_View.ButtonLeft->SetEnable(m_Left.Enabled);
}

// The player's choices.

void LegionFormController::OnButtonLeftClicked() {
  // The listener is attached once in OnInit, whatever state the button is in, so the state is
  // checked here too.
  if (!m_Left.Enabled) return;
  // The id is copied now, since a confirmation comes later: it must act on the rally that the
  // player was asked about.
  const int64_t legionId = m_Legion.Id;
  switch (m_Left.Action) {
    case LeftAction::Recall:
      return AskFirst(Localize("FightSet46"), {this, [legionId] {
                                                 LegionModel::RecallFromLegion(legionId);
                                                 ErrorCodeManager::ShowLocalizedMessage("message1116");
                                               }});
    case LeftAction::Join: {
      // A CurResearchGroup of 1 or more leads straight to the march form. Below that a question
      // opens instead, and accepting it closes the other windows and enters the city; nobody joins
      // on that path.
      if (ModelManager::Get<CollegeTech>().CurResearchGroup >= 1) return Join();
      const auto toCollege = [] {
        UIExtension::CloseAllUiFormWithOutMain();
        SceneManager::EnterCity();
      };
      // The callback is unowned because it closes windows, this one possibly among them, and it
      // uses nothing of this object.
      UIExtension::OpenUIForm(UIFormId::Confirm,
                              ConfirmParameters(Localize("FightSet10"), Localize("FightSet3"), Localize("FightSet13"),
                                                Localize("FightSet4"), {}, {kUnowned, toCollege}));
      return;
    }
    case LeftAction::Disband:
      return AskFirst(Localize("FightSet45"), {this, [this, legionId] {
                                                 LegionModel::DisbandLegion(legionId);
                                                 ErrorCodeManager::ShowLocalizedMessage(
                                                     "message1115", LegionDisplay::TargetName(m_Legion));
                                                 // Closes at once and does not wait for
                                                 // NsLegionDisbanded, which would close the window as
                                                 // well.
                                                 Close();
                                               }});
    // The one action here that is sent without a question. The window stays open, and the button
    // changes when an update brings the rally's new state.
    case LeftAction::RecallRally: return LegionModel::RecallLegion(legionId);
    case LeftAction::None: return;
  }
}

void LegionFormController::OnClickEmpty() {
  // A player who already has a fleet in the rally gets no second march form from a free place.
  if (!LegionDisplay::SelfInLegion(m_Legion)) Join();
}

// The march form lets the player choose the fleet, sends it to the gathering point and closes this window.
void LegionFormController::Join() {
  // The kind of target picks the command: a TargetPlayer above 0 gives Assemble2Gank, anything
  // else Assemble2Farm. The march leads from the player's city to the rally's Origin, where the
  // fleets gather, and not to its Destination. The rally's id goes along as user data to tell the
  // march which rally it joins.
  const bool againstPlayer = LegionDisplay::AgainstPlayer(m_Legion);
  MarchHooks::Instance().OpenMarchController(
      againstPlayer ? Msg::EMarchCommand::Assemble2Gank : Msg::EMarchCommand::Assemble2Farm,
      ModelManager::Get<UserCity>().Pos, WorldGrid::CellIdToPos(m_Legion.Origin), againstPlayer, UserData(m_Legion.Id),
      0);
}

void LegionFormController::OnButtonRightClicked() {
  UIExtension::OpenUIForm(UIFormId::LegionMilitaryDetails, m_Legion);
}

// The slots.

LegionFormController::SlotRow::SlotRow(ListCell& cell) : ListRow(cell) {
  // The view is bound first, because the inner list takes its container and its pattern from it.
  View.Bind(RC());
  m_Lines.Bind(View.DropDown.Object(), View.BranchTemplate.Object(), {this, &SlotRow::FillLine});
}

void LegionFormController::SlotRow::ShowLines(std::vector<std::pair<int, int>> lines) {
  // The lines are stored before Show, since FillLine reads them from m_Shown by index.
  m_Shown = std::move(lines);
  m_Lines.Show(CountOf(m_Shown));
  // Comes after Show, so that Operations ends up last among its siblings whatever lines were just
  // added.
  View.Operations.Object()->SetAsLastSibling();
}

void LegionFormController::SlotRow::FillLine(ListCell& line, int index) {
  const auto [soldierId, count] = m_Shown.at(static_cast<size_t>(index));
  FillSoldierLine(*line.transform(), soldierId, count);
}

void LegionFormController::FillSlot(SlotRow& slot, int index) {
  const Slots slots = SlotsFor(m_Legion);
  // A row may have shown another slot before, so each filling starts with no lines, a folded
  // drop-down and the arrow at 0 degrees, whichever look follows. Filling a slot again thus also
  // folds a drop-down that the player had opened.
  slot.ShowLines({});
  slot.View.DropDown.Object()->SetActive(false);
  slot.View.Arrow.Object()->SetLocalEulerAngles({0, 0, 0});
  // With one fleet and a limit of 3, index 0 is the fleet, 1 and 2 are free places and 3 is the
  // locked slot. The split comes from the same SlotsFor that gave Update the total, so the two
  // cannot disagree.
  if (index < slots.InUse) {
    const Msg::PbLegionArmy& army = m_Legion.Armies.at(static_cast<size_t>(index));
    // Just the commander may remove fleets, and not their own.
    const bool removable = LegionDisplay::CommandedBySelf(m_Legion) && army.UserId != PlayerId();
    return ShowArmy(slot, army, removable);
  }
  if (index < slots.InUse + slots.Empty) return ShowEmpty(slot);
  ShowLocked(slot);
}

void LegionFormController::ShowArmy(SlotRow& slot, const Msg::PbLegionArmy& army, bool removable) {
  auto& v = slot.View;
  LegionDisplay::ShowHead(army.UserAvatar, v.Avatar);
  v.Name->SetText(velmora::Shown(ForeignText(army.UserName)));
  v.TroopsCount->SetText(Localize("FightSet66", SoldierTotal(army)));
  v.Assembled.Object()->SetActive(army.Arrived);
  v.Assembling.Object()->SetActive(!army.Arrived);

  const auto dropDown = v.DropDown.Object();
  // Kinds and counts are parallel lists, paired by index. The shorter one bounds the loop, so
  // three kinds with two counts give two lines and a log entry, not a read past the end.
  const size_t kinds = std::min(army.Soldiers.size(), army.SoldierCounts.size());
  if (kinds != army.Soldiers.size())
    Log::Error("A rally's fleet lists {0} soldiers and {1} counts", army.Soldiers.size(), army.SoldierCounts.size());
  std::vector<std::pair<int, int>> lines;
  for (size_t i = 0; i < kinds; ++i) lines.emplace_back(army.Soldiers[i], army.SoldierCounts[i]);
  slot.ShowLines(std::move(lines));
  v.HeroesCount->SetText(Localize("FightSet47", CountOf(army.Heroes)));
  // The three looks exclude one another. A reused row still wears its last one, so ShowArmy,
  // ShowEmpty and ShowLocked each set all three flags.
  v.InUse.Object()->SetActive(true);
  v.Empty.Object()->SetActive(false);
  v.Locked.Object()->SetActive(false);

  // These listeners carry one fleet's data, so they hang on the row's current showing and not on
  // the window. Otherwise a row filled again would also answer clicks for the fleet it showed
  // before.
  Scope& shown = slot.WhileShown();
  // The drop-down's own active flag is the only record of whether it is open; the click flips it
  // and turns the arrow to match, to -90 degrees when open and back to 0 when folded.
  shown.Listen(v.Handler->OnClick, this, [dropDown, arrow = v.Arrow.Object()] {
    const bool open = !dropDown->ActiveSelf();
    dropDown->SetActive(open);
    arrow->SetLocalEulerAngles({0, 0, open ? kOpenArrowAngle : 0});
  });
  // The heroes are copied into the listener, because army refers into m_Legion, which the next
  // update replaces. The ids and the name below are copied for the same reason.
  shown.Listen(v.ShowHeroesList->OnClick, this, [heroes = army.Heroes] {
    UIExtension::OpenUIForm(UIFormId::LegionArmyHeroes, std::vector<int32_t>(heroes.begin(), heroes.end()));
  });
  shown.Listen(v.GoTo->OnClick, this, [armyId = army.ArmyId] { OnGoTo(armyId); });
  const Handle<CommonButton> remove = v.Remove;
  // Set in both cases, since a reused row may still have the other state from its last fleet.
  remove->SetEnable(removable);
  if (removable) {
    shown.Listen(remove->OnClick, this, [this, userId = army.UserId, name = army.UserName] { OnRemove(userId, name); });
  }
}

void LegionFormController::ShowEmpty(SlotRow& slot) {
  auto& v = slot.View;
  v.InUse.Object()->SetActive(false);
  v.Locked.Object()->SetActive(false);
  v.Empty.Object()->SetActive(true);
  // Tied to the showing as well: the same row may hold a fleet after the next update.
  slot.WhileShown().Listen(v.Empty->OnClick, this, [this] { OnClickEmpty(); });
}

void LegionFormController::ShowLocked(SlotRow& slot) {
  auto& v = slot.View;
  v.InUse.Object()->SetActive(false);
  v.Empty.Object()->SetActive(false);
  v.Locked.Object()->SetActive(true);
}

void LegionFormController::OnRemove(int64_t userId, const std::string& userName) {
  // Prepared once as markup, it serves both the question and the notice after the confirmation.
  const Markup name = velmora::Shown(ForeignText(userName));
  // Only the request and the notice happen here. The fleet's slot stays until an update brings the
  // new list of fleets.
  AskFirst(Localize("FightSet44", name), {this, [legionId = m_Legion.Id, userId, name] {
                                            LegionModel::KickFromLegion(legionId, userId);
                                            ErrorCodeManager::ShowLocalizedMessage("message1114", name);
                                          }});
}

void LegionFormController::OnGoTo(int64_t armyId) {
  // Unowned, since this window is closed below, perhaps before LeaveCityThen gets to run the
  // action. It carries nothing but the fleet's id.
  const Action follow(kUnowned, [armyId] { SceneManager::World().Camera().FollowArmy(armyId); });
  // In the world scene the camera can follow at once; from another scene the same action is handed
  // on to run after the city is left.
  if (SceneManager::SceneType() == GameSceneType::World) {
    follow();
  } else {
    LeaveCityThen(follow);
  }
  UIExtension::CloseUIForm(UIFormId::Legion);
  UIExtension::CloseUIForm(UIFormId::LeagueMain);
}

LegionFormController::Parameters LegionFormController::Sample() {
  // One fleet with a limit of 3 shows each look of a slot: one in use, two free and one locked.
  // SoldiersCount matches the fleet's 700 and 500.
  Msg::PbLegion legion({.Id = 1,
                        .Latency = 1800,
                        .Origin = WorldGrid::PosToCellId({470, 320}),
                        .Destination = WorldGrid::PosToCellId({471, 323}),
                        .Commander = 2,
                        .CommanderName = "Wren Halloway",
                        .CommanderAvatar = 2,
                        .ArmiesCount = 1,
                        .ArmiesLimit = 3,
                        .SoldiersCount = 1200,
                        .SoldiersLimit = 1000000,
                        .TargetCreep = 1});
  // Launching now with a latency of 1800 starts the count-down at 30 minutes.
  legion.LaunchTime = ClientCoreTimeHelper::ClientTicks();
  legion.Armies.push_back(Msg::PbLegionArmy({.UserId = 2,
                                             .UserName = "Wren Halloway",
                                             .UserAvatar = 2,
                                             .Heroes = {1, 2},
                                             .Soldiers = {101, 201},
                                             .SoldierCounts = {700, 500},
                                             .Arrived = true}));
  return legion;
}

}  // namespace velmora
