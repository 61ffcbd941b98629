/*
 * Lists the player's transport teams, each with its cargo and target or its way home, and opens
 * the choice of members for a new transport. The form counts the teams in UserTransport and the
 * list fills each TransportItem from the team at its index. An item looks up the team's army in
 * UserArmyQueue by QueueIndex whenever it needs times or a march id, since that army can be gone
 * by then. Team changes and speed-ups redraw the rows, whereas a building change redraws only
 * capacity, tax and the transport button.
 */
#include "city/support/TransportMainFormController.h"

#include "base/Format.h"
#include "city/forms/BuildingWatch.h"
#include "city/harbour/BuildingLevelUpButton.h"
#include "core/framework/CLientCoreModelManager.h"
#include "core/services/localization/Localize.h"
#include "core/services/objects/SpriteUtility.h"
#include "core/widgets/CommonButton.h"
#include "core/widgets/CommonTimer.h"
#include "core/world/events/SceneEvents.h"
#include "core/world/model/UserArmyQueue.h"
#include "engine/text/Markup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ErrorCodeManager.h"
#include "game/HotfixMain.h"
#include "game/network/HotFixNetworkHelper.h"
#include "messages/Building.h"
#include "messages/College.h"
#include "messages/Item.h"
#include "messages/March.h"
#include "models/ModelManager.h"
#include "models/heroes/Staff.h"
#include "models/league/League.h"
#include "models/research/CollegeTechMgr.h"
#include "panels/lords/AdmiralIcon.h"
#include "panels/params/LeagueParams.h"
#include "panels/params/SpeedUpParameters.h"
#include "ui/UIExtension.h"
#include "ui/helpers/NumberFormatUtils.h"
#include "ui/ids/economy/Speedup.h"
#include "ui/ids/world/Support.h"

