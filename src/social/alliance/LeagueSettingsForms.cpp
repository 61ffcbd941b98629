/*
 * Runs two alliance settings forms: one changes the full or the short name, the other the
 * conditions for joining. The name form checks the length of a text itself when its field loses
 * focus, then asks the server about it, and the answer overrides the local verdict; OK reads only
 * the stored flags. The recruitment form holds edited values beside copies of the server's, and
 * offers saving only while they differ. In both, the message handlers are tied to a scope that
 * ends with the opening.
 */
#include "social/alliance/LeagueSettingsForms.h"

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

// The price shown on opening and the shortage told on OK both come from this item, so they speak
// of the same cost.
int RenameItem() { return GetIntConst(TableConst::UnionRenameItem); }

}  // namespace

// Renaming.

void LeagueChangeNameFormController::OnInit(const UserData& userData, UIForm& form) {
  UGuiFormController::OnInit(userData, form);
  m_Name = RC().Get<CommonInputField>("InputFieldName");
  m_ShortName = RC().Get<CommonInputField>("InputFieldShortName");
  RC().Get<CommonButton>("BtnClose")->OnClick.Add(this, &LeagueChangeNameFormController::Close);
  RC().Get<CommonButton>("Mask")->OnClick.Add(this, &LeagueChangeNameFormController::Close);
  RC().Get<CommonButton>("BtnOk")->OnClick.Add(this, &LeagueChangeNameFormController::BtnOkClick);
  // The checks hang on leaving a field, not on each keystroke, so the server is asked about a
  // finished text only.
  m_Name->DeselectEvent.Add(this, &LeagueChangeNameFormController::NameInputDeselect);
  m_ShortName->DeselectEvent.Add(this, &LeagueChangeNameFormController::ShortNameInputDeselect);
}

void LeagueChangeNameFormController::OnOpen(const UserData& userData) {
  UGuiFormController::OnOpen(userData);
  const League& league = ModelManager::Get<League>();
  m_Name->SetTextWithoutNotify(league.Name);
  m_ShortName->SetTextWithoutNotify(league.ShortName());
  // The fields start with the names now in use, so both count as valid until a field is left.
  m_NameValid = true;
  m_ShortNameValid = true;
  RC().Get("CheckName")->SetActive(false);
  RC().Get("CheckShortName")->SetActive(false);
  // Chooses the mode for the whole opening: true edits the full name, false the short one, and
  // without a bool in the user data it is the full name. The groups, the cost flag and the title
  // below depend on it, so it is set first.
  isChangeName = userData.GetOr(true);
  m_ErrKey.clear();
  HotfixMain::NetHelper().AddHandler(WhileOpen(), this);
  RC().Get("Group_1")->SetActive(isChangeName);
  RC().Get("Group_2")->SetActive(!isChangeName);
  // The amount alone, in red when it cannot be paid.
  const bool enough = SlgPropHelper::CostSlgprop(RenameItem(), 1, RC().Get<Image>("CostItem"),
                                                 RC().Get<Text>("CostNum"), RC().Get<Text>("CostNum"));
  (isChangeName ? m_ChangeNameMoneyEnough : m_ChangeShortNameMoneyEnough) = enough;
  RC().Get<Text>("Title")->SetText(Localize(isChangeName ? "LM_ChangeLeagueName" : "LM_ChangeLeagueShortName"));
  // BtnOkClick leaves the form open after sending; this event is what closes it once the name has
  // changed.
  WhileOpen().Subscribe<WorldEvents::EALeagueNameChange>(this, [this](const auto&) { Close(); });
}

void LeagueChangeNameFormController::SetCheck(const Handle<Image>& mark, bool ok) {
  Utility::SetSprite(mark, AssetUtility::GetANewUiAsset(ok ? "Icon_Unionclassright_OK" : "Icon_Unionclassright_NO"));
}

void LeagueChangeNameFormController::NameInputDeselect() {
  const std::string& name = m_Name->GetText();
  // A text of bad length never reaches the server. The key stored here is what BtnOkClick shows if
  // the player presses OK anyway.
  if (StringLengthUtil::StringLengthIllegal(name, StringLengthUtil::LeagueNameMaxCount,
                                            StringLengthUtil::LeagueNameMinCount)) {
    m_NameValid = false;
    SetCheck(RC().Get<Image>("CheckName"), false);
    m_ErrKey = "U_tipsText04";
    return;
  }
  HotfixMain::NetHelper().Send(Msg::NcCheckNameVaild({.Name = name}));
  SetCheck(RC().Get<Image>("CheckName"), true);
  // Counts as valid for the time being; the server's answer sets the flag again. An old error key
  // may remain, but it is read only while a flag is false.
  m_NameValid = true;
}

