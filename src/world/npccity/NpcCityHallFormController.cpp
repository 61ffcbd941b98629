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
#include "engine/text/RichText.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/ErrorCodeManager.h"
#include "models/explore/CityManager.h"
#include "models/explore/ForceManager.h"
#include "ui/UIExtension.h"
#include "ui/effects/EffectPlacement.h"

namespace velmora {
namespace {

const Vector4 kFillBorder{15, 0, 15, 0};

}  // namespace

float NpcCityHallFormController::SharePercent(double share) {
  return static_cast<float>(std::round(share * 10000)) / 100;
}

void NpcCityHallFormController::OnInit(const UserData& userData, UIForm& form) {
  UGuiFormController::OnInit(userData, form);
  RC().Get("ForceTemplate")->SetActive(false);
  RC().Get<Button>("Close")->OnClick.Add(this, &Self::Close);
  RC().Get<Button>("Invest")->OnClick.Add(this, &Self::OpenInvest);
}

void NpcCityHallFormController::OnOpen(const UserData& userData) {
  UGuiFormController::OnOpen(userData);
  const auto found = OpenedWith<Parameters>(userData);
  if (!found) return Close();
  const Parameters& parameters = *found;
  city_id_ = parameters.CityId;
  view_only_status_ = parameters.ViewOnlyStatus;
  ShowHall();
  RefreshForces();
  WhileOpen().Subscribe<NpcCityForceUpdateEvent>(this, &Self::RefreshForces);
  WhileOpen().Subscribe<UserArmyQueue::EAEnterArmyArrived>(this, &Self::EnterArmyArrived);
}

void NpcCityHallFormController::OnClose(const UserData& userData) {
  if (city_instance_) city_instance_->Destroy();
  city_instance_ = nullptr;
  DestroyForceRows();
  UGuiFormController::OnClose(userData);
}

// A city that has no hall still shows its shares.
void NpcCityHallFormController::ShowHall() {
  const auto city = CityManager::GetCity(city_id_);
  if (!city) return Log::Error("CityManager Missing city id {0}", city_id_);
  RC().Get<Text>("Name")->SetText(city->Name);
  const auto hall = city->BuildingOfType(City::Building::BuildingType::CityHall);
  if (!hall) return Log::Error("NPC city {0} has no city hall.", city_id_);
  RC().Get<Text>("Title")->SetText(hall->Name);
  RC().Get<Text>("Description")->SetText(hall->Description);
  // The load ends with the opening, so a model that arrives after the close is not placed.
  const auto placeModel = [this](const Ref<Prefab>& prefab) {
    city_instance_ = prefab->Instantiate(RC().Get("Avatar"));
    city_instance_->SetLocalPosition({});
    city_instance_->GetOrAddComponent<CommonUIDepth>();
    city_instance_->SetLayerRecursively(Layers::kUI);
  };
  GameCore::Resource().Load<Prefab>(AssetUtility::GetWorldPrefabs(hall->Avatar), {&WhileOpen(), placeModel});
}

void NpcCityHallFormController::RefreshForces() {
  RC().Get<Text>("Capital")->SetText(std::to_string(ForceManager::CapitalOfCity(city_id_)));
  DestroyForceRows();

  // The first two other forces have colours of their own.
  int firstForce = 0;
  int secondForce = 0;
  for (const auto& [force, share] : ForceManager::ForcesOfCity(city_id_)) {
    if (force != ForceManager::OwnForceId) {
      if (firstForce == 0) {
        firstForce = force;
      } else if (secondForce == 0) {
        secondForce = force;
      }
    }
    sorted_forces.emplace_back(force, share);
  }
  std::ranges::stable_sort(sorted_forces, std::ranges::greater{}, &std::pair<int, double>::second);

  const auto pattern = RC().Get("ForceTemplate");
  for (const auto& [force, share] : sorted_forces) {
    if (share <= 0) continue;
    const auto row = pattern->Clone(RC().Get("Content"));
    row->SetActive(true);
    force_objects_.push_back(row);
    auto& rc = *row->GetComponent<ReferenceCollector>();
    rc.Refresh();
    rc.Get<Text>("Name")->SetText(RichText::Escape(ForceManager::ForceName(force)));
    rc.Get<Slider>("Slider")->SetValueWithoutNotify(static_cast<float>(share));
    rc.Get<Text>("Percent")->SetText(Format("{0}%", SharePercent(share)));
    // A third force keeps the template's colour.
    std::optional<TableConst> fill;
    if (force == ForceManager::OwnForceId) fill = TableConst::OwnPowerFill;
    if (force == firstForce) fill = TableConst::FirstPowerFill;
    if (force == secondForce) fill = TableConst::SecondPowerFill;
    if (fill) {
      Utility::SetSpriteWithBorder(rc.Get<Image>("Fill"), AssetUtility::GetANewUiAsset(GetStringConst(*fill)),
                                   kFillBorder);
    }
  }
  RC().Get("NoInvestmentPanel")->SetActive(force_objects_.empty());
}

void NpcCityHallFormController::DestroyForceRows() {
  for (const auto& row : force_objects_) {
    if (row) row->Destroy();
  }
  force_objects_.clear();
  sorted_forces.clear();
}

void NpcCityHallFormController::OpenInvest() {
  if (view_only_status_) return ErrorCodeManager::ShowLocalizedMessage("BigWorldText2");
  UIExtension::OpenUIForm(UIFormId::Invest, city_id_);
}

void NpcCityHallFormController::EnterArmyArrived(const UserArmyQueue::EAEnterArmyArrived& event) {
  if (event.CityId == city_id_) view_only_status_ = false;
}

}  // namespace velmora
