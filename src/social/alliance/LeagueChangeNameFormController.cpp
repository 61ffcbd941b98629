/*
 * Runs one form in two modes, name or tag, picked by the bool it is opened with. Leaving a field
 * checks the length here and then asks the server; both outcomes land in that field's valid flag
 * and, on failure, in the one shared error key. OK reads the flags of the current mode and sends
 * the change. The form does not close on sending: it waits for the event that the alliance's name
 * has changed.
 */
#include "social/alliance/LeagueChangeNameFormController.h"

#include <charconv>
#include <limits>

#include "core/framework/AssetUtility.h"
#include "core/services/localization/Localize.h"
#include "core/services/objects/SpriteUtility.h"
#include "core/widgets/CommonButton.h"
#include "core/world/events/WorldEvents.h"
#include "data/StringLengthUtil.h"
#include "data/TableConst.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "game/ErrorCodeManager.h"
#include "game/HotfixMain.h"
#include "game/network/HotFixNetworkHelper.h"
#include "messages/LeagueMembers.h"
#include "messages/LeagueSettings.h"
#include "models/ModelManager.h"
#include "models/league/League.h"
#include "panels/items/SlgPropHelper.h"
#include "ui/helpers/NumberFormatUtils.h"
#include "ui/widgets/CommonInputField.h"

