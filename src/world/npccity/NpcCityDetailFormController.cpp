/*
 * Fills a card for one city from its table id and position, and turns its buttons into marches,
 * scene changes and other forms. OnOpen keeps the parameters in m_param, and the click handlers
 * work from them afterwards. One of three button groups is shown at a time, chosen on opening and
 * switched again when a fleet arrives. Whether a fleet is inside is asked of ArmyQueue when needed
 * and not stored.
 */
#include "world/npccity/NpcCityDetailFormController.h"

#include "base/Format.h"
#include "core/framework/AssetUtility.h"
#include "core/services/objects/SpriteUtility.h"
#include "core/world/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ErrorCodeManager.h"
#include "messages/March.h"
#include "models/ModelManager.h"
#include "models/chat/ChatScreenParams.h"
#include "models/city/UserCity.h"
#include "models/explore/CityManager.h"
#include "ui/UIExtension.h"
#include "ui/helpers/StringHelper.h"
#include "ui/ids/social/Chat.h"
#include "ui/ids/world/March.h"
#include "ui/ids/world/Search.h"
#include "world/actions/CoreModels.h"
#include "world/actions/WorldActionManager.h"
#include "world/march/ArmyDetailFormController.h"
#include "world/search/MapSignInsertFormController.h"

namespace velmora {

void NpcCityDetailFormController::OnInit(const UserData& userData, UIForm& form) {
  UGuiFormController::OnInit(userData, form);
  m_View.Bind(RC());
  m_View.ButtonMediumLeft->OnClick.Add(this, &Self::OnClickBack);
  // The two explore buttons differ only in the flag, false here and true for ButtonViewLeft, which
  // goes on to the scene with the city's id.
  m_View.ButtonMediumRight->OnClick.Add({this, [this] { Explore(false); }});
  m_View.ButtonLargeMiddle->OnClick.Add(this, &Self::OnClickEnter);
  m_View.ButtonViewRight->OnClick.Add(this, &Self::OnClickEnter);
  m_View.ButtonViewLeft->OnClick.Add({this, [this] { Explore(true); }});
  m_View.Close->OnClick.Add(this, &Self::Close);
  m_View.Favourite->OnClick.Add(this, &Self::OnClickFavourite);
  m_View.Light->OnClick.Add(this, &Self::ShowArmy);
}

void NpcCityDetailFormController::OnOpen(const UserData& userData) {
  UGuiFormController::OnOpen(userData);
  const auto param = OpenedWith<Parameters>(userData);
  if (!param) return Close();
  m_param = *param;
  m_View.PosText->SetText(StringHelper::FormatLongitudeLatitude(m_param.m_Pos));
  const auto city = CityManager::GetCity(m_param.m_TableId);
  // An id without a city closes the card before a button group is chosen or a listener added.
  if (!city) {
    Log::Error("CityManager Missing city id {0}", m_param.m_TableId);
    return Close();
  }
  m_View.Description->SetText(city->Description);
  m_View.Name->SetText(city->Name);
  Utility::SetSprite(m_View.Photo, AssetUtility::GetCardIconAsset(city->Icon));

  // A fleet inside takes precedence over the city's visibility on the minimaps; only without one
  // do those flags choose between the view group and the large one.
  const bool inside = static_cast<bool>(FleetInside());
  m_View.Light.Object()->SetActive(inside);
  if (inside) {
    ShowButtons(false, true, false);
  } else if (city->IsVisibleInZoomedMinimap() || city->IsVisibleInMinimap()) {
    ShowButtons(false, false, true);
  } else {
    ShowButtons(true, false, false);
  }
  // These two last only while the form is open, so they are added at each opening, unlike the
  // clicks bound in OnInit.
  WhileOpen().Listen(m_View.SharePos->OnClick, this, [this] { OnClickSharePosition(); });
  WhileOpen().Subscribe<UserArmyQueue::EAEnterArmyArrived>(this, &Self::EnterArmyArrived);
}

void NpcCityDetailFormController::ShowButtons(bool large, bool medium, bool view) {
  m_View.ButtonGroupLarge.Object()->SetActive(large);
  m_View.ButtonGroupMedium.Object()->SetActive(medium);
  m_View.ButtonGroupView.Object()->SetActive(view);
}

// A fleet that GetWorkArmy finds at this position counts only in the state Enter; another state
// gives null, the same as no fleet.
Ptr<UserArmyQueue::Army> NpcCityDetailFormController::FleetInside() const {
  const auto fleet = ArmyQueue().GetWorkArmy(m_param.m_Pos);
  return fleet && fleet->State == UserArmyQueue::ArmyState::Enter ? fleet : nullptr;
}

void NpcCityDetailFormController::OnClickEnter() {
  // The march runs from the player's own city to the position on the card.
  WorldActionManager::OpenMarchController(Msg::EMarchCommand::Enter, ModelManager::Get<UserCity>().Pos, m_param.m_Pos,
                                          false, m_param.m_TableId, 0);
  Close();
}

void NpcCityDetailFormController::OnClickBack() {
  WorldActionManager::CallbackArmy(m_param.m_Pos);
  Close();
}

void NpcCityDetailFormController::Explore(bool viewOnly) {
  SceneManager::EnterNpcCity({m_param.m_TableId, viewOnly});
  Close();
}

void NpcCityDetailFormController::OnClickFavourite() {
  UIExtension::OpenUIForm(UIFormId::MapSignInsert, MapSignInsertParam{m_View.Name->GetText(), m_param.m_Pos});
  Close();
}

void NpcCityDetailFormController::OnClickSharePosition() {
  // The link holds the raw cell while the reader sees the formatted position: for the cell (446,
  // 293) it carries 446,293 around the text of PosText.
  const std::string link = Format("<color=#43910BFF>(<link={0},{1}>{2}</link>)</color> ", m_param.m_Pos.x,
                                  m_param.m_Pos.y, m_View.PosText->GetText());
  Close();
  UIExtension::OpenUIForm(UIFormId::Chat, ChatParam{.m_Channel = Msg::EChatChannelType::World, .m_Content = link});
}

void NpcCityDetailFormController::EnterArmyArrived(const UserArmyQueue::EAEnterArmyArrived& event) {
  // Arrivals at other cities reach this handler too and are passed over.
  if (event.CityId != m_param.m_TableId) return;
  ErrorCodeManager::ShowLocalizedMessage("BigWorldText3");
  ShowButtons(false, true, false);
}

void NpcCityDetailFormController::ShowArmy() {
  // Asked afresh, since the fleet may have left after the card opened; then the click does
  // nothing.
  const auto fleet = FleetInside();
  if (!fleet) return;
  UIExtension::OpenUIForm(UIFormId::ArmyDetail, ArmyDetailFormController::Parameters{fleet->Heroes, fleet->Soldiers});
}

}  // namespace velmora
