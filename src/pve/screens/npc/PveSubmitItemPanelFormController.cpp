/*
 * Asks the player to hand over some number of one bag item to whoever stands in the dungeon, and
 * sends the run a single answer. The form opens on the asker's texts; a pick in the bag comes back
 * through OnRefocus, which switches to the amount side and sizes the slider to the stack.
 * Submitting and leaving share the m_Answered flag, so whichever comes first is the one the run
 * hears, and both close the form.
 */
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

// The texts are stored as plain source strings, the form in which OnOpen expects them from a run.
// No run is set here; the handlers check m_Pve before they use it.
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
  m_View.Bind(RC());
  m_View.Back->OnClick.Set(Action(this, &Self::Back));
  m_View.Mask->OnClick.Set(Action(this, &Self::Back));
  m_View.SubmitItemBag->OnClick.Set(Action(this, &Self::OpenBag));
  m_View.SubmitButton->OnClick.Set(Action(this, &Self::OnSubmitItem));
  // The inner slider is kept because OnOpen, OnRefocus and OnSubmitItem all work on it directly,
  // so this has to run before any of them.
  m_Slider = m_View.SubmitNumSlider->Slider;
  m_Slider->WholeNumbers = true;
  // Keeps the number beside the slider in step with it. With whole numbers set above, the cast to
  // int loses nothing.
  m_Slider->OnValueChanged.Set(Delegate<void(float)>(
      this, [this](float value) { m_View.SubmitItemNum->SetText(Format("{0}", static_cast<int>(value))); }));
}

void PveSubmitItemPanelFormController::OnOpen(const UserData& userData) {
  UGuiFormController::OnOpen(userData);
  const Parameters param = OpenedWith(userData, Parameters());
  if (!param) return Close();
  m_SubmitItemBehaviorParam = param;
  m_Pve = param->pve;
  // Must be reset on each opening, or an answer given last time would silence this one.
  m_Answered = false;
  const auto asker = m_Pve ? m_Pve->GetEntity(param->serialId) : nullptr;
  // With no asker this is false, so the other background is shown, both pictures stay hidden and
  // the name falls back to the general title.
  const bool attendant = asker && asker->campDefine() == pve::CampDefine::Attendant;
  m_View.IconAttendantBg.Object()->SetActive(attendant);
  m_View.IconOtherBg.Object()->SetActive(!attendant);
  m_View.IconAttendant.Object()->SetActive(false);
  m_View.IconOther.Object()->SetActive(false);
  if (asker) {
    Utility::SetSprite(attendant ? m_View.IconAttendant : m_View.IconOther,
                       EntityClientHelper::GetEntityIconPath(asker->tableId), true, false);
  }
  m_View.Name->SetText(asker ? Markup::OfGameString(pve::EntityHelper::GetEntityName(asker->tableId))
                             : Localize("PveSubmit_Title"));
  // Forgets the pick of an earlier opening, so the form starts on the information side with no
  // item.
  itemSerialId = 0;
  // The dungeon's run hands the game's texts on as they stand.
  m_View.TipText->SetText(Markup::OfGameString(param->tipText));
  m_View.DescText->SetText(Markup::OfGameString(param->descText));
  m_View.TraitText->SetText(Markup::OfGameString(param->traitText));
  // An asker may bring its own wording for the button; an empty text falls back to the general
  // one.
  m_View.SubmitButtonText->SetText(param->buttonText.empty() ? Localize("PveSubmitButton")
                                                             : Markup::OfGameString(param->buttonText));
  m_View.ItemIcon.Object()->SetActive(false);
  m_View.InfoRoot.Object()->SetActive(true);
  m_View.SubmitItemRoot.Object()->SetActive(false);
  // A placeholder range until an item is picked; OnRefocus replaces it with the size of the stack.
  m_Slider->SetRange(0, 1);
  m_Slider->SetValue(0);
  // As at the altar: the answer is the player's move.
  if (m_Pve) m_Pve->pveData->waitForPlayer = true;
  TweenAnimation::RestartById(*Object(), "fade", true);
}

void PveSubmitItemPanelFormController::OnRefocus(const UserData& userData) {
  UGuiFormController::OnRefocus(userData);
  const auto serialId = OpenedWith<RefocusesWith>(userData);
  // A refocus without a serial id changes nothing, so a pick and an amount already set are kept.
  if (!serialId) return;
  itemSerialId = *serialId;
  const auto item = EntityClientHelper::GetBagItem(m_Pve, itemSerialId);
  if (item) EntityClientHelper::LoadSpriteByTableId(item->tableId, m_View.ItemIcon, true);
  m_View.InfoRoot.Object()->SetActive(false);
  m_View.SubmitItemRoot.Object()->SetActive(true);
  // A stack of 5 gives a range of 0 to 5, and an item not found in the bag gives 0 to 0. The
  // amount starts at 0 after each pick, so the number set for an earlier item is not carried over.
  m_Slider->SetRange(0, static_cast<float>(item ? item->count : 0));
  m_Slider->SetValue(0);
  // Written directly, so the label reads 0 without relying on the slider to report a change.
  m_View.SubmitItemNum->SetText("0");
}

void PveSubmitItemPanelFormController::OpenBag() {
  const auto hero = m_Pve ? m_Pve->GetHero() : nullptr;
  if (!hero || !m_SubmitItemBehaviorParam) return;
  // Hands the bag the item ids from the parameter along with the open type, so it knows what is
  // asked for.
  UIExtension::OpenUIForm(UIFormId::PveItemBag, PveItemBagFormOpenSubmitParam{
                                                    .heroEntity = hero.Get(),
                                                    .battleBagFormOpenType = pve::PveItemBagFormOpenType::SubmitItem,
                                                    .itemIds = m_SubmitItemBehaviorParam->items});
}

void PveSubmitItemPanelFormController::OnSubmitItem() {
  // exchange marks the form as answered and lets only the first call through: after a submission,
  // a later Back closes without sending a refusal. Without a run the flag is not touched and the
  // form just closes.
  if (m_Pve && !std::exchange(m_Answered, true)) {
    m_Pve->Inputs().SendSubmitItemFinishEventToPve(true, itemSerialId, static_cast<int>(m_Slider->Value()));
  }
  Close();
}

void PveSubmitItemPanelFormController::Back() {
  // The refusal carries zeros for item and amount, and is sent only if no answer has gone out
  // since the form opened.
  if (m_Pve && !std::exchange(m_Answered, true)) m_Pve->Inputs().SendSubmitItemFinishEventToPve(false, 0, 0);
  Close();
}

}  // namespace velmora
