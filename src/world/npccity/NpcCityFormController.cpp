/*
 * Shows the inside of a city with four buildings and sends each click on: to the hall or the
 * exchange behind a research check, or to a message for the two that are closed. OnInit wires the
 * buildings, and OnOpen fills them from the city's table row. npc_city_ filters the events that
 * arrive while the form is open, and view_only_status_ travels with the city's id to the hall and
 * the exchange. An arriving fleet clears that flag.
 */
#include "world/npccity/NpcCityFormController.h"

#include "core/framework/AssetUtility.h"
#include "core/services/objects/SpriteUtility.h"
#include "core/world/events/WorldEvents.h"
#include "core/world/scene/SceneManager.h"
#include "data/ErrorCode.h"
#include "data/TableConst.h"
#include "data/TableMgr.h"
#include "data/rows/DRNpccity.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ErrorCodeManager.h"
#include "game/HotfixMain.h"
#include "game/network/HotFixNetworkHelper.h"
#include "messages/Explore.h"
#include "models/ModelManager.h"
#include "models/explore/CityManager.h"
#include "models/research/CollegeTech.h"
#include "ui/UIExtension.h"
#include "ui/ids/social/Alliance.h"
#include "ui/ids/world/Exchange.h"
#include "ui/ids/world/Npccity.h"
#include "world/exchange/ExchangeFormController.h"

namespace velmora {
namespace {

// What the tavern and the ruins answer: they are not open yet.
constexpr int kBuildingNotOpen = 1051;

}  // namespace

template <class Place>
NpcCityFormController::Building::Building(const Place& place, Action onClick) : Root(place.Object()) {
  place->OnClick.Add(std::move(onClick));
  // The place's elements sit in a collector of its own on Root. Its keys are bound into a
  // temporary of that place's type and just the icon and label handles are kept, so one Building
  // type serves all four.
  auto& rc = *Root->template GetComponent<ReferenceCollector>();
  rc.Refresh();
  decltype(place.Keys) keys;
  keys.Bind(rc);
  Icon = keys.Icon;
  Name = keys.Label;
}

void NpcCityFormController::Building::Init(const std::string& icon, const std::string& name) const {
  Name->SetText(name);
  Utility::SetSprite(Icon, AssetUtility::GetCardIconAsset(icon));
}

void NpcCityFormController::OnInit(const UserData& userData, UIForm& form) {
  UGuiFormController::OnInit(userData, form);
  m_View.Bind(RC());
  // Built after m_View.Bind, since the constructor reads the place's object and adds to its
  // OnClick.
  city_hall_.emplace(m_View.LeftUp, Action(this, &Self::ClickCityHallBtn));
  exchange_.emplace(m_View.RightUp, Action(this, &Self::ClickExchange));
  pub_.emplace(m_View.LeftDown, Action(&Self::ClickClosedBuilding));
  relic_.emplace(m_View.RightDown, Action(&Self::ClickClosedBuilding));
}

void NpcCityFormController::OnOpen(const UserData& userData) {
  UGuiFormController::OnOpen(userData);
  const auto found = OpenedWith<Parameters>(userData);
  if (!found) return Close();
  const Parameters& parameters = *found;
  npc_city_ = parameters.CityId;
  view_only_status_ = parameters.ViewOnlyStatus;
  if (const auto row = TableMgr::GetDataRow<DRNpccity>(npc_city_)) {
    m_View.CityName->SetText(row->Name);
    city_hall_->Init(row->TownHallIcon, row->TownHallName.GetString());
    exchange_->Init(row->ExchangeIcon, row->ExchangeName.GetString());
    pub_->Init(row->PubIcon, row->PubName.GetString());
    // An empty name in the row means that the city has no ruins. The building is switched both
    // ways, because the form may have shown another city before.
    const bool hasRuins = !row->RuinsName.Empty();
    relic_->Root->SetActive(hasRuins);
    if (hasRuins) relic_->Init(row->RuinsIcon, row->RuinsName.GetString());
    Utility::SetSprite(m_View.BG, AssetUtility::GetNpcCityBackground(row->CityBackgroundPicture));
  }
  // Subscribed before EnterCity, so that the check it starts can't report a discovery with no one
  // listening.
  WhileOpen().Subscribe<FirstDiscoveredCityEvent>(this, &Self::FirstDiscoveredCity);
  WhileOpen().Subscribe<UserArmyQueue::EAEnterArmyArrived>(this, &Self::EnterArmyArrived);
  WorldEvents::EAShowOrHideCityCameraAndView::Fire(false);
  if (!view_only_status_) EnterCity();
}

void NpcCityFormController::OnClose(const UserData& userData) {
  // The LegionArmyHeroes form goes away together with this one.
  UIExtension::CloseUIForm(UIFormId::LegionArmyHeroes);
  UGuiFormController::OnClose(userData);
}

void NpcCityFormController::OnEscape() {
  // In the city's own scene, escape leaves the scene; elsewhere it just closes the form.
  if (SceneManager::SceneType() == GameSceneType::NpcCity) return SceneManager::LeaveNpcCity();
  Close();
}

void NpcCityFormController::EnterCity() const { CityManager::NcCheckIfTheCityWasFirstDiscovered(npc_city_); }

void NpcCityFormController::FirstDiscoveredCity(const FirstDiscoveredCityEvent& event) {
  if (event.CityId != npc_city_) return;
  ErrorCodeManager::ShowLocalizedMessage("NpcCityDiscoverTips01");
  UIExtension::OpenUIForm(UIFormId::FirstDiscoveredCityMask);
}

void NpcCityFormController::EnterArmyArrived(const UserArmyQueue::EAEnterArmyArrived& event) {
  if (event.CityId != npc_city_) return;
  // The hall and the exchange read the flag when clicked, so those opened from now on are no
  // longer view only.
  view_only_status_ = false;
  ErrorCodeManager::ShowLocalizedMessage("BigWorldText3");
}

void NpcCityFormController::ClickCityHallBtn() {
  if (!isHallLevelEnough(GetIntConst(TableConst::NpcCityHallGroup))) return;
  UIExtension::OpenUIForm(UIFormId::NpcCityHall, CityInfoParameters{npc_city_, view_only_status_});
}

void NpcCityFormController::ClickExchange() {
  if (!isHallLevelEnough(GetIntConst(TableConst::NpcExchangeGroup))) return;
  UIExtension::OpenUIForm(UIFormId::Exchange,
                          ExchangeFormController::Parameters(CityInfoParameters{npc_city_, view_only_status_}));
}

void NpcCityFormController::ClickClosedBuilding() { ErrorCodeManager::ShowMessage(kBuildingNotOpen); }

bool NpcCityFormController::isHallLevelEnough(int needTechGroupId) {
  // An equal group passes: with 5 needed, 5 opens the building, while 4 shows the message with the
  // 5 in it and returns false.
  if (ModelManager::Get<CollegeTech>().CurResearchGroup >= needTechGroupId) return true;
  ErrorCodeManager::ShowLocalizedMessage("NPCCityFunctionUnlock", needTechGroupId);
  return false;
}

}  // namespace velmora
