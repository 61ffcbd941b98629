/*
 * Runs a panel that shows a message with answer buttons, an award section with the bonuses bought
 * so far, or those bonuses alone, depending on the open type. OnInit binds the view and both inner
 * widgets, so it has to come before OnOpen, which clears what the last opening left, picks the
 * sections and fills them. Taps, the award's callback and leaving then go through Answer and close
 * the form. The run and its bonus dictionary are borrowed pointers, held from OnOpen until
 * OnClose.
 */
#include "pve/screens/npc/PveInteractivePanelFormController.h"

#include "base/Containers.h"
#include "base/Format.h"
#include "core/services/localization/Localize.h"
#include "core/services/objects/SpriteUtility.h"
#include "core/widgets/CommonButton.h"
#include "dungeon/entities/EntityBase.h"
#include "dungeon/rules/EntityHelper.h"
#include "dungeon/run/Pve.h"
#include "dungeon/run/PveData.h"
#include "engine/motion/TweenAnimation.h"
#include "engine/prefab/ReferenceCollector.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "pve/screens/common/EntityClientHelper.h"
#include "pve/screens/common/ViewElements.h"

namespace velmora {
namespace {

using Self = PveInteractivePanelFormController;
using pve::OpenInteractivePanelType;

constexpr float kPortraitScale = 0.42f;

}  // namespace

Self::Parameters Self::Sample() {
  auto param = MakeRef<pve::InteractivePanelBehaviorParam>();
  param->tableId = 1140102;
  param->messageLocalizationKey = "PveFavour1140102";
  param->buttons = {{.textLocalizationKey = "PveFavour1140102Button1"},
                    {.textLocalizationKey = "PveFavour1140102Button2"}};
  return param;
}

// The bonus list

void Self::AdditiveInformation::Init(const Handle<SceneObject>& section, const PveAdditiveInformationView& view) {
  m_Obj = section;
  m_AttributeItemList.Bind(view.Content.Object(), view.AttributeItem.Object(),
                           {this, &AdditiveInformation::FillAttributeItem});
  m_Obj->SetActive(false);
}

void Self::AdditiveInformation::OnShowAttributeItem(const OrderedMap<std::string, int>& dictionary) {
  m_Obj->SetActive(true);
  m_Lines.clear();
  for (const auto& [format, amount] : dictionary) {
    // The key is itself the format text and the amount fills its placeholder: "Attack +{0}" with
    // 12 becomes "Attack +12".
    m_Lines.push_back(FormatList(format, std::array{Format("{0}", amount)}));
  }
  // Rows fetch their text from m_Lines by index, so the lines have to be complete before the list
  // is shown.
  m_AttributeItemList.Show(CountOf(m_Lines));
}

void Self::AdditiveInformation::FillAttributeItem(Row& item, int index) {
  item.OnShowAttDesc(m_Lines.at(index), "", false);
}

// Empties the rows but leaves the section's own visibility alone; SetObjOnShow decides that.
void Self::AdditiveInformation::ClearAttributeItemUI() {
  m_AttributeItemList.Clear();
  m_Lines.clear();
}

// The form

void Self::OnInit(const UserData& userData, UIForm& form) {
  UGuiFormController::OnInit(userData, form);
  m_View.Bind(RC());
  m_View.Icon->Object().SetLocalScale({kPortraitScale, kPortraitScale, kPortraitScale});
  for (int index = 0; index < ButtonCount; ++index) {
    interactiveButtons[index] = {m_View.Button[index], m_View.ButtonText[index]};
  }
  m_View.Back->OnClick.Set(Action(this, &Self::Back));
  m_View.Mask->OnClick.Set(Action(this, &Self::Back));
  m_PveAttributeAward.Init(m_View.AttributeAward);
  m_PveAdditiveInformation.Init(m_View.AdditiveInformation.Object(), m_View.AdditiveInformation.Keys);
}

void Self::OnOpen(const UserData& userData) {
  UGuiFormController::OnOpen(userData);
  const Parameters param = OpenedWith(userData, Parameters());
  if (!param) return Close();
  // Answer sets this flag for good, so without the reset a second opening could never send its
  // answer.
  m_Answered = false;
  m_Pve = param ? param->pve : nullptr;
  m_OpenType = param ? param->openType : OpenInteractivePanelType::Normal;
  m_AdditiveDic = m_Pve ? &m_Pve->MainData().AdditiveDic : nullptr;
  m_PveAdditiveInformation.ClearAttributeItemUI();
  m_PveAttributeAward.OnCloseAwardUI();
  // Buttons of an earlier question may still be on; the Normal case turns back on just those it
  // offers.
  for (InteractiveButton& answer : interactiveButtons) answer.button->Object().SetActive(false);

  switch (m_OpenType) {
    case OpenInteractivePanelType::PveBattleBuff:
      SetObjOnShow(false, false, true, false);
      if (m_AdditiveDic) m_PveAdditiveInformation.OnShowAttributeItem(*m_AdditiveDic);
      break;
    case OpenInteractivePanelType::SeaDaughter: {
      SetObjOnShow(false, true, false, true);
      const auto owner = m_Pve ? param->Owner() : nullptr;
      if (owner && m_AdditiveDic) {
        m_PveAttributeAward.SetAttributeItem(*owner, param->tableId, *m_AdditiveDic,
                                             Delegate<void(int)>(this, &Self::CloseInteractiveUI));
      }
      // SetObjOnShow has just hidden the bonus section, and showing the list turns it on again.
      // With nothing bought it therefore stays hidden.
      if (m_AdditiveDic && !m_AdditiveDic->empty()) m_PveAdditiveInformation.OnShowAttributeItem(*m_AdditiveDic);
      break;
    }
    case OpenInteractivePanelType::Normal: {
      SetObjOnShow(true, false, false, true);
      // Answers beyond the fourth are dropped: six entries offer four buttons, two entries offer
      // two and leave the rest hidden.
      const int offered = param ? std::min<int>(ButtonCount, static_cast<int>(param->buttons.size())) : 0;
      for (int index = 0; index < offered; ++index) {
        InteractiveButton& answer = interactiveButtons[index];
        answer.button->Object().SetActive(true);
        WhileOpen().Listen(answer.button->OnClick, this, [this, index] { OnButtonClick(index); });
        answer.text->SetText(Localize(param->buttons[index].textLocalizationKey));
      }
      break;
    }
    default: break;
  }

  // The bonus list has no speaker, so it takes a fixed title and leaves the message and portrait
  // untouched.
  if (m_OpenType == OpenInteractivePanelType::PveBattleBuff) {
    m_View.Name->SetText(Localize("PveAdditiveInformation_Title"));
  } else if (param) {
    m_View.MessageText->SetText(Localize(param->messageLocalizationKey));
    m_View.Name->SetText(Markup::OfGameString(pve::EntityHelper::GetEntityName(param->tableId)));
    Utility::SetSprite(m_View.Icon, EntityClientHelper::GetEntityIconPath(param->tableId), true, false);
  }
  if (m_Pve) m_Pve->pveData->waitForPlayer = true;
  TweenAnimation::RestartById(*Object(), "fade", true);
}

void Self::OnClose(const UserData& userData) {
  m_PveAdditiveInformation.ClearAttributeItemUI();
  m_PveAttributeAward.OnCloseAwardUI();
  // From here on Answer finds no run and sends nothing.
  m_Pve = nullptr;
  m_AdditiveDic = nullptr;
  UGuiFormController::OnClose(userData);
}

void Self::SetObjOnShow(bool isVertical, bool isAward, bool isAdd, bool isGroup) {
  m_View.VerticalLayout.Object()->SetActive(isVertical);
  m_View.AttributeAward.Object()->SetActive(isAward);
  m_View.AdditiveInformation.Object()->SetActive(isAdd);
  m_View.Group.Object()->SetActive(isGroup);
  m_View.Back->Object().SetActive(isGroup);
}

// The flag is swapped before the run is tested, so the first call uses up the answer. A tap on the
// second button sends (true, 1), and a Back that follows sends nothing.
void Self::Answer(bool success, int index) {
  if (std::exchange(m_Answered, true) || !m_Pve) return;
  m_Pve->Inputs().SendInteractivePanelFinishEventToPve(success, index);
}

// The answer goes first, because OnClose drops the run that Answer needs.
void Self::OnButtonClick(int buttonIndex) {
  Answer(true, buttonIndex);
  Close();
}

// Leaving without an answer still answers the run: it waits for one.
void Self::Back() {
  switch (m_OpenType) {
    case OpenInteractivePanelType::PveBattleBuff: m_PveAdditiveInformation.ClearAttributeItemUI(); break;
    case OpenInteractivePanelType::SeaDaughter:
      Answer(false, -1);
      m_PveAttributeAward.OnCloseAwardUI();
      m_PveAdditiveInformation.ClearAttributeItemUI();
      break;
    case OpenInteractivePanelType::Normal: Answer(false, -1); break;
    default: break;
  }
  Close();
}

// The index from the award section is ignored; the run gets false and -1, the same as when the
// player leaves.
void Self::CloseInteractiveUI(int /*index*/) {
  Answer(false, -1);
  Close();
  m_PveAdditiveInformation.ClearAttributeItemUI();
}

}  // namespace velmora