void LeagueChangeNameFormController::ShortNameInputDeselect() {
  const std::string& shortName = m_ShortName->GetText();
  // The same count serves as upper and lower bound, so the short name must have exactly that
  // length.
  if (StringLengthUtil::StringLengthIllegal(shortName, StringLengthUtil::LeagueShortNameCount,
                                            StringLengthUtil::LeagueShortNameCount)) {
    m_ShortNameValid = false;
    SetCheck(RC().Get<Image>("CheckShortName"), false);
    m_ErrKey = "U_tipsText06";
    return;
  }
  HotfixMain::NetHelper().Send(Msg::NcCheckShortNameVaild({.Name = shortName}));
  SetCheck(RC().Get<Image>("CheckShortName"), true);
  m_ShortNameValid = true;
}

// The server's verdict replaces the provisional one from NameInputDeselect, for the mark and the
// flag alike.
void LeagueChangeNameFormController::On(const Msg::NsCheckNameVaild& answer) {
  m_NameValid = answer.Vaild;
  SetCheck(RC().Get<Image>("CheckName"), answer.Vaild);
  // Differs from the key of the length check, so OK can tell the player which of the two failed.
  if (!answer.Vaild) m_ErrKey = "U_tipsText05";
}

void LeagueChangeNameFormController::On(const Msg::NsCheckShortNameVaild& answer) {
  m_ShortNameValid = answer.Vaild;
  SetCheck(RC().Get<Image>("CheckShortName"), answer.Vaild);
  if (!answer.Vaild) m_ErrKey = "U_tipsText07";
}

// Tests run in a fixed order, and the first to fail decides what the player is told: an unchanged
// name, then an invalid one, then a price that cannot be paid. Only a text that passes all three
// is sent.
void LeagueChangeNameFormController::BtnOkClick() {
  const League& league = ModelManager::Get<League>();
  const std::string& text = isChangeName ? m_Name->GetText() : m_ShortName->GetText();
  // Compared with the league as it is now, not as it was when the form opened.
  if (text == (isChangeName ? league.Name : league.ShortName()))
    return ErrorCodeManager::ShowLocalizedMessage("message1112");
  if (!(isChangeName ? m_NameValid : m_ShortNameValid)) return ErrorCodeManager::ShowLocalizedMessage(m_ErrKey);
  // Tells the shortage in the currency that the item is priced in.
  if (!(isChangeName ? m_ChangeNameMoneyEnough : m_ChangeShortNameMoneyEnough)) {
    // Called without image or text, unlike in OnOpen, since there is nothing to draw here.
    SlgPropHelper::CostSlgprop(RenameItem(), 1);
    return;
  }
  if (isChangeName) return League::NcChangeName(text);
  League::NcChangeShortName(text);
}

// Recruitment.

std::optional<int> LeagueRecruitSetFormController::ParseLimit(const std::string& text) {
  int64_t value = 0;
  const char* last = text.data() + text.size();
  // The parse takes no leading plus sign or space, so "+5" and " 5" are both refused by the next
  // test.
  const auto [end, error] = std::from_chars(text.data(), last, value);
  if (text.empty() || end != last) return std::nullopt;
  // Digits beyond what 64 bits hold are as large, or as small, as can be.
  if (error == std::errc::result_out_of_range) return text[0] == '-' ? 0 : std::numeric_limits<int>::max();
  // The bounds are compared in 64 bits before narrowing, so 2147483648 becomes 2147483647 and does
  // not wrap to a negative number.
  return static_cast<int>(std::clamp<int64_t>(value, 0, std::numeric_limits<int>::max()));
}

void LeagueRecruitSetFormController::OnInit(const UserData& userData, UIForm& form) {
  UGuiFormController::OnInit(userData, form);
  m_ChangeBtn = RC().Get<CommonButton>("ChangeBtn");
  RC().Get<CommonButton>("CloseBtn")->OnClick.Add(this, &LeagueRecruitSetFormController::Close);
  RC().Get<CommonButton>("Bg")->OnClick.Add(this, &LeagueRecruitSetFormController::Close);
  // Needed before the first opening, as no OnClose has yet turned the controls off.
  Clear();
}

void LeagueRecruitSetFormController::Clear() {
  m_ChangeBtn->SetEnable(false);
  m_ChangeBtn->ToGray();
  RC().Get<CommonButton>("OpenRecruitBtn")->SetInteractable(false);
  RC().Get<CommonButton>("NeedApplyBtn")->SetInteractable(false);
  RC().Get<InputField>("Writer")->SetInteractable(false);
}