namespace velmora {
namespace {

constexpr int kNoPosition = -1;
// Diamonds for each minute that has begun.
constexpr int kSpeedUpPrice = 300;

UserArmyQueue& Queue() { return *CLientCoreModelManager::Get<UserArmyQueue>(); }

std::string Number(int64_t value) { return NumberFormatUtils::FormatNum2String(static_cast<float>(value)); }

}  // namespace

// Handlers are added once for each cell and read CurTeam at the click, so they follow the row when
// it is filled with another team.
TransportItem::TransportItem(ListCell& cell) : ListRow(cell) {
  m_View.Bind(RC());
  m_View.targetButton->OnClick.Add(this, &TransportItem::OnTargetButtonClick);
  m_View.speedBackButton->OnClick.Add(this, &TransportItem::OnSpeedButtonClick);
  m_View.speedReachButton->OnClick.Add(this, &TransportItem::OnSpeedButtonClick);
}

// A team whose slot is gone counts as on its way home.
void TransportItem::RefreshWith(const UserTransport::TransportTeam* team) {
  if (!team) return;
  // Stored before any drawing, because the helpers below and the click handlers read CurTeam and
  // not the argument.
  CurTeam = *team;
  if (!team->Transport) return;
  const auto army = Queue().GetArmy(team->QueueIndex);
  // An army with any command but Back is still outward bound, and the row shows its cargo and
  // target.
  const bool returning = !army || army->Cmd == ClientCoreEMarchCommand::Back;
  // The two panels are always set as opposites, so a row that showed an outward trip drops it on
  // its next filling as a returning one.
  m_View.reachPanel.Object()->SetActive(returning);
  m_View.unReachPanel.Object()->SetActive(!returning);
  // Both outcomes look alike apart from the label, which tells a delivered cargo from any other
  // result.
  if (returning) return RefreshBack(team->TransResState == UserTransport::TransportResState::ResTransportSucc);
  RefreshTransporting();
}

// isReach chooses only the label; the time left is shown either way.
void TransportItem::RefreshBack(bool isReach) {
  RefreshTimeLeft(m_View.backTimeValueTimer.Get<CommonTimer>());
  m_View.reachLabelText->SetText(Localize(isReach ? "BuildingTransport11" : "BuildingTransport17"));
}

void TransportItem::RefreshTransporting() {
  using Money = Msg::EMoneyType;
  // Each text is paired with its resource, so the order of the cargo in the message does not
  // matter.
  const std::pair<Handle<Text>, Money> amounts[] = {{m_View.woodNumText, Money::MtWood},
                                                    {m_View.goldNumText, Money::MtGold},
                                                    {m_View.ironNumText, Money::MtIron},
                                                    {m_View.stoneNumText, Money::MtStone},
                                                    {m_View.fishNumText, Money::MtFish}};
  for (const auto& [text, type] : amounts) text->SetText(Number(GetTransportNum(type)));
  m_View.targtNameText->SetText(Localize("BuildingTransport18", CurTeam->Transport->TargetName));
  // The row's next filling ends this showing, and with it the head.
  UIEntityBase::Pop<AdmiralIcon>(WhileShown(), CurTeam->Transport->TargetAvatar,
                                 {this, [this](AdmiralIcon& icon) { icon.SetParent(m_View.targetAvatar.Object()); }});
  RefreshTimeLeft(m_View.reachTimeValueTimer.Get<CommonTimer>());
}

// Without an army no timer is started. That happens for a team shown as returning because its slot
// is gone.
void TransportItem::RefreshTimeLeft(const Handle<CommonTimer>& timer) {
  const auto army = Queue().GetArmy(CurTeam->QueueIndex);
  if (army) timer->StartTimer(army->TimeLeft(), 1);
}

// Returns the first entry of this type and 0 when the cargo has none: with 500 wood and 200 iron
// aboard, fish gives 0.
int TransportItem::GetTransportNum(Msg::EMoneyType type) const {
  if (!CurTeam || !CurTeam->Transport) return 0;
  for (const Msg::PbResource& resource : CurTeam->Transport->Resources) {
    if (resource.Type == EnumValue(type)) return resource.Num;
  }
  return 0;
}

void TransportItem::OnTargetButtonClick() {
  // Goes to the position kept with the team, so it needs no army in the queue.
  if (CurTeam && CurTeam->Transport) EAEnterWorldWithPos::Fire(CurTeam->TargetPos);
}

void TransportItem::OnSpeedButtonClick() {
  if (!CurTeam) return;
  // Looked up at the click, since the march may have ended after the row was drawn; the button
  // then does nothing.
  const auto army = Queue().GetArmy(CurTeam->QueueIndex);
  if (!army) return;
  // TotalTime is divided before it is narrowed to int, so the large difference of the two times
  // never has to fit: 1'200'000'000 becomes 120. The dialog gets SpeedUpImmediately as its
  // callback and the march id as it is now.
  UIExtension::OpenUIForm(
      UIFormId::SpeedUpCommon,
      SpeedUpParameters{.SpeedType = Msg::ESpeedUpTypeEnum::SuArmyMarch,
                        .Title = Localize("MarchingAcceleration"),
                        .DiaMondPrice = kSpeedUpPrice,
                        .RemainingTime = static_cast<int>(army->TimeLeft()),
                        .TotalTime = static_cast<int>((army->EndTime - army->StartTime) / 10'000'000),
                        .MarchId = army->MarchId,
                        .OnClickSpeedUp = {this, &TransportItem::SpeedUpImmediately}});
}

void TransportItem::SpeedUpImmediately() {
  if (!CurTeam) return;
  // The army is looked up again, because it can leave the queue while the dialog is open. A march
  // that is gone sends no request.
  if (const auto army = Queue().GetArmy(CurTeam->QueueIndex)) {
    Staff::NcMarchSpeedUp(army->MarchId);
  }
}

void TransportMainFormController::OnInit(const UserData& userData, UIForm& form) {
  UGuiFormController::OnInit(userData, form);
  m_View.Bind(RC());
  m_Items.Bind(m_View.scrollContent.Object(), m_View.itemTemplate.Object(), {this, &Self::FillTransportItem});
  m_LevelUp = MakeRef<BuildingLevelUpButton>(m_View.upgrade.Object(), Msg::EBuildingType::BtTransportRoom, kNoPosition,
                                             Action());
  m_View.closeButton->OnClick.Add(this, &Self::Close);
  m_View.transportButton->OnClick.Add(this, &Self::OnTransportButtonClick);
}

void TransportMainFormController::OnOpen(const UserData& userData) {
  UGuiFormController::OnOpen(userData);
  // The building's change redraws the figures and the button but leaves the rows alone, as they
  // depend on the teams.
  WatchBuilding(*this, Msg::EBuildingType::BtTransportRoom, CloseOnQueue::AnyBuilding, {this, [this] {
                                                                                          RefreshTransportInfo();
                                                                                          RefreshTransportButtonState();
                                                                                        }});
  WhileOpen().Subscribe<UserArmyQueue::EAQueueSpeedUp>(this, &Self::RefreshTransportItems);
  WhileOpen().Subscribe<UserTransport::EATransportTeamChanged>(this, &Self::RefreshTransportItems);
  m_LevelUp->AddEvents();
  // The captured reference keeps the button alive until its events are removed at closing, which
  // balances AddEvents above.
  WhileOpen().Defer([button = m_LevelUp] { button->RemoveEvents(); });
  m_LevelUp->RefreshBtn();
  RefreshTransportInfo();
  // Also sets the state of the transport button, so opening needs no call of its own for that.
  RefreshTransportItems();
}

void TransportMainFormController::RefreshTransportInfo() {
  using Attribute = Msg::TechnologyAttributeType;
  m_View.volumeValueText->SetText(Number(CollegeTechMgr::GetAttributeValue(Attribute::EtTransportResourceMax)));
  // The attribute counts tenths of a percent: 120 is shown as 12%.
  m_View.taxRateValueText->SetText(Format("{0}%", CollegeTechMgr::GetAttributeValue(Attribute::EtTransportTax) / 10));
}

void TransportMainFormController::OnClose(const UserData& userData) {
  // The rows are cleared before the base class closes the form.
  m_Items.Clear();
  UGuiFormController::OnClose(userData);
}

void TransportMainFormController::RefreshTransportItems() {
  const auto& teams = ModelManager::Get<UserTransport>().TransportTeams();
  // The notice for no transports is set at every redraw, so it also disappears again once a team
  // exists.
  m_View.NoTransportState.Object()->SetActive(teams.empty());
  // The count comes from the same list that FillTransportItem indexes, which keeps each index in
  // range.
  m_Items.Show(static_cast<int>(teams.size()));
  RefreshTransportButtonState();
}

void TransportMainFormController::FillTransportItem(TransportItem& item, int index) {
  item.RefreshWith(&ModelManager::Get<UserTransport>().TransportTeams().at(index));
}

void TransportMainFormController::RefreshTransportButtonState() {
  const auto image = m_View.transportButton.Get<Image>();
  // Without an image only the tint is skipped; the click handler asks IsCapEnough itself and does
  // not rely on the colour.
  if (!image) return;
  ModelManager::Get<UserTransport>().IsCapEnough() ? Utility::ToNormal(image) : Utility::ToGray(image);
}

void TransportMainFormController::OnTransportButtonClick() {
  // The league is tested before the capacity, so a player who lacks both is told of the league.
  if (ModelManager::Get<League>().LeagueId <= 0) return ErrorCodeManager::ShowLocalizedMessage("BuildingTransport16");
  if (!ModelManager::Get<UserTransport>().IsCapEnough()) return ErrorCodeManager::ShowLocalizedMessage("message1110");
  // The reinforcement room opens this same form; the purpose tells it which of the two tasks the
  // members are chosen for.
  UIExtension::OpenUIForm(UIFormId::TransportMembers,
                          MembersFormControllerParam(MembersFormControllerParam::EPurpose::Transport));
}

}  // namespace velmora
