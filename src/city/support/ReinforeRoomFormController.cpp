/*
 * Lists the allied soldiers that stand in the player's city, with the room left for more, and
 * offers to send them home or to reinforce an ally. GenSoliderNumDic sums the soldiers by kind,
 * and RefreshUi turns the sums into sorted rows, button states and the capacity text. OnOpen
 * subscribes RefreshUi to changes of the building and of the received armies, then draws once
 * itself. The list calls FillRow by index, so m_Rows has to match the count it was last given.
 */
#include "city/support/ReinforeRoomFormController.h"

#include <algorithm>

#include "base/Format.h"
#include "city/forms/BuildingWatch.h"
#include "city/harbour/BuildingLevelUpButton.h"
#include "core/framework/CLientCoreModelManager.h"
#include "core/services/localization/Localize.h"
#include "core/widgets/CommonButton.h"
#include "core/world/model/UserArmyQueue.h"
#include "engine/ui/Text.h"
#include "game/ErrorCodeManager.h"
#include "game/HotfixMain.h"
#include "game/network/HotFixNetworkHelper.h"
#include "messages/Building.h"
#include "messages/College.h"
#include "messages/Reinforce.h"
#include "models/ModelManager.h"
#include "models/city/SoldierHelper.h"
#include "models/league/League.h"
#include "models/research/CollegeTechMgr.h"
#include "models/world/UserReinforce.h"
#include "panels/army/ReinforeSoldierItem.h"
#include "panels/params/LeagueParams.h"
#include "ui/UIExtension.h"
#include "ui/dialogs/ConfirmFormController.h"
#include "ui/helpers/NumberFormatUtils.h"
#include "ui/ids/ui/DialogsShared.h"
#include "ui/ids/world/Support.h"

namespace velmora {
namespace {

constexpr int kNoPosition = -1;

std::string Number(int value) { return NumberFormatUtils::FormatNum2String(static_cast<float>(value)); }

}  // namespace

// Adds up the garrisoned soldiers of one kind over all fleets that count: 100 and 50 of the same
// id give one entry of 150. RefreshUi takes an empty map to mean that nobody is stationed here.
std::map<int, int> ReinforeRoomFormController::GenSoliderNumDic() {
  std::map<int, int> counts;
  for (const ReinforeArmy& army : ModelManager::Get<UserReinforce>().ReceiveArmys) {
    // Fleets still on their way, or already leaving, hold no room.
    if (army.ArmyStatus != EReinforceArmyStatus::EArmyStatusBattle &&
        army.ArmyStatus != EReinforceArmyStatus::EArmyStatusDefence)
      continue;
    for (const auto& [id, soldier] : army.DicSoldiers) {
      // The test comes before counts[id], since that operator would insert a kind with 0 soldiers
      // and the map would no longer be empty.
      if (soldier.Garrison > 0) counts[id] += soldier.Garrison;
    }
  }
  return counts;
}

void ReinforeRoomFormController::OnInit(const UserData& userData, UIForm& form) {
  UGuiFormController::OnInit(userData, form);
  m_View.Bind(RC());
  m_LevelUp = MakeRef<BuildingLevelUpButton>(m_View.UpgradeButton.Object(), Msg::EBuildingType::BtReinforeRoom,
                                             kNoPosition, Action());
  m_List.Bind(m_View.ScrollView.Object(), {this, &Self::FillRow});
  m_View.CloseButton->OnClick.Add(this, &Self::Close);
  m_View.ReinforeButton->OnClick.Add(this, &Self::OnReinforeButtonClick);
  m_View.LayoffButton->OnClick.Add(this, &Self::OnLayoffButtonClick);
}

void ReinforeRoomFormController::OnOpen(const UserData& userData) {
  UGuiFormController::OnOpen(userData);
  WatchBuilding(*this, Msg::EBuildingType::BtReinforeRoom, CloseOnQueue::AnyBuilding, {this, &Self::RefreshUi});
  WhileOpen().Subscribe<UserReinforce::EAReceiveReinforceArmyChanged>(this, &Self::RefreshUi);
  // Paired with the RemoveEvents below at every opening, as the button itself is made once in
  // OnInit.
  m_LevelUp->AddEvents();
  // The lambda holds its own reference, so the button still exists when the deferred call runs.
  WhileOpen().Defer([button = m_LevelUp] { button->RemoveEvents(); });
  m_LevelUp->RefreshBtn();
  RefreshUi();
}

void ReinforeRoomFormController::RefreshUi() {
  const std::map<int, int> counts = GenSoliderNumDic();
  m_View.NoReinforceState.Object()->SetActive(counts.empty());
  // Sending home is offered only while there is somebody to send.
  m_View.LayoffButton.Object()->SetActive(!counts.empty());

  // The map is ordered by id and cannot be read by position, so its entries are copied to a vector
  // for sorting and for FillRow.
  m_Rows.assign(counts.begin(), counts.end());
  std::ranges::stable_sort(m_Rows, [](const auto& a, const auto& b) {
    return SoldierHelper::SoldierCompareByTableId(a.first, b.first) < 0;
  });
  // Comes after the sort, because filling the rows reads m_Rows.
  m_List.Show(static_cast<int>(m_Rows.size()), true);

  int total = 0;
  for (const auto& [id, count] : counts) total += count;
  const int cap = CollegeTechMgr::GetAttributeValue(Msg::TechnologyAttributeType::EtReinfoceRoomCapacity);
  // An empty room shows its capacity alone. Otherwise the first figure is the free room, not the
  // soldiers present: with a capacity of 1000 and 300 soldiers it is 700 of 1000.
  if (total < 1) {
    m_View.VolumeValueText->SetText(Number(cap));
    m_View.volumeLabel->SetText(Localize("SupportText6"));
  } else {
    m_View.VolumeValueText->SetText(Format("{0}/{1}", Number(cap - total), Number(cap)));
    m_View.volumeLabel->SetText(Localize("SupportText22"));
  }
}

// The item is only a short-lived wrapper around the row's transform, made anew for each filling.
void ReinforeRoomFormController::FillRow(ListCell& row, int index) {
  const auto& [id, count] = m_Rows.at(index);
  ReinforeSoldierItem(row.transform()).RefreshWith(id, count);
}

void ReinforeRoomFormController::OnReinforeButtonClick() {
  // A LeagueId of 0 or less means no league. This is tested first, so a player without one sees
  // that message whatever their fleets are doing.
  if (ModelManager::Get<League>().LeagueId <= 0) return ErrorCodeManager::ShowLocalizedMessage("SupportText14");
  // One fleet at a time may stand in an ally's city.
  if (CLientCoreModelManager::Get<UserArmyQueue>()->GetReinforeArmy())
    return ErrorCodeManager::ShowLocalizedMessage("ErrHasReinforce");
  UIExtension::OpenUIForm(UIFormId::TransportMembers,
                          MembersFormControllerParam(MembersFormControllerParam::EPurpose::Reinforce));
}

void ReinforeRoomFormController::OnLayoffButtonClick() {
  // Nothing is sent until the player confirms. The message follows the request at once, while the
  // list changes only when the received armies do.
  UIExtension::OpenUIForm(UIFormId::Confirm,
                          ConfirmParameters(Localize("SupportText5"), Action(this, [] {
                                              UserReinforce::NcReinforceLayOff();
                                              ErrorCodeManager::ShowLocalizedMessage("SupportText27");
                                            })));
}

}  // namespace velmora