void LeagueRecruitSetFormController::OnOpen(const UserData& userData) {
  UGuiFormController::OnOpen(userData);
  m_bShow = true;
  RC().Get<InputField>("Writer")->SetTextWithoutNotify(Localize("InputNum"));
  RC().Get<Text>("BattlePowerText")->SetText(Localize("Null"));
  // Whatever closes the form, the back key too, ends its handlers.
  HotfixMain::NetHelper().AddHandler(m_WhileShown, this);
  // The handler above must come first, or the answer could arrive with nobody listening.
  HotfixMain::NetHelper().Send(Msg::NcReqApplyConditon());
  m_WhileShown.Listen(m_ChangeBtn->OnClick, this, [this] { OnChangeClick(); });
  m_WhileShown.Listen(RC().Get<CommonButton>("OpenRecruitBtn")->OnClick, this, [this] { OnOpenRecruitClick(); });
  m_WhileShown.Listen(RC().Get<CommonButton>("NeedApplyBtn")->OnClick, this, [this] { OnNeedApplyClick(); });
  m_WhileShown.Listen(RC().Get<InputField>("Writer")->OnValueChanged, this,
                      [this](const std::string& text) { OnValueChanged(text); });
}

void LeagueRecruitSetFormController::OnClose(const UserData& userData) {
  // From here on the handler for the conditions returns at once, so a late message cannot wake the
  // controls that Clear turns off.
  m_bShow = false;
  m_WhileShown.End();
  Clear();
  UGuiFormController::OnClose(userData);
}

void LeagueRecruitSetFormController::On(const Msg::NsSyncApplyConditon& conditions) {
  if (!m_bShow) return;
  // Both sets are overwritten together, which makes the server's state the new base for
  // CheckChange.
  BattlePowerLmt = BattlePowerLmt_Bak = conditions.BattlePower;
  bNeedConfim = bNeedConfim_Bak = conditions.NeedConfim;
  RC().Get<Text>("BattlePowerText")
      ->SetText(conditions.BattlePower == 0 ? Localize("Null")
                                            : NumberFormatUtils::FormatNum(static_cast<float>(conditions.BattlePower)));
  RC().Get<CommonButton>("OpenRecruitBtn")->SetInteractable(true);
  RC().Get<CommonButton>("NeedApplyBtn")->SetInteractable(true);
  RC().Get<InputField>("Writer")->SetInteractable(true);
  // Turns the save button off again, since edited values and copies are now equal.
  CheckChange();
  RefleshNeedConfim();
}

void LeagueRecruitSetFormController::OnValueChanged(const std::string& text) {
  const auto value = ParseLimit(text);
  // An emptied field gives no number, so the player can delete everything and type afresh; the
  // limit keeps its last value meanwhile.
  if (!value) return;
  BattlePowerLmt = *value;
  CheckChange();
  RC().Get<InputField>("Writer")->SetTextWithoutNotify(std::to_string(BattlePowerLmt));
}

void LeagueRecruitSetFormController::OnOpenRecruitClick() {
  bNeedConfim = false;
  RefleshNeedConfim();
  CheckChange();
}

void LeagueRecruitSetFormController::OnNeedApplyClick() {
  // Sets the choice outright and does not toggle, so pressing the active option again changes
  // nothing.
  bNeedConfim = true;
  RefleshNeedConfim();
  CheckChange();
}

void LeagueRecruitSetFormController::RefleshNeedConfim() {
  RC().Get("ActiveOpenRecruitBtn")->SetActive(!bNeedConfim);
  RC().Get("ActiveNeedApplyBtn")->SetActive(bNeedConfim);
}

void LeagueRecruitSetFormController::CheckChange() {
  // Compares with the server's values and not with the previous edit, so undoing a change by hand
  // also takes the save button away.
  const bool changed = BattlePowerLmt != BattlePowerLmt_Bak || bNeedConfim != bNeedConfim_Bak;
  m_ChangeBtn->SetEnable(changed);
  if (changed) {
    m_ChangeBtn->ToNormal();
  } else {
    m_ChangeBtn->ToGray();
  }
}

void LeagueRecruitSetFormController::OnChangeClick() {
  // Both conditions travel together, even when just one was changed.
  HotfixMain::NetHelper().Send(Msg::NcChangeApplyConditon({.BattlePower = BattlePowerLmt, .NeedConfim = bNeedConfim}));
  Close();
}

}  // namespace velmora
