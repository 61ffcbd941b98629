/*
 * Lets the player offer one bag item to an altar and then shows what came of it. Opening keeps the
 * run and shows the offering side; after that, everything arrives through OnRefocus, first the
 * serial id picked in the bag, later the run's result. Sending an offering leaves the form open,
 * and the switch to the result side waits for that second refocus. The mask, the back button and
 * the result button share one exit, which informs the run before it closes the form.
 */
#include "pve/screens/npc/PveSacrificeItemPanelFormController.h"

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
#include "engine/motion/Tween.h"
#include "engine/prefab/ReferenceCollector.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "pve/screens/PveScreenParams.h"
#include "pve/screens/common/EntityClientHelper.h"
#include "pve/screens/common/PveSampleRun.h"
#include "pve/screens/common/ViewElements.h"
#include "ui/UIExtension.h"
#include "ui/ids/pve/screens/Flow.h"
#include "ui/widgets/ExtendedSlider.h"

namespace velmora {

PveSacrificeItemPanelFormController::Parameters PveSacrificeItemPanelFormController::Sample() {
  auto param = MakeRef<pve::SacrificeItemBehaviorParam>();
  param->pve = &PveSampleRun::Run();
  if (const auto altar = PveSampleRun::Altar()) param->Bind(*altar);
  return param;
}

// The view is bound to the copy's own collector, so each entry writes to its own elements and not
// to those of the pattern.
void PveSacrificeItemPanelFormController::ItemInfoInSacrifice::Init(const Handle<SceneObject>& object) {
  m_Obj = object;
  m_View.Bind(RcOf(m_Obj));
}

// An id of zero or less hides the whole entry and leaves its old contents untouched; ShowResult
// passes -1 for the slots it has no item for. A level of 0 hides only the level label, so with
// level 3 the label reads "Lv.3", and with level 0 the entry shows just icon and name.
void PveSacrificeItemPanelFormController::ItemInfoInSacrifice::RefreshData(int itemTableId, int level) {
  m_Obj->SetActive(itemTableId > 0);
  if (itemTableId <= 0) return;
  // Hidden before the load, so that the picture of an earlier item does not stand beside the new
  // name.
  m_View.ItemIcon.Object()->SetActive(false);
  EntityClientHelper::LoadSpriteByTableId(itemTableId, m_View.ItemIcon, true);
  m_View.ItemName->SetText(Markup::OfGameString(pve::EntityHelper::GetEntityName(itemTableId)));
  m_View.ItemLevelRoot.Object()->SetActive(level > 0);
  if (level > 0) m_View.LevelText->SetText(Format("Lv.{0}", level));
}

void PveSacrificeItemPanelFormController::OnInit(const UserData& userData, UIForm& form) {
  UGuiFormController::OnInit(userData, form);
  m_View.Bind(RC());
  const auto origin = m_View.Item00.Object();
  // The pattern itself stays hidden and is never filled. Its copies are made once here, under the
  // same parent, and RefreshData later switches each of them on or off.
  origin->SetActive(false);
  for (auto& entry : m_ItemInfosInSacrifice) entry.Init(origin->Clone(origin->Parent()));
  m_View.Mask->OnClick.Set(Action(this, &Self::Back));
  m_View.Back->OnClick.Set(Action(this, &Self::Back));
  m_View.SacrificeResultButton->OnClick.Set(Action(this, &Self::Back));
  m_View.SacrificeButton->OnClick.Set(Action(this, &Self::SacrificeItem));
  m_View.ItemButton->OnClick.Set(Action(this, &Self::OpenBag));
}

void PveSacrificeItemPanelFormController::OnOpen(const UserData& userData) {
  UGuiFormController::OnOpen(userData);
  const Parameters param = OpenedWith(userData, Parameters());
  // Without a parameter the form closes before it touches the run, so waitForPlayer stays as it
  // was.
  if (!param) return Close();
  m_Pve = param ? param->pve : nullptr;
  const auto altar = m_Pve ? param->Owner() : nullptr;
  if (altar) EntityClientHelper::LoadSpriteByTableId(altar->tableId, m_View.Icon, true);
  m_View.Name->SetText(altar ? Markup::OfGameString(pve::EntityHelper::GetEntityName(altar->tableId))
                             : Localize("PveSacrifice_Title"));
  m_View.ItemIcon.Object()->SetActive(false);
  m_View.ItemPlusIcon.Object()->SetActive(true);
  // Zero means that nothing is chosen: SacrificeItem sends only ids above zero. Clearing it here
  // keeps a pick from an earlier opening from being offered again.
  m_ItemSerialId = 0;
  m_View.SacrificeRoot.Object()->SetActive(true);
  m_View.SacrificeResultRoot.Object()->SetActive(false);
  // The tap on the altar ended the turn; the answer is the player's move, or the run would drop it and wait.
  if (m_Pve) m_Pve->pveData->waitForPlayer = true;
}

void PveSacrificeItemPanelFormController::OnRefocus(const UserData& userData) {
  UGuiFormController::OnRefocus(userData);
  // The payload's type decides what has come back. A result that is present and not null wins;
  // otherwise an integer is taken as the bag's pick. A refocus with neither leaves the screen as
  // it is.
  if (const auto result = OpenedWith<Parameters>(userData); result && *result) return ShowResult(**result);
  if (const auto serialId = OpenedWith<RefocusesWith>(userData)) ShowItem(*serialId);
}

// The id is kept even when the bag lookup finds no item; in that case only the icon is left
// unloaded.
void PveSacrificeItemPanelFormController::ShowItem(int serialId) {
  m_ItemSerialId = serialId;
  if (const auto item = EntityClientHelper::GetBagItem(m_Pve, serialId)) {
    EntityClientHelper::LoadSpriteByTableId(item->tableId, m_View.ItemIcon, true);
  }
  m_View.ItemPlusIcon.Object()->SetActive(false);
  m_View.SacrificeRoot.Object()->SetActive(true);
  m_View.SacrificeResultRoot.Object()->SetActive(false);
}

// Each entry is the staff, by its serial id, or an item given, by its table id. The text follows the last of them.
void PveSacrificeItemPanelFormController::ShowResult(const pve::SacrificeItemBehaviorParam& result) {
  m_View.SacrificeRoot.Object()->SetActive(false);
  m_View.SacrificeResultRoot.Object()->SetActive(true);
  m_View.SacrificeResultTitleText->SetText(Localize(result.success ? "UIPvePopupTips5" : "UIPvePopupTips6"));
  bool lastIsStaff = false;
  const int listed = static_cast<int>(result.itemList.size());
  // Walks the fixed slots and not the list, so slots left over from a longer result are cleared.
  // With two entries listed, slots 0 and 1 are filled and 2 and 3 hidden; of six entries, only the
  // first four are shown, and the fourth then decides the text.
  for (int index = 0; index < kShownResults; ++index) {
    if (index >= listed) {
      m_ItemInfosInSacrifice[index].RefreshData(-1, 0);
      continue;
    }
    const int value = result.itemList[index];
    const auto item = EntityClientHelper::GetBagItem(m_Pve, value);
    lastIsStaff = item && item->tableId == pve::kHoradricStaffId;
    if (lastIsStaff) {
      m_ItemInfosInSacrifice[index].RefreshData(item->tableId, item->level);
    } else {
      m_ItemInfosInSacrifice[index].RefreshData(value, 0);
    }
  }
  // Success matters to this text only when the last entry shown is the staff: 7 if it succeeded, 9
  // if not. Any other ending gives 8, and so does an empty list, because lastIsStaff starts as
  // false.
  const char* text = !lastIsStaff ? "UIPvePopupTips8" : result.success ? "UIPvePopupTips7" : "UIPvePopupTips9";
  m_View.SacrificeResultText->SetText(Localize(text));
}

void PveSacrificeItemPanelFormController::OpenBag() {
  const auto hero = m_Pve ? m_Pve->GetHero() : nullptr;
  if (!hero) return;
  // The open type tells the bag what the pick is for. The choice comes back to this form as a
  // serial id in OnRefocus.
  UIExtension::OpenUIForm(UIFormId::PveItemBag,
                          PveItemBagFormOpenParam{.heroEntity = hero.Get(),
                                                  .battleBagFormOpenType = pve::PveItemBagFormOpenType::SacrificeItem});
}

void PveSacrificeItemPanelFormController::SacrificeItem() {
  // Does nothing until an item has been picked. The form is not closed here, because the outcome
  // is shown on it.
  if (m_Pve && m_ItemSerialId > 0) m_Pve->Inputs().SendSacrificeItemFinishClientEvent(true, m_ItemSerialId);
}

// Also after an offering: the run has stopped listening and only records it.
void PveSacrificeItemPanelFormController::Back() {
  if (m_Pve) m_Pve->Inputs().SendSacrificeItemFinishClientEvent(false, -1);
  Close();
}

}  // namespace velmora
