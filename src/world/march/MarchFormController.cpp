/*
 * Runs the choice of a fleet and its soldiers for a march, from opening to departure. Opening
 * lists the garrison, looks for a fleet that can sail and fills in a quick selection; choosing a
 * fleet sets the mode, which decides the panel shown and whose soldiers sail. Changes to the
 * choice end in ShowChoice, which brings sliders, summary, confirm button and battle forecast into
 * line with m_Choice. Confirm checks the choice and hands it to the opener's OnConfirm, closing at
 * once or, with AwaitsSailing, staying open until a server message names the awaited fleet.
 * OnClose resets the parameters and the choice, so what is needed after closing is copied first.
 */
#include "world/march/MarchFormController.h"

#include "core/framework/CLientCoreModelManager.h"
#include "core/framework/TextUtility.h"
#include "core/widgets/CommonButton.h"
#include "core/world/model/UserArmyQueue.h"
#include "core/world/scene/SceneManager.h"
#include "data/ErrorCode.h"
#include "data/HeroUtil.h"
#include "data/TableConst.h"
#include "data/TableMgr.h"
#include "data/rows/DRMonsterslg.h"
#include "data/rows/DRSoldier.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Text.h"
#include "game/ErrorCodeManager.h"
#include "game/HotfixMain.h"
#include "game/network/HotFixNetworkHelper.h"
#include "messages/March.h"
#include "messages/Session.h"
#include "models/ModelManager.h"
#include "models/city/BuildingID.h"
#include "models/city/SoldierHelper.h"
#include "models/city/UserCity.h"
#include "models/city/UserSoldier.h"
#include "models/heroes/Staff.h"
#include "models/heroes/UserHeros.h"
#include "models/league/LegionModel.h"
#include "models/player/UserActionPower.h"
#include "models/player/UserAttr.h"
#include "models/player/UserCurrency.h"
#include "panels/army/MarchSelectQueue.h"
#include "panels/army/SoldierSelectItem.h"
#include "panels/guide/GuideNodeMgr.h"
#include "panels/helpers/UIHelper.h"
#include "ui/UIExtension.h"
#include "ui/dialogs/ConfirmFormController.h"
#include "ui/ids/social/Alliance.h"
#include "ui/ids/ui/DialogsShared.h"

