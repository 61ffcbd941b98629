/*
 * Shows how an NPC city is shared out among forces and leads on to the form for investing in it.
 * OnOpen takes the city id and the view-only flag, fills the hall's texts and starts loading its
 * model, then has RefreshForces build the list, which is rebuilt on NpcCityForceUpdateEvent while
 * the form is open. RefreshForces colours, sorts and filters the shares into sorted_forces; the
 * row callback reads that vector by index, so it must be filled before the list is shown. A
 * fleet's arrival at the city lifts the flag that blocks investing.
 */
#include "world/npccity/NpcCityHallFormController.h"

#include <algorithm>
#include <cmath>

#include "base/Format.h"
#include "core/framework/AssetUtility.h"
#include "core/framework/GameCore.h"
#include "core/resources/ResourceComponent.h"
#include "core/services/objects/SpriteUtility.h"
#include "data/TableConst.h"
#include "engine/prefab/Prefab.h"
#include "engine/text/Markup.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/ErrorCodeManager.h"
#include "models/explore/CityManager.h"
#include "models/explore/ForceManager.h"
#include "ui/UIExtension.h"
#include "ui/effects/EffectPlacement.h"
#include "ui/ids/world/Npccity.h"

namespace velmora {
namespace {

const Vector4 kFillBorder{15, 0, 15, 0};

}  // namespace

ForceShareRow::ForceShareRow(ListCell& cell) : ListRow(cell) {
  m_View.Bind(RC());
  // Taken before Show can replace the sprite, since a row may be filled again for another force
  // and needs this one to go back to.
  m_TemplateFill = m_View.Fill->GetSprite();
}

void ForceShareRow::Show(int force, double share, std::optional<TableConst> fill) {
  m_View.Name->SetText(ForceManager::ForceName(force));
  // Set without notifying, so that filling a row does not run the slider's change listeners.
  m_View.Slider->SetValueWithoutNotify(static_cast<float>(share));
  m_View.Percent->SetText(Format("{0}%", NpcCityHallFormController::SharePercent(share)));
  if (fill) {
    return Utility::SetSpriteWithBorder(m_View.Fill, AssetUtility::GetANewUiAsset(GetStringConst(*fill)), kFillBorder);
  }
  // A bar that another force coloured before, or is still loading its colour, goes back to the template's.
  Utility::ClearSprite(m_View.Fill);
  m_View.Fill->SetSprite(m_TemplateFill);
  m_View.Fill->Object().SetActive(true);
}

float NpcCityHallFormController::SharePercent(double share) {
  // Rounds in hundredths of a percent, then divides as a float to keep the decimals: 0.33333 gives
  // 3333.3, then 3333, then 33.33. A positive share below 0.00005 prints as 0% though its row is
  // still listed.
  return static_cast<float>(std::round(share * 10000)) / 100;
}

void NpcCityHallFormController::OnInit(const UserData& userData, UIForm& form) {
  UGuiFormController::OnInit(userData, form);
  m_View.Bind(RC());
  force_rows_.Bind(m_View.Content.Object(), m_View.ForceTemplate.Object(),
                   {this, [this](ForceShareRow& row, int index) {
                      const auto& [force, share, fill] = sorted_forces.at(index);
                      row.Show(force, share, fill);
                    }});
  m_View.Close->OnClick.Add(this, &Self::Close);
  m_View.Invest->OnClick.Add(this, &Self::OpenInvest);
}

void NpcCityHallFormController::OnOpen(const UserData& userData) {
  UGuiFormController::OnOpen(userData);
  const auto found = OpenedWith<Parameters>(userData);
  if (!found) return Close();
  const Parameters& parameters = *found;
  // ShowHall and RefreshForces both read the city id, so it is stored before either runs.
  city_id_ = parameters.CityId;
  view_only_status_ = parameters.ViewOnlyStatus;
  ShowHall();
  RefreshForces();
  WhileOpen().Subscribe<NpcCityForceUpdateEvent>(this, &Self::RefreshForces);
  WhileOpen().Subscribe<UserArmyQueue::EAEnterArmyArrived>(this, &Self::EnterArmyArrived);
}

void NpcCityHallFormController::OnClose(const UserData& userData) {
  // Null when the model has not been placed. It is reset below so that the next close does not
  // destroy the same instance again.
  if (city_instance_) city_instance_->Destroy();
  city_instance_ = nullptr;
  force_rows_.Clear();
  UGuiFormController::OnClose(userData);
}

// A city that has no hall still shows its shares.
void NpcCityHallFormController::ShowHall() {
  const auto city = CityManager::GetCity(city_id_);
  if (!city) return Log::Error("CityManager Missing city id {0}", city_id_);
  m_View.Name->SetText(city->Name);
  const auto hall = city->BuildingOfType(City::Building::BuildingType::CityHall);
  if (!hall) return Log::Error("NPC city {0} has no city hall.", city_id_);
  m_View.Title->SetText(hall->Name);
  m_View.Description->SetText(hall->Description);
  // The load ends with the opening, so a model that arrives after the close is not placed.
  const auto placeModel = [this](const Ref<Prefab>& prefab) {
    city_instance_ = prefab->Instantiate(m_View.Avatar.Object());
    city_instance_->SetLocalPosition({});
    city_instance_->GetOrAddComponent<CommonUIDepth>();
    // Covers the children too; setting the root alone would leave the model's parts on their own
    // layers.
    city_instance_->SetLayerRecursively(Layers::kUI);
  };
  GameCore::Resource().Load<Prefab>(AssetUtility::GetWorldPrefabs(hall->Avatar), {&WhileOpen(), placeModel});
}

void NpcCityHallFormController::RefreshForces() {
  m_View.Capital->SetText(std::to_string(ForceManager::CapitalOfCity(city_id_)));

  // The first two other forces have colours of their own.
  int firstForce = 0;
  int secondForce = 0;
  std::vector<std::pair<int, double>> forces;
  // Id 0 marks a colour not yet given out. Colours follow the order of ForcesOfCity, not size:
  // with force 5 at 0.2, the player's own at 0.3 and force 7 at 0.5, force 5 gets the first colour
  // and 7 the second, though the list then reads 7, own, 5.
  for (const auto& [force, share] : ForceManager::ForcesOfCity(city_id_)) {
    if (force != ForceManager::OwnForceId) {
      if (firstForce == 0) {
        firstForce = force;
      } else if (secondForce == 0) {
        secondForce = force;
      }
    }
    forces.emplace_back(force, share);
  }
  // Stable, so forces with equal shares keep the order ForcesOfCity gave them.
  std::ranges::stable_sort(forces, std::ranges::greater{}, &std::pair<int, double>::second);

  sorted_forces.clear();
  for (const auto& [force, share] : forces) {
    if (share <= 0) continue;
    // A third force keeps the template's colour.
    std::optional<TableConst> fill;
    if (force == ForceManager::OwnForceId) fill = TableConst::OwnPowerFill;
    if (force == firstForce) fill = TableConst::FirstPowerFill;
    if (force == secondForce) fill = TableConst::SecondPowerFill;
    sorted_forces.emplace_back(force, share, fill);
  }
  force_rows_.Show(static_cast<int>(sorted_forces.size()));
  m_View.NoInvestmentPanel.Object()->SetActive(sorted_forces.empty());
}

void NpcCityHallFormController::OpenInvest() {
  if (view_only_status_) return ErrorCodeManager::ShowLocalizedMessage("BigWorldText2");
  UIExtension::OpenUIForm(UIFormId::Invest, city_id_);
}

void NpcCityHallFormController::EnterArmyArrived(const UserArmyQueue::EAEnterArmyArrived& event) {
  // Arrival at another city changes nothing. The flag is only ever lifted here; the next OnOpen
  // sets it afresh.
  if (event.CityId == city_id_) view_only_status_ = false;
}

}  // namespace velmora
