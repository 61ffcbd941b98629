#include "pve/screens/npc/PveSubmitItemPanelFormController.h"

#include "base/Format.h"
#include "core/services/localization/Localize.h"
#include "core/services/objects/SpriteUtility.h"
#include "core/widgets/CommonButton.h"
#include "dungeon/PveDefine.h"
#include "dungeon/entities/HeroEntity.h"
#include "dungeon/entities/Items.h"
#include "dungeon/rules/EntityHelper.h"
#include "dungeon/run/Pve.h"
#include "dungeon/run/PveData.h"
#include "engine/motion/TweenAnimation.h"
#include "engine/prefab/ReferenceCollector.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "pve/screens/PveScreenParams.h"
#include "pve/screens/common/EntityClientHelper.h"
#include "pve/screens/common/ViewElements.h"
#include "ui/UIExtension.h"
#include "ui/ids/pve/screens/Flow.h"
#include "ui/widgets/ExtendedSlider.h"

namespace velmora {

PveSubmitItemPanelFormController::Parameters PveSubmitItemPanelFormController::Sample() {
  auto param = MakeRef<pve::SubmitItemBehaviorParam>();
  param->tipText = Localize("PveMazeWalkerTip").Source();
  param->descText = Localize("PveMazeWalkerDesc").Source();
  param->traitText = Localize("PveMazeWalkerTrait").Source();
  param->buttonText = Localize("PveSubmitButton").Source();
  return param;
}

void PveSubmitItemPanelFormController::OnInit(const UserData& userData, UIForm& form) {
  UGuiFormController::OnInit(userData, form);
  RC().Get<CommonButton>("Back")->OnClick.Set(Action(this, &Self::Back));
  RC().Get<CommonButton>("Mask")->OnClick.Set(Action(this, &Self::Back));
  RC().Get<CommonButton>("SubmitItemBag")->OnClick.Set(Action(this, &Self::OpenBag));
  RC().Get<CommonButton>("SubmitButton")->OnClick.Set(Action(this, &Self::OnSubmitItem));
  m_Slider = RC().Get<ExtendedSlider>("SubmitNumSlider")->Slider;
  m_Slider->WholeNumbers = true;
  m_Slider->OnValueChanged.Set(Delegate<void(float)>(
      this, [this](float value) { RC().Get<Text>("SubmitItemNum")->SetText(Format("{0}", static_cast<int>(value))); }));
}

void PveSubmitItemPanelFormController::OnOpen(const UserData& userData) {
  UGuiFormController::OnOpen(userData);
  const Parameters param = OpenedWith(userData, Parameters());
  if (!param) return Close();
  m_SubmitItemBehaviorParam = param;
  m_Pve = param->pve;
  m_Answered = false;
  const auto asker = m_Pve ? m_Pve->GetEntity(param->serialId) : nullptr;
  const bool attendant = asker && asker->campDefine() == pve::CampDefine::Attendant;
  RC().Get("IconAttendantBg")->SetActive(attendant);
  RC().Get("IconOtherBg")->SetActive(!attendant);
  RC().Get("IconAttendant")->SetActive(false);
  RC().Get("IconOther")->SetActive(false);
  if (asker) {
    Utility::SetSprite(RC().Get<Image>(attendant ? "IconAttendant" : "IconOther"),
                       EntityClientHelper::GetEntityIconPath(asker->tableId), true, false);
  }
  RC().Get<Text>("Name")->SetText(asker ? Markup::OfGameString(pve::EntityHelper::GetEntityName(asker->tableId))
                                        : Localize("PveSubmit_Title"));
  itemSerialId = 0;
  // The dungeon's run hands the game's texts on as they stand.
  RC().Get<Text>("TipText")->SetText(Markup::OfGameString(param->tipText));
  RC().Get<Text>("DescText")->SetText(Markup::OfGameString(param->descText));
  RC().Get<Text>("TraitText")->SetText(Markup::OfGameString(param->traitText));
  RC().Get<Text>("SubmitButtonText")
      ->SetText(param->buttonText.empty() ? Localize("PveSubmitButton") : Markup::OfGameString(param->buttonText));
  RC().Get("ItemIcon")->SetActive(false);
  RC().Get("InfoRoot")->SetActive(true);
  RC().Get("SubmitItemRoot")->SetActive(false);
  m_Slider->SetRange(0, 1);
  m_Slider->SetValue(0);
  // As at the altar: the answer is the player's move.
  if (m_Pve) m_Pve->pveData->waitForPlayer = true;
  TweenAnimation::RestartById(*Object(), "fade", true);
}

void PveSubmitItemPanelFormController::OnRefocus(const UserData& userData) {
  UGuiFormController::OnRefocus(userData);
  const auto serialId = OpenedWith<RefocusesWith>(userData);
  if (!serialId) return;
  itemSerialId = *serialId;
  const auto item = EntityClientHelper::GetBagItem(m_Pve, itemSerialId);
  if (item) EntityClientHelper::LoadSpriteByTableId(item->tableId, RC().Get<Image>("ItemIcon"), true);
  RC().Get("InfoRoot")->SetActive(false);
  RC().Get("SubmitItemRoot")->SetActive(true);
  m_Slider->SetRange(0, static_cast<float>(item ? item->count : 0));
  m_Slider->SetValue(0);
  RC().Get<Text>("SubmitItemNum")->SetText("0");
}

void PveSubmitItemPanelFormController::OpenBag() {
  const auto hero = m_Pve ? m_Pve->GetHero() : nullptr;
  if (!hero || !m_SubmitItemBehaviorParam) return;
  UIExtension::OpenUIForm(UIFormId::PveItemBag, PveItemBagFormOpenSubmitParam{
                                                    .heroEntity = hero.Get(),
                                                    .battleBagFormOpenType = pve::PveItemBagFormOpenType::SubmitItem,
                                                    .itemIds = m_SubmitItemBehaviorParam->items});
}

void PveSubmitItemPanelFormController::OnSubmitItem() {
  if (m_Pve && !std::exchange(m_Answered, true)) {
    m_Pve->Inputs().SendSubmitItemFinishEventToPve(true, itemSerialId, static_cast<int>(m_Slider->Value()));
  }
  Close();
}

void PveSubmitItemPanelFormController::Back() {
  if (m_Pve && !std::exchange(m_Answered, true)) m_Pve->Inputs().SendSubmitItemFinishEventToPve(false, 0, 0);
  Close();
}

}  // namespace velmora