namespace velmora {
namespace {

using Command = Msg::EMarchCommand;
using MarchMode = MarchFormController::MarchMode;

constexpr std::string_view kGoldEnoughColor = "#9A8865";
constexpr std::string_view kGoldNotEnoughColor = "#FF0000";
// Shown for a guide's march whatever its length and speed.
constexpr int kGuideTravelSeconds = 10;

// Heroes and ships are put on a fleet in the harbour's room of fleets; the muster names it by its title.
Markup InFleetsRoom(std::string_view key) { return Localize(key, Localize("StaffBuilding_Title")); }

std::string TimeText(int seconds) { return Utility::Text::FormatTime(seconds, "{0}D {1:D2}:{2:D2}:{3:D2}"); }

Ptr<UserArmyQueue::Army> ArmyOf(int staff) {
  return CLientCoreModelManager::Get<UserArmyQueue>()->GetArmyByStaffId(staff);
}

// Having exactly the price is enough. The same test colours the cost and stops a scout in
// CheckChoice.
bool CanPayForScouting() {
  return ModelManager::Get<UserCurrency>().GetCurrenciesValue(Msg::EMoneyType::MtGold) >=
         GetIntConst(TableConst::ScoutGold);
}

int CommandOfHeroes(const std::vector<int>& heroIds) {
  int command = 0;
  for (const int id : heroIds) {
    const auto hero = ModelManager::Get<UserHeros>().GetHeroDataById(id);
    // A hero without data adds no command, rather than failing the whole sum.
    if (hero) command += HeroUtil::GetHeroCommmandNum(hero->TableId, hero->Level);
  }
  return command;
}

// The player's carry bonus is added to the weight one soldier bears, and the rate then multiplies
// the sum: 100 soldiers bearing 8, with a bonus of 2 and a rate of 1.5, carry 1.5 * 100 * 10 =
// 1500.
int LoadOf(const DRSoldier& soldier, int count) {
  const auto load = [&](int carry, float rate) {
    return ToInt(rate * static_cast<float>(count) * static_cast<float>(carry + soldier.WeightBearing));
  };
  const auto& attr = ModelManager::Get<UserAttr>();
  using enum Msg::ESoldierType;
  switch (Msg::ESoldierType{soldier.Type}) {
    case StSwordsman: return load(attr.GetSwordManCarry(), attr.GetSwordManCarryRate());
    case StMusketeer: return load(attr.GetGunnerCarry(), attr.GetGunnerCarryRate());
    case StGrenadier: return load(attr.GetGrenadierCarry(), attr.GetGrenadierCarryRate());
    case StArtillery: return load(attr.GetCannonCarry(), attr.GetCannonCarryRate());
    // Other kinds get no bonus: their load is the count times WeightBearing.
    default: return load(0, 1);
  }
}

// What the march is for: the load it can carry, or the action power it costs.
std::optional<Markup> PurposeLine(const MarchFormControllerParameters& march, int64_t load) {
  const auto destination = march.DestinationInfo.As<int>();
  // Handled before the destination is looked at, because a siege shows its load without needing a
  // number from there.
  if (march.Command == Command::Siege) return Localize("ui.march.weight", load);
  if (!destination) return std::nullopt;
  // What the fleet brings back out of what it can carry: no more than the spot still holds.
  if (march.Command == Command::Collect)
    return Localize("ui.march.weight", Format("{0}/{1}", std::min<int64_t>(load, *destination), load));
  // For a hunt the destination number is the monster's row id, while for collecting it is what the
  // spot holds: a load of 500 at a spot with 300 left reads "300/500". Other commands leave
  // monster null and get no line.
  const auto monster =
      march.Command == Command::Killmonster ? TableMgr::GetDataRow<DRMonsterslg>(*destination) : nullptr;
  if (!monster) return std::nullopt;
  return Localize("ui.march.stanima", ModelManager::Get<UserActionPower>().ActionPowerValue, monster->Action);
}

}  // namespace

void MarchFormController::OnInit(const UserData& userData, UIForm& form) {
  UGuiFormController::OnInit(userData, form);
  m_View.Bind(RC());
  m_GuideNodeMgr = MakeRef<GuideNodeMgr>(m_View.GuideNode.Object());
  // A step that points at the sailing button closes the form when it is touched.
  m_GuideNodeMgr->AddNode("touch_March_button", m_View.Confirm.Object());
  const auto pattern = m_View.SoliderSelectTemplate.Object();
  // Row index, m_Choice.Rows() index and m_Armies index are one and the same. m_Armies must
  // already have its full size when a row is filled, since at() throws beyond it.
  m_ArmyRows.Bind(m_View.ArmyContent.Object(), pattern, {this, [this](MarchSoldierRow& row, int index) {
                                                           const SoldierChoice::Row& choice = m_Choice.Rows().at(index);
                                                           // A cell of an earlier opening may stand elsewhere: it is
                                                           // set back before it speaks.
                                                           row.OnChanged = {};
                                                           row.Item().SetInteractable(true);
                                                           row.Item().Reset(choice.ArmyId, choice.AmountMax, 0);
                                                           // Connected again after Reset, so that setting the
                                                           // slider to 0 is not taken for a move by the player.
                                                           row.OnChanged = {this, &Self::OnSoldierSelectChanged};
                                                           m_Armies.at(index) = &row.Item();
                                                         }});
  m_LockedRows.Bind(m_View.LockedArmyContent.Object(), pattern, {this, [this](MarchSoldierRow& row, int index) {
                                                                   const auto [id, count] = m_Locked.at(index);
                                                                   row.OnChanged = {};
                                                                   row.Item().SetInteractable(false);
                                                                   // The slider stands at its maximum and cannot be
                                                                   // moved, as these soldiers already belong to the
                                                                   // fleet.
                                                                   row.Item().Reset(id, count, count);
                                                                 }});
  SetQuickSelectOptionsDesc();

  m_View.QuickSelectType->OnValueChanged.Add(this, &Self::QuickSelect);
  m_View.QuickSelect->OnClick.Add(this, &Self::OnClickQuickSelect);
  m_View.Confirm->OnClick.Add(this, &Self::Confirm);
  m_View.GoBarracks->OnClick.Add(this, &Self::GoToBarracks);

  m_SelectQueue = MakeRef<MarchSelectQueue>(m_View.MarchSelectQueue.Object());
  m_SelectQueue->Init(MarchSelectQueue::EType::LeagueMonsterFight, {this, &Self::SelectStaff});
}

void MarchFormController::OnOpen(const UserData& userData) {
  UGuiFormController::OnOpen(userData);
  const auto parameters = OpenedWith<Parameters>(userData);
  if (!parameters) return Close();
  // Stored before the calls below, which read the command from it to decide on the garrison, the
  // gold and each fleet's mode.
  m_Parameters = *parameters;
  // Comes before a fleet is chosen, because ModeFor tells SelectArmy from NoArmy by whether
  // m_Armies is empty.
  if (!NeedsNoSoldiers()) ListGarrison();
  ShowGoldCost();
  OpenOnAFleetInPort();
  m_SelectQueue->Refresh();
  WhileOpen().Subscribe<StaffUpdatEvent>(this, &Self::OnStaffUpdate);
  HotfixMain::NetHelper().AddHandler(WhileOpen(), this);
  // Works on the rows that ListGarrison put into m_Choice. For a transport or a scout there are
  // none, and the call just refreshes what is shown.
  QuickSelect();
}

void MarchFormController::OnClose(const UserData& userData) {
  m_ArmyRows.Clear();
  // These point at the items inside the rows, so they are dropped together with them.
  m_Armies.clear();
  m_LockedRows.Clear();
  m_Choice = {};
  m_Parameters = {};
  m_AwaitedStaff = -1;
  m_JoinsRally = false;
  UGuiFormController::OnClose(userData);
}

Handle<GuideNodeMgr> MarchFormController::GetGuideNodeMgr() { return m_GuideNodeMgr; }

void MarchFormController::OnGuideTouch(const std::string& evt) {
  if (evt == "touch_March_button") Close();
}

bool MarchFormController::NeedsNoSoldiers() const {
  return m_Parameters.Command == Command::Transport || m_Parameters.Command == Command::Scout;
}

void MarchFormController::ListGarrison() {
  std::vector<SoldierChoice::Row> rows;
  for (const auto& [id, soldiers] : ModelManager::Get<UserSoldier>().SoldierDic) {
    // A kind with no soldiers in the garrison, or without a table row, gets no line.
    const auto kind = soldiers.Garrison > 0 ? TableMgr::GetDataRow<DRSoldier>(id) : nullptr;
    if (kind)
      rows.push_back({id, soldiers.Garrison, kind->TypeLevel, kind->WeightBearing, kind->Speed, kind->Battlepower});
  }
  std::ranges::stable_sort(rows, {}, [](const auto& row) { return SoldierHelper::SortKey(row.ArmyId); });
  m_Choice = SoldierChoice(std::move(rows));
  // Sized before Show, whose row callback writes each item's address into its place.
  m_Armies.assign(m_Choice.Rows().size(), nullptr);
  m_ArmyRows.Show(static_cast<int>(m_Armies.size()));
}

void MarchFormController::ListLockedArmy(const Soldiers& soldiers) {
  m_Locked.clear();
  for (const auto& [id, count] : soldiers) {
    // Kinds with a count of zero stay in the fleet's map but get no row.
    if (count >= 1) m_Locked.emplace_back(id, count);
  }
  m_LockedRows.Show(static_cast<int>(m_Locked.size()));
}

void MarchFormController::ShowGoldCost() {
  m_View.GoldCost.Object()->SetActive(m_Parameters.Command == Command::Scout);
  const auto cost = m_View.GoldCostNum;
  cost->SetText(std::to_string(GetIntConst(TableConst::ScoutGold)));
  cost->SetColor(*Color::FromHex(CanPayForScouting() ? kGoldEnoughColor : kGoldNotEnoughColor));
}

// The fleet

void MarchFormController::SelectStaff(int staff) {
  // Set first: the summary reads the captain, the ship and the sailing soldiers of
  // m_SelectedStaff.
  m_SelectedStaff = staff;
  SetMode(ModeFor(staff));
  // ModeFor answers LockedArmy only after finding this fleet's army, so the result of ArmyOf can
  // be dereferenced here.
  if (m_Mode == MarchMode::LockedArmy) ListLockedArmy(ArmyOf(staff)->Soldiers);

  int maxArmy = ModelManager::Get<UserAttr>().GetMaxArmySoldierCount();
  // A look at a fleet that cannot sail leaves the choice alone.
  if (const auto fleet = ModelManager::Get<Staff>().GetTeam(staff); fleet && m_Mode != MarchMode::AlreadyOnMarch) {
    // The limit is the player's own plus the command of the fleet's heroes: 1000 with heroes of
    // 200 and 300 gives 1500. For a fleet already on a march the label shows the player's part
    // alone.
    maxArmy += CommandOfHeroes(fleet->Heroes);
    m_Choice.SetCapacity(maxArmy);
    // Tries again under the new limit when a quick selection is on but has chosen nothing. A
    // choice that holds soldiers is not replaced.
    if (m_QuickSelected && m_Choice.Total() == 0) QuickSelect();
  }
  m_View.MaximumArmyCount->SetText(Format("/{0}", maxArmy));
  ShowChoice();
}

bool MarchFormController::HasCaptain() const {
  const auto fleet = ModelManager::Get<Staff>().GetTeam(m_SelectedStaff);
  return !fleet || !fleet->Heroes.empty();
}

bool MarchFormController::HasShip() const {
  const auto fleet = ModelManager::Get<Staff>().GetTeam(m_SelectedStaff);
  return !fleet || fleet->ShipId > 0;
}

void MarchFormController::InitStaff() { SelectStaff(m_SelectedStaff); }

// The picker keeps the fleet of the last order, which is then often still at sea and can take no other.
void MarchFormController::OpenOnAFleetInPort() {
  if (ModeFor(m_SelectQueue->CurSelectIndex()) != MarchMode::AlreadyOnMarch) return;
  // Takes the first fleet that can sail: with 0 and 1 at sea and 2 in port, it picks 2. If none
  // can, the picker stays where it was.
  for (int staff = 0; staff < ModelManager::Get<Staff>().TeamCount; ++staff) {
    if (ModeFor(staff) != MarchMode::AlreadyOnMarch) return m_SelectQueue->SetCurrent(staff);
  }
}

// The order of the tests matters. Being at sea outranks the rest, commands without soldiers come
// before the test for a missing fleet, and a fleet lying in a port is judged by its own soldiers
// before the garrison is considered.
MarchMode MarchFormController::ModeFor(int staff) const {
  const auto fleet = ModelManager::Get<Staff>().GetTeam(staff);
  // A locked fleet may still take an Enter command while it lies in an NPC city, so it is not
  // treated as being on a march.
  const bool sailsOnFromPort =
      m_Parameters.Command == Command::Enter && CLientCoreModelManager::Get<UserArmyQueue>()->IsArmyInNpcCity(staff);
  if (fleet && fleet->Locked && !sailsOnFromPort) return MarchMode::AlreadyOnMarch;
  if (NeedsNoSoldiers()) return MarchMode::ArmyUnnecessary;
  if (!fleet) return MarchMode::Init;

  if (const auto army = ArmyOf(staff); army && army->State == UserArmyQueue::ArmyState::Enter) {
    // Entries can remain with a count of zero; a fleet holding just those has no army.
    const bool isManned = std::ranges::any_of(army->Soldiers, [](const auto& entry) { return entry.second >= 1; });
    return isManned ? MarchMode::LockedArmy : MarchMode::NoArmy;
  }
  return m_Armies.empty() ? MarchMode::NoArmy : MarchMode::SelectArmy;
}

void MarchFormController::SetMode(MarchMode mode) {
  // Init matches none of the four panels below and so hides them all. Two modes share the last
  // panel and differ in its text.
  m_Mode = mode;
  m_View.Empty.Object()->SetActive(mode == MarchMode::NoArmy);
  m_View.NonEmpty.Object()->SetActive(mode == MarchMode::SelectArmy);
  m_View.LockedArmy.Object()->SetActive(mode == MarchMode::LockedArmy);
  m_View.Unnecessary.Object()->SetActive(mode == MarchMode::ArmyUnnecessary || mode == MarchMode::AlreadyOnMarch);

  const char* whyNone =
      m_Parameters.Command == Command::Scout ? "ui.march.battleship_no_6" : "ui.march.army_unnecessary";
  m_View.UnnecessaryArmyDes->SetText(Localize(mode == MarchMode::AlreadyOnMarch ? "WorldInteractionText22" : whyNone));
}

// The soldiers

void MarchFormController::OnSoldierSelectChanged(Msg::ESoldierType soldierType, int soldierLevel, int selectValue) {
  // ShowChoice moves the sliders itself, and they report that too. Without this return each such
  // move would select again and call ShowChoice from within its own loop.
  if (m_IsMovingSliders) return;
  m_Choice.Select(SoldierHelper::GetSoldierTableId(soldierType, soldierLevel), selectValue);
  ShowChoice();
}

void MarchFormController::SetQuickSelectOptionsDesc() {
  // QuickSelect turns the dropdown's value straight into a SoldierChoice::Rule, so the order of
  // these options has to match the values of that type.
  m_View.QuickSelectType->SetOptions({Localize("ReconnoitreText10025"), Localize("ReconnoitreText10026"),
                                      Localize("ReconnoitreText10027"), Localize("ReconnoitreText10028")});
}

void MarchFormController::QuickSelect() {
  m_Choice.QuickSelect(SoldierChoice::Rule{m_View.QuickSelectType->Value()});
  SetQuickSelected(true);
}

void MarchFormController::ClearSelect() {
  m_Choice.ClearSelect();
  SetQuickSelected(false);
}

void MarchFormController::SetQuickSelected(bool selected) {
  // A slider moved by hand leaves this flag as it is, so after a quick selection the next press of
  // the button still clears.
  m_QuickSelected = selected;
  m_View.QuickSelectLabel->SetText(Localize(selected ? "UIPrefabButton14" : "UIPrefabButton15"));
  ShowChoice();
}

// What follows from the choice

void MarchFormController::ShowChoice() {
  m_IsMovingSliders = true;
  // The items are used without a null check: ListGarrison's Show must have filled every place
  // before this runs.
  for (size_t i = 0; i < m_Armies.size(); ++i) m_Armies[i]->SetCurValue(m_Choice.Rows()[i].SelectedAmount);
  m_IsMovingSliders = false;
  UpdateSummary();
  UpdateConfirm();
  ForeseeMonsterBattle();
}

MarchFormController::Soldiers MarchFormController::SailingSoldiers() const {
  // Should the army of a locked fleet no longer be found, the soldiers chosen from the garrison
  // are used instead.
  const auto army = m_Mode == MarchMode::LockedArmy ? ArmyOf(m_SelectedStaff) : nullptr;
  return army ? army->Soldiers : m_Choice.Selected();
}

// Zero means that the time is unknown: no way there, or no speed. Otherwise it is length over
// speed and at least one second, so a length of 120 at speed 4 takes 30, and a length of 1 still
// takes 1.
int MarchFormController::TravelSeconds() const {
  if (m_Parameters.IsForGuide) return kGuideTravelSeconds;
  std::vector<int> ids;
  // The speed depends on which kinds sail; their numbers are not passed on.
  for (const auto& [id, count] : SailingSoldiers()) ids.push_back(id);
  const float speed = ModelManager::Get<UserAttr>().CalculateSpeed(m_Parameters.Command, ids);
  return m_Parameters.Reachable && speed > 0 ? std::max(ToInt(m_Parameters.TotalLength / speed), 1) : 0;
}

void MarchFormController::UpdateSummary() {
  int64_t total = 0;
  int64_t load = 0;
  for (const auto& [id, count] : SailingSoldiers()) {
    total += count;
    // A kind without a table row still counts as soldiers but adds no load.
    if (const auto soldier = TableMgr::GetDataRow<DRSoldier>(id)) load += LoadOf(*soldier, count);
  }

  std::vector<Markup> lines;
  // The research opens a fleet without heroes or a ship, and the sea takes no fleet without both: say so first.
  if (!HasCaptain()) lines.push_back(InFleetsRoom("MarchNoCaptain"));
  if (!HasShip()) lines.push_back(InFleetsRoom("MarchNoShip"));
  if (const auto purpose = PurposeLine(m_Parameters, load)) lines.push_back(*purpose);
  // Without soldiers (a scout) or a way there the client cannot tell the time, and "00:00:00" would be a lie.
  if (const int seconds = TravelSeconds(); seconds > 0)
    lines.push_back(Localize("ui.march.total_time1", TimeText(seconds)));
  if (const float bonus = ModelManager::Get<UserAttr>().CalcMarchSpeedAddition(m_Parameters.Command); bonus > 0) {
    // The bonus is a fraction: 0.25 is shown as 25.00.
    lines.push_back(Localize("ui.march.speed_addition", Format("{0:f2}", bonus * 100)));
  }
  m_SelectQueue->SetAttrDesc(lines);
  m_View.SelectedArmyCount->SetText(std::to_string(total));
}

void MarchFormController::UpdateConfirm() {
  // LockedArmy needs no count of its own, because ModeFor gives that mode just to a fleet with at
  // least one soldier.
  const bool isManned = m_Mode == MarchMode::LockedArmy || m_Choice.Total() > 0;
  const bool canSail = m_Mode != MarchMode::AlreadyOnMarch && (isManned || m_Parameters.Command == Command::Scout);
  // One request at a time: a second would only be refused, or sail a fleet twice over.
  const bool isAwaiting = m_AwaitedStaff >= 0;
  // A transport carries no soldiers and so fails canSail; it is let through separately, and
  // CheckChoice then tells the player if its fleet is away.
  m_View.Confirm->SetEnable(!isAwaiting && (canSail || m_Parameters.Command == Command::Transport));
}

void MarchFormController::ForeseeMonsterBattle() {
  // Only a fleet that can sail with soldiers from the garrison is judged: one at sea or without soldiers would be
  // weighed at nought.
  const auto monster = m_Mode == MarchMode::SelectArmy ? m_Parameters.DRMonster : nullptr;
  // Hidden when there is no monster to judge, so that an earlier forecast does not stay on screen.
  m_View.Foresee.Object()->SetActive(static_cast<bool>(monster));
  if (!monster) return;
  const float power = m_Choice.Power();
  const char* closeOrLost = power < static_cast<float>(monster->ApproximateContrast) ? "BattleTips01" : "BattleTips02";
  // The two thresholds split the power into three tips. With 1000 for ApproximateContrast and 2000
  // for NoNeedContrast, 800 gives BattleTips01, 1500 gives BattleTips02 and 2500 gives
  // BattleTips03; exactly 1000 or 2000 falls in the middle.
  m_View.Foresee->SetText(Localize(power > static_cast<float>(monster->NoNeedContrast) ? "BattleTips03" : closeOrLost));
}

// Setting out

void MarchFormController::Confirm() {
  // The button's state does not cover the way there, captain, ship or gold, so the choice is
  // checked in full here.
  if (!CheckChoice()) return;
  if (m_Parameters.Command != Command::Assemble2Gank && m_Parameters.Command != Command::Assemble2Farm) {
    return HandOver();
  }
  // A rally that is unknown here is left to the server to refuse.
  const auto legion = ModelManager::Get<LegionModel>().GetLegion(m_Parameters.DestinationInfo.Get<int64_t>());
  // A fleet that arrives in time joins at once: 300 seconds left against 240 of travel. With 360
  // of travel the player is asked first. An unknown travel time counts as 0 and does not raise the
  // question while time remains.
  if (!legion || legion->TimeLeft() >= TravelSeconds()) return JoinRally();
  const Action join(&WhileOpen(), [this] { JoinRally(); });
  UIExtension::OpenUIForm(UIFormId::Confirm,
                          ConfirmParameters(Localize("FightSet12", TimeText(legion->TimeLeft())), join));
}

// Shows one message, for the first condition that fails, so the order of the branches decides what
// the player is told when several fail.
bool MarchFormController::CheckChoice() const {
  const bool needsSoldiers = m_Mode != MarchMode::ArmyUnnecessary && m_Mode != MarchMode::LockedArmy;
  if (!m_Parameters.Reachable) {
    ErrorCodeManager::ShowLocalizedMessage("ExpeditionUITips6");
  } else if (m_SelectedStaff < 0) {
    ErrorCodeManager::ShowMessage(ErrorCode::NoStaffAvailable);
  } else if (m_Mode == MarchMode::AlreadyOnMarch) {
    ErrorCodeManager::ShowLocalizedMessage("WorldInteractionText22");
  } else if (!HasCaptain()) {
    ErrorCodeManager::ShowMessage(InFleetsRoom("MarchNoCaptain"));
  } else if (!HasShip()) {
    ErrorCodeManager::ShowMessage(InFleetsRoom("MarchNoShip"));
  } else if (needsSoldiers && m_Choice.Total() == 0) {
    // With no soldiers chosen, the message depends on whether the building that the check names is
    // unlocked.
    ModelManager::Get<UserCity>().CheckBuildingUnlock(BuildingID::ID_SlgStaffBuilding)
        ? ErrorCodeManager::ShowMessage(ErrorCode::NoSoilderAvailable)
        : ErrorCodeManager::ShowLocalizedMessage("message1123");
  } else if (m_Parameters.Command == Command::Scout && !CanPayForScouting()) {
    ErrorCodeManager::ShowMessage(ErrorCode::ErrNotEnoughGold);
  } else {
    return true;
  }
  return false;
}

void MarchFormController::JoinRally() {
  // Set before HandOver, which either copies it or leaves it for Sailed to read when the answer
  // comes.
  m_JoinsRally = true;
  HandOver();
}

void MarchFormController::HandOver() {
  // Closing forgets them.
  const auto onConfirm = m_Parameters.OnConfirm;
  const Soldiers soldiers = m_Choice.Selected();
  if (m_Parameters.AwaitsSailing) {
    // Recorded before onConfirm runs, so that the button is already disabled and an answer finds
    // the fleet it belongs to.
    m_AwaitedStaff = m_SelectedStaff;
    UpdateConfirm();
    if (onConfirm) onConfirm(m_SelectedStaff, soldiers);
    return;
  }
  const bool joinsRally = m_JoinsRally;
  Close();
  // OnClose does not reset m_SelectedStaff, so it still names the chosen fleet here.
  if (onConfirm) onConfirm(m_SelectedStaff, soldiers);
  if (joinsRally) GoToTheRally();
}

void MarchFormController::On(const Msg::NsMarchStart& message) { Sailed(message.LockStaff); }

void MarchFormController::On(const Msg::NsMarchArriveInLegion& message) { Sailed(message.LockStaff); }

// An error does not say which request it answers; while one is out, it is taken for that one's refusal. The toast
// line shows the server's notice.
void MarchFormController::On(const Msg::NsError&) {
  // With no request out, an error belongs to something else and changes nothing here.
  if (m_AwaitedStaff < 0) return;
  // Taking back the wait enables the button again, with fleet and soldiers still chosen for
  // another try.
  m_AwaitedStaff = -1;
  m_JoinsRally = false;
  UpdateConfirm();
}

// Other fleets set out and come home while the form is open: only the awaited one's departure closes it.
void MarchFormController::Sailed(int staff) {
  // The test for a negative value comes first because -1 stands for no request, and a message
  // carrying -1 would otherwise match it.
  if (m_AwaitedStaff < 0 || staff != m_AwaitedStaff) return;
  // Closing forgets them.
  const auto onSailed = m_Parameters.OnSailed;
  const bool joinsRally = m_JoinsRally;
  Close();
  if (joinsRally) GoToTheRally();
  // Called last, when the form is closed and any change to the world has been requested.
  if (onSailed) onSailed();
}

// From the alliance's rallies to the sea, where the fleet sails to join one.
void MarchFormController::GoToTheRally() {
  UIExtension::CloseUIForm(UIFormId::Legion);
  UIExtension::CloseUIForm(UIFormId::LeagueMain);
  SceneManager::EnterWorld();
}

void MarchFormController::GoToBarracks() {
  Close();
  // The city is entered before the camera is sent to a building in it.
  SceneManager::EnterCity();
  UIHelper::UICameraTweenToBuilding(EnumValue(BuildingID::ID_SlgSoldiersTraint), false);
}

MarchFormController::Parameters MarchFormController::Sample() {
  MarchFormControllerParameters hunt;
  hunt.Command = Msg::EMarchCommand::Killmonster;
  hunt.Reachable = true;
  hunt.TotalLength = 12;
  // Gives ForeseeMonsterBattle something to judge; if the table has no row 1 this is null and the
  // forecast stays hidden.
  hunt.DRMonster = TableMgr::GetDataRow<DRMonsterslg>(1);
  return hunt;
}

}  // namespace velmora
