/*
 * Fills and drives the label that floats over one building. Init has to come first, since it
 * stores the instance and binds the view that the other methods here work on. State changes go
 * through SetBuildingState, which shows the marks that belong to the new state; the count-down
 * uses it too. A tap reads that state and the building's type to choose the form to open.
 */
#include "city/harbour/SLGBuildingNameTemplate.h"

#include "core/framework/AssetUtility.h"
#include "core/services/localization/Localize.h"
#include "core/services/objects/SpriteUtility.h"
#include "core/widgets/CommonButton.h"
#include "core/widgets/CommonTimer.h"
#include "core/world/scene/City.h"
#include "core/world/scene/SceneManager.h"
#include "core/world/scenery/WorldSpaceUI.h"
#include "engine/prefab/ReferenceCollector.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/HotfixMain.h"
#include "messages/Common.h"
#include "ui/UIComponent.h"
#include "ui/UIExtension.h"
#include "ui/dialogs/ConfirmFormController.h"
#include "ui/ids/city/Hall.h"
#include "ui/ids/city/Info.h"
#include "ui/ids/economy/Draw.h"
#include "ui/ids/ui/DialogsShared.h"

namespace velmora {
namespace {

using State = SLGBuildingNameTemplate::SLGCityBuildingStateEnum;
using enum Msg::EBuildingType;

// Empty for a building that produces none.
std::string_view ResourceOf(Msg::EBuildingType type) {
  switch (type) {
    case BtIron: return "Iron";
    case BtStone: return "Stone";
    case BtSawmill: return "Wood";
    case BtFishingfactory: return "Fish";
    default: return "";
  }
}

}  // namespace

void SLGBuildingNameTemplate::Init(Handle<SceneObject> instance, const BuildingNameParams& parameters) {
  GO = std::move(instance);
  MParams = parameters;
  m_View.Bind(*GO->GetComponent<ReferenceCollector>());
  GO->GetOrAddComponent<WorldSpaceUI>()->SetCamera(ClientCore::City::Camera().Cam(), HotfixMain::UI().uiCamera(),
                                                   HotfixMain::UI().GetCanvasScaler());
  GO->GetComponent<Button>()->OnClick.Add(this, &SLGBuildingNameTemplate::OnClick);
  // The state is None until here, so this counts as a change and sets every mark. Idle has no mark
  // of its own, and the label starts with all of them hidden.
  SetBuildingState(State::Idle);
}

void SLGBuildingNameTemplate::SetBuildingState(State state) {
  // InLock is final: a later count-down or change of state has no effect on the marks. Setting the
  // same state again also returns here, so a new SetCanUpgrade value is not picked up by repeating
  // the state.
  if (m_BuildingState == State::InLock || m_BuildingState == state) return;
  m_BuildingState = state;
  // Pairs each mark with the one state that shows it. A state may own two marks, as InLock and
  // InUpgrad do, and a state that is not listed, such as CanGetSoldier, hides them all. A new mark
  // needs only a new row.
  const std::pair<Handle<SceneObject>, State> marks[] = {
      {m_View.Lock_Img.Object(), State::InLock},
      {m_View.BGGray_Img.Object(), State::InLock},
      {m_View.InConstruction_Img.Object(), State::InConstruction},
      {m_View.UpgradeIng_Img.Object(), State::InUpgrad},
      {m_View.DownTime_Txt.Object(), State::InUpgrad},
      {m_View.Extension_Img.Object(), State::InExtension},
      {m_View.Soldiiers_Img.Object(), State::ProduceSoldier},
      {m_View.Resources_Img.Object(), State::CanGetResource},
      {m_View.Idle_Img.Object(), State::ProduceSoldierIdle},
  };
  for (const auto& [mark, markedState] : marks) mark->SetActive(state == markedState);
  // The level is hidden in one case only: locked while m_IsCanUpGrade is true. A locked label with
  // it false still shows its level.
  m_View.BuildingLevel_Txt.Object()->SetActive(state != State::InLock || !m_IsCanUpGrade);
  // A building that produces nothing still gets the mark, but its picture is left unchanged.
  if (const auto resource = ResourceOf(MParams.Type); state == State::CanGetResource && !resource.empty()) {
    Utility::SetSprite(m_View.RosourcesImage_Img, AssetUtility::GetCardIconAsset(resource));
  }
}

// A building without a screen of its own, the barracks among them, does nothing.
void SLGBuildingNameTemplate::OnClick() {
  const auto type = MParams.Type;
  // Tested before the type, so that a locked city hall gives the message and not its form.
  if (m_BuildingState == State::InLock) {
    UIExtension::OpenUIForm(UIFormId::Confirm, ConfirmParameters(Localize("BuildingNotOpenYet"), {}));
  } else if (type == BtCityHall) {
    // The type is not passed on here, whereas the form for resources serves four kinds of building
    // and needs it.
    UIExtension::OpenUIForm(UIFormId::CityHall);
  } else if (!ResourceOf(type).empty()) {
    UIExtension::OpenUIForm(UIFormId::SLGResourceProduce, type);
  } else if (type == BtWinePub) {
    UIExtension::OpenUIForm(UIFormId::SLGPub);
  }
}

// In a scene that is neither of these two, the label stays as it is.
void SLGBuildingNameTemplate::SetActive(Visibility config) {
  if (SceneManager::SceneType() == GameSceneType::City) {
    GO->SetActive(config == City || config == CityAndNPCCity || config == UnActive);
  } else if (SceneManager::SceneType() == GameSceneType::NpcCity) {
    GO->SetActive(config == NPCCity || config == CityAndNPCCity);
  }
}

void SLGBuildingNameTemplate::SetPosition(const Vector3& worldPosition) {
  GO->GetComponent<WorldSpaceUI>()->SetWorldPos(worldPosition, false);
}

// 30 seconds show the upgrade mark and the count-down, 0 or less returns the label to Idle. The
// timer gets no callback here, so the label stays in InUpgrad when the time runs out, until the
// state is set again.
void SLGBuildingNameTemplate::SetDownTime(int seconds) {
  m_View.DownTime_Txt.Get<CommonTimer>()->StartTimer(static_cast<float>(seconds));
  SetBuildingState(seconds > 0 ? State::InUpgrad : State::Idle);
}

void SLGBuildingNameTemplate::SetNameText(const std::string& text) { m_View.BuildingName_Txt->SetText(text); }

void SLGBuildingNameTemplate::SetLevelText(int level) { m_View.BuildingLevel_Txt->SetText(std::to_string(level)); }

// Takes a complete asset path, unlike the resource picture, whose path is built from a name.
void SLGBuildingNameTemplate::RefreshIcon(const std::string& path) {
  Utility::SetSprite(m_View.BuindingIcon_Img, path);
}

}  // namespace velmora