namespace velmora {

namespace {

// Both modes are priced with this same item, for the red amount at opening and for the shortage
// message on OK.
int RenameItem() { return GetIntConst(TableConst::UnionRenameItem); }

}  // namespace

// Renaming.

void LeagueChangeNameFormController::OnInit(const UserData& userData, UIForm& form) {
  UGuiFormController::OnInit(userData, form);
  m_View.Bind(RC());
  m_View.BtnClose->OnClick.Add(this, &LeagueChangeNameFormController::Close);
  m_View.Mask->OnClick.Add(this, &LeagueChangeNameFormController::Close);
  m_View.BtnOk->OnClick.Add(this, &LeagueChangeNameFormController::BtnOkClick);
  m_View.InputFieldName->DeselectEvent.Add(this, &LeagueChangeNameFormController::NameInputDeselect);
  m_View.InputFieldShortName->DeselectEvent.Add(this, &LeagueChangeNameFormController::ShortNameInputDeselect);
}

void LeagueChangeNameFormController::OnOpen(const UserData& userData) {
  UGuiFormController::OnOpen(userData);
  const League& league = ModelManager::Get<League>();
  // The fields are filled without notifying, and both start as valid because they hold the current
  // name and tag. BtnOkClick still refuses them while unchanged. Clearing the two lists forgets
  // the questions of an earlier opening.
  m_View.InputFieldName->SetTextWithoutNotify(league.Name);
  m_View.InputFieldShortName->SetTextWithoutNotify(league.ShortName());
  m_NameValid = true;
  m_ShortNameValid = true;
  m_NamesAsked.Clear();
  m_ShortNamesAsked.Clear();
  m_View.CheckName.Object()->SetActive(false);
  m_View.CheckShortName.Object()->SetActive(false);
  const auto name = OpenedWith<Parameters>(userData);
  // Without a mode the form closes before any message handler or event subscription is made.
  if (!name) return Close();
  // The mode picks the group shown, the title and which money flag is set below. The other mode's
  // flag keeps its old value, which BtnOkClick does not read in this mode.
  isChangeName = *name;
  m_ErrKey.clear();
  HotfixMain::NetHelper().AddHandler(WhileOpen(), this);
  m_View.Group[0].Object()->SetActive(isChangeName);
  m_View.Group[1].Object()->SetActive(!isChangeName);
  // The amount alone, in red when it cannot be paid.
  const bool enough = SlgPropHelper::CostSlgprop(RenameItem(), 1, m_View.CostItem, m_View.CostNum, m_View.CostNum);
  (isChangeName ? m_ChangeNameMoneyEnough : m_ChangeShortNameMoneyEnough) = enough;
  m_View.Title->SetText(Localize(isChangeName ? "LM_ChangeLeagueName" : "LM_ChangeLeagueShortName"));
  WhileOpen().Subscribe<WorldEvents::EALeagueNameChange>(this, [this](const auto&) { Close(); });
}

void LeagueChangeNameFormController::SetCheck(const Handle<Image>& mark, bool ok) {
  Utility::SetSprite(mark, AssetUtility::GetANewUiAsset(ok ? "Icon_Unionclassright_OK" : "Icon_Unionclassright_NO"));
}

void LeagueChangeNameFormController::NameInputDeselect() {
  const std::string& name = m_View.InputFieldName->GetText();
  if (StringLengthUtil::StringLengthIllegal(name, StringLengthUtil::LeagueNameMaxCount,
                                            StringLengthUtil::LeagueNameMinCount)) {
    m_NameValid = false;
    SetCheck(m_View.CheckName, false);
    m_ErrKey = "U_tipsText04";
    return;
  }
  // The question is noted before it is sent, so that On() can match the answer to the text. The
  // name counts as valid from here until an answer says otherwise, so OK does not wait for the
  // server.
  m_NamesAsked.Asked(name);
  League::NcCheckNameVaild(name);
  SetCheck(m_View.CheckName, true);
  m_NameValid = true;
}

// The same count is given as upper and lower limit, so a tag must have exactly that length; a name
// has a range.
void LeagueChangeNameFormController::ShortNameInputDeselect() {
  const std::string& shortName = m_View.InputFieldShortName->GetText();
  if (StringLengthUtil::StringLengthIllegal(shortName, StringLengthUtil::LeagueShortNameCount,
                                            StringLengthUtil::LeagueShortNameCount)) {
    m_ShortNameValid = false;
    SetCheck(m_View.CheckShortName, false);
    m_ErrKey = "U_tipsText06";
    return;
  }
  m_ShortNamesAsked.Asked(shortName);
  League::NcCheckShortNameVaild(shortName);
  SetCheck(m_View.CheckShortName, true);
  m_ShortNameValid = true;
}

void LeagueChangeNameFormController::On(const Msg::NsCheckNameVaild& answer) {
  // If the player has left "Salt" and since typed "Salty", an answer for "Salt" must not mark
  // "Salty", so it is dropped.
  if (!m_NamesAsked.Answers(m_View.InputFieldName->GetText())) return;
  m_NameValid = answer.Vaild;
  SetCheck(m_View.CheckName, answer.Vaild);
  if (!answer.Vaild) m_ErrKey = "U_tipsText05";
}

void LeagueChangeNameFormController::On(const Msg::NsCheckShortNameVaild& answer) {
  if (!m_ShortNamesAsked.Answers(m_View.InputFieldShortName->GetText())) return;
  m_ShortNameValid = answer.Vaild;
  SetCheck(m_View.CheckShortName, answer.Vaild);
  if (!answer.Vaild) m_ErrKey = "U_tipsText07";
}

void LeagueChangeNameFormController::BtnOkClick() {
  const League& league = ModelManager::Get<League>();
  const std::string& text = isChangeName ? m_View.InputFieldName->GetText() : m_View.InputFieldShortName->GetText();
  // The checks run in a fixed order: unchanged text, invalid text, then the price. An unchanged
  // name therefore gets its own message even when the item cannot be paid either.
  if (text == (isChangeName ? league.Name : league.ShortName()))
    return ErrorCodeManager::ShowLocalizedMessage("message1112");
  if (!(isChangeName ? m_NameValid : m_ShortNameValid)) return ErrorCodeManager::ShowLocalizedMessage(m_ErrKey);
  // Tells the shortage in the currency that the item is priced in.
  if (!(isChangeName ? m_ChangeNameMoneyEnough : m_ChangeShortNameMoneyEnough)) {
    SlgPropHelper::CostSlgprop(RenameItem(), 1);
    return;
  }
  // A successful change comes back as EALeagueNameChange, which closes the form through the
  // subscription made in OnOpen.
  if (isChangeName) return League::NcChangeName(text);
  League::NcChangeShortName(text);
}

}  // namespace velmora
