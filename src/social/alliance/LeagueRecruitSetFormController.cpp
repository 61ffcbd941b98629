/*
 * Edits the two joining conditions of an alliance, a least battle power and whether applicants
 * need approval, against a copy of what the server last told. Opening the form asks for the
 * conditions, and the controls stay dead until the answer fills both the edited values and their
 * _Bak copies. Each edit then runs through CheckChange, which lights the save button only while
 * the two sets differ. Saving sends both values and closes the form without waiting for a reply.
 */
#include "social/alliance/LeagueRecruitSetFormController.h"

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

namespace {}  // namespace

// Recruitment.

std::optional<int> LeagueRecruitSetFormController::ParseLimit(const std::string& text) {
  int64_t value = 0;
  const char* last = text.data() + text.size();
  // On overflow from_chars leaves value at 0 but still steps over all the digits, so the test for
  // leftover text holds there too. The range error must be handled before the clamp, which would
  // otherwise see that 0.
  const auto [end, error] = std::from_chars(text.data(), last, value);
  // For an empty text the end of the parse equals the end of the text, so emptiness needs its own
  // test. "12a" stops at the letter and counts as no number.
  if (text.empty() || end != last) return std::nullopt;
  // Digits beyond what 64 bits hold are as large, or as small, as can be.
  if (error == std::errc::result_out_of_range) return text[0] == '-' ? 0 : std::numeric_limits<int>::max();
  // 3000000000 fits in 64 bits and becomes 2147483647; -5 becomes 0.
  return static_cast<int>(std::clamp<int64_t>(value, 0, std::numeric_limits<int>::max()));
}

void LeagueRecruitSetFormController::OnInit(const UserData& userData, UIForm& form) {
  UGuiFormController::OnInit(userData, form);
  m_View.Bind(RC());
  m_View.CloseBtn->OnClick.Add(this, &LeagueRecruitSetFormController::Close);
  m_View.Bg->OnClick.Add(this, &LeagueRecruitSetFormController::Close);
  Clear();
}

// Leaves the edited values alone; they are replaced when the next conditions arrive. It runs in
// OnInit and OnClose, so every opening starts with dead controls.
void LeagueRecruitSetFormController::Clear() {
  m_View.ChangeBtn->SetEnable(false);
  m_View.ChangeBtn->ToGray();
  m_View.OpenRecruitBtn->SetInteractable(false);
  m_View.NeedApplyBtn->SetInteractable(false);
  m_View.Writer->SetInteractable(false);
}

void LeagueRecruitSetFormController::OnOpen(const UserData& userData) {
  UGuiFormController::OnOpen(userData);
  m_bShow = true;
  m_View.Writer->SetTextWithoutNotify(Localize("InputNum").Source());
  m_View.BattlePowerText->SetText(Localize("Null"));
  // Whatever closes the form, the back key too, ends its handlers.
  HotfixMain::NetHelper().AddHandler(m_WhileShown, this);
  // Asked only once the handler is in place, so the answer finds a listener.
  League::NcReqApplyConditon();
  m_WhileShown.Listen(m_View.ChangeBtn->OnClick, this, [this] { OnChangeClick(); });
  m_WhileShown.Listen(m_View.OpenRecruitBtn->OnClick, this, [this] { OnOpenRecruitClick(); });
  m_WhileShown.Listen(m_View.NeedApplyBtn->OnClick, this, [this] { OnNeedApplyClick(); });
  m_WhileShown.Listen(m_View.Writer->OnValueChanged, this, [this](const std::string& text) { OnValueChanged(text); });
}

void LeagueRecruitSetFormController::OnClose(const UserData& userData) {
  m_bShow = false;
  m_WhileShown.End();
  Clear();
  UGuiFormController::OnClose(userData);
}

void LeagueRecruitSetFormController::On(const Msg::NsSyncApplyConditon& conditions) {
  if (!m_bShow) return;
  // Edited value and copy start equal, so the CheckChange below turns the save button off.
  BattlePowerLmt = BattlePowerLmt_Bak = conditions.BattlePower;
  bNeedConfim = bNeedConfim_Bak = conditions.NeedConfim;
  m_View.BattlePowerText->SetText(
      conditions.BattlePower == 0
          ? Localize("Null")
          : Format("{0}"_markup, NumberFormatUtils::FormatNum(static_cast<float>(conditions.BattlePower))));
  m_View.OpenRecruitBtn->SetInteractable(true);
  m_View.NeedApplyBtn->SetInteractable(true);
  m_View.Writer->SetInteractable(true);
  CheckChange();
  RefleshNeedConfim();
}

void LeagueRecruitSetFormController::OnValueChanged(const std::string& text) {
  const auto value = ParseLimit(text);
  // The typed text stays as it is and the last good limit remains in force.
  if (!value) return;
  BattlePowerLmt = *value;
  CheckChange();
  // Writes the cleaned number back, so "007" turns into "7". Without the silent setter this would
  // call the handler again.
  m_View.Writer->SetTextWithoutNotify(std::to_string(BattlePowerLmt));
}

void LeagueRecruitSetFormController::OnOpenRecruitClick() {
  bNeedConfim = false;
  RefleshNeedConfim();
  CheckChange();
}

void LeagueRecruitSetFormController::OnNeedApplyClick() {
  bNeedConfim = true;
  RefleshNeedConfim();
  CheckChange();
}

void LeagueRecruitSetFormController::RefleshNeedConfim() {
  m_View.ActiveOpenRecruitBtn.Object()->SetActive(!bNeedConfim);
  m_View.ActiveNeedApplyBtn.Object()->SetActive(bNeedConfim);
}

void LeagueRecruitSetFormController::CheckChange() {
  // With 5000 stored, typing 6000 lights the button and typing 5000 again greys it.
  const bool changed = BattlePowerLmt != BattlePowerLmt_Bak || bNeedConfim != bNeedConfim_Bak;
  m_View.ChangeBtn->SetEnable(changed);
  if (changed) {
    m_View.ChangeBtn->ToNormal();
  } else {
    m_View.ChangeBtn->ToGray();
  }
}

void LeagueRecruitSetFormController::OnChangeClick() {
  League::NcChangeApplyConditon(BattlePowerLmt, bNeedConfim);
  Close();
}

}  // namespace velmora
