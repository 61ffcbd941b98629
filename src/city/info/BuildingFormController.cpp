/*
 * Gives the forms of single buildings their shared upgrade button, level lookup and refresh. A
 * derived form calls ShowBuilding when it opens and fills its own elements in RefleshUI, which
 * runs once at the end of that call and again whenever the building watch reports.
 */
#include "city/info/BuildingFormController.h"

#include "city/forms/BuildingWatch.h"
#include "city/forms/CityFormHelper.h"
#include "city/harbour/BuildingLevelUpButton.h"
#include "core/framework/AssetUtility.h"
#include "core/framework/GameCore.h"
#include "core/resources/ResourceComponent.h"
#include "engine/prefab/Prefab.h"
#include "engine/ui/Text.h"
#include "messages/Building.h"

namespace velmora {
namespace {

constexpr int kNoPosition = -1;

}  // namespace

void BuildingFormController::OnInit(const UserData& userData, UIForm& form) {
  UGuiFormController::OnInit(userData, form);
  // By string: this is the base of several buildings' forms, each with a template and view of its own.
  m_LevelUp_Btn = MakeRef<BuildingLevelUpButton>(RC().Get("BuildingLevelUpButtonTemplate"), Msg::EBuildingType::BtNone,
                                                 kNoPosition, Action());
}

void BuildingFormController::ShowBuilding(Msg::EBuildingType type, CloseOnQueue closeOn) {
  // Set first, because Level reads it and RefleshUI may ask for the level.
  m_Building = type;
  WatchBuilding(*this, type, closeOn, {this, &BuildingFormController::RefleshUI});
  m_LevelUp_Btn->RedirectBuildingType(type, kNoPosition);
  m_LevelUp_Btn->AddEvents();
  // Detaches the button when the form closes, so call ShowBuilding once for each opening.
  WhileOpen().Defer([button = m_LevelUp_Btn] { button->RemoveEvents(); });
  RefleshUI();
}

int BuildingFormController::Level() const { return CityFormHelper::BuildingLevel(m_Building); }

void BuildingFormController::LoadRowTemplate(const std::string& name,
                                             const Delegate<void(const Ref<Prefab>&)>& onLoaded) {
  // The callback is bound to the open form, as a load may finish after the player has closed it.
  GameCore::Resource().Load<Prefab>(AssetUtility::GetUIEntityAsset(name), WhileOpen().Bind(onLoaded));
}

void BuildingFormController::Show(std::string_view element, const ShownText& text) {
  RC().Get<Text>(element)->SetText(text);
}

}  // namespace velmora
