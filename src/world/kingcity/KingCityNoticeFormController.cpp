/*
 * Shows the great king's notice and lets the king replace it. The flag isEditorState switches the
 * page between reading and writing: Refresh applies it to the elements, and the confirm button
 * moves from one mode to the other. Starting an edit needs the cool-down to be over, and sending
 * needs a text of legal length. The notice itself stays in KingCityModel, whose refresh event
 * redraws the open page.
 */
#include "world/kingcity/KingCityNoticeFormController.h"

#include <algorithm>

#include "base/Log.h"
#include "core/services/localization/Localize.h"
#include "core/widgets/CommonButton.h"
#include "core/widgets/CommonTimer.h"
#include "data/StringLengthUtil.h"
#include "data/TableConst.h"
#include "data/TableMgr.h"
#include "data/rows/DRKingcity.h"
#include "engine/text/Markup.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "game/ErrorCodeManager.h"
#include "models/ModelManager.h"
#include "models/world/KingCityModel.h"
#include "ui/UIExtension.h"
#include "ui/dialogs/ConfirmFormController.h"
#include "ui/helpers/TimeHelper.h"
#include "ui/ids/ui/DialogsShared.h"

namespace velmora {
namespace {

// The constant is in seconds. It is widened to 64 bits before the multiplication, so the tick
// count cannot overflow an int.
int64_t CoolDownTicks() { return int64_t{GetIntConst(TableConst::KingCityNoticeWordCD)} * kTicksPerSecond; }

const KingCityModel& Model() { return ModelManager::Get<KingCityModel>(); }

}  // namespace

KingCityNoticeFormController::Parameters KingCityNoticeFormController::Sample() {
  return TableMgr::GetDataRow<DRKingcity>(1);
}

bool KingCityNoticeFormController::Accepts(const std::string& text, int maxLength) {
  // The text is measured without the new character, hence the strict comparison: with a limit of
  // 10, a length of 9 takes one more and 10 takes none. A character that counts twice can turn 9
  // into 11, so the whole text is checked again on confirming.
  return StringLengthUtil::RealLengthOfString(text) < maxLength;
}

void KingCityNoticeFormController::OnInit(const UserData& userData, UIForm& form) {
  UGuiFormController::OnInit(userData, form);
  m_View.Bind(RC());
  MaxLength = GetIntConst(TableConst::KingCityNoticeWordMAX);
  const auto input = m_View.InputField;
  input->OnValidateInput = {this, [this](const std::string& text, int, char32_t added) {
                              // Returning the zero character makes the input field drop what was
                              // typed.
                              return Accepts(text, MaxLength) ? added : char32_t{0};
                            }};
  if (input->Placeholder) input->Placeholder->SetText(Localize("KingCityUiText20", MaxLength));
  m_View.ReturnBtn->OnClick.Add(this, [this] {
    if (CheckReturn()) Close();
  });
  m_View.ConfirmBtn->OnClick.Add(this, &Self::OnClickConfirmBtn);
  m_View.TranslateBtn->OnClick.Add(this, &Self::OnClickTranslateBtn);
}

void KingCityNoticeFormController::OnOpen(const UserData& userData) {
  UGuiFormController::OnOpen(userData);
  // An event that arrives during an edit redraws the page but keeps the mode and the typed text,
  // as Refresh changes neither.
  WhileOpen().Subscribe<EARefreshKingCityNotice>(this, &Self::Refresh);
  Refresh();
}

void KingCityNoticeFormController::OnClose(const UserData& userData) {
  UGuiFormController::OnClose(userData);
  // The form object can be opened again, so both flags go back to plain reading for the next
  // opening.
  isEditorState = false;
  isTranslate = false;
}

void KingCityNoticeFormController::OnEscape() {
  if (CheckReturn()) UGuiFormController::OnEscape();
}

// While editing, leaving asks first; a confirmed discard returns to reading.
bool KingCityNoticeFormController::CheckReturn() {
  if (!isEditorState) return true;
  UIExtension::OpenUIForm(UIFormId::Confirm,
                          ConfirmParameters(Localize("NoticeTitle"), Localize("KingCityUiText24"), Action(this, [this] {
                                              isEditorState = false;
                                              Refresh();
                                            })));
  // The dialog answers later, so the caller is told to stay for now. A confirmed discard only ends
  // the edit, and the next return then closes the form.
  return false;
}

void KingCityNoticeFormController::Refresh() {
  const bool isKing = Model().IsGreatKing();
  m_View.ConfirmBtn.Object()->SetActive(isKing);
  m_View.CDArea.Object()->SetActive(isKing);
  if (isKing) {
    m_View.ConfirmText->SetText(Localize(isEditorState ? "KingCityUiText18" : "KingCityUiText17"));
    ShowCutDownTimer();
  }
  RefreshNotice();
}

void KingCityNoticeFormController::RefreshNotice() {
  m_View.InputField.Object()->SetActive(isEditorState);
  m_View.Notice.Object()->SetActive(!isEditorState);
  const KingCityModel::Notice& notice = Model().m_Notice;
  // Until a notice has come there is none to show.
  const bool hasNotice = notice.NoticeBeginTime != 0 || !notice.Text.empty();
  if (isTranslate) return m_View.TranslateText->SetText(Localize("KingCityUiText80"));
  m_View.ShowMessage->SetText(hasNotice ? ShownText(notice.Text) : ShownText(Localize("KingCityUiText19")));
  m_View.TranslateText->SetText(Localize("Translation"));
}

bool KingCityNoticeFormController::CanEdit() const {
  // With a cool-down of 60 seconds, a notice that began at 100 can be replaced from 160 on, that
  // second included.
  return TimeHelper::ClientTicks() - Model().m_Notice.NoticeBeginTime >= CoolDownTicks();
}

void KingCityNoticeFormController::ShowCutDownTimer() {
  const int64_t left =
      std::max<int64_t>(0, Model().m_Notice.NoticeBeginTime + CoolDownTicks() - TimeHelper::ClientTicks());
  m_View.CdTimer.Get<CommonTimer>()->StartTimer(static_cast<float>(left / kTicksPerSecond),
                                                static_cast<float>(CoolDownTicks() / kTicksPerSecond), 1);
}

void KingCityNoticeFormController::OnClickConfirmBtn() {
  const auto input = m_View.InputField;
  if (!isEditorState) {
    // The cool-down is tested on entering the edit, before the field is emptied and the mode
    // changes, so a refusal leaves the page as it was.
    if (!CanEdit()) return ErrorCodeManager::ShowMessage(Localize("KingCityUiText23"));
    input->SetText("");
    isEditorState = true;
    return Refresh();
  }
  const std::string& text = input->GetText();
  if (StringLengthUtil::StringLengthIllegal(text, MaxLength, 1)) {
    Log::Info("The notice of {0} units is refused.", StringLengthUtil::RealLengthOfString(text));
    // A refused text returns before the mode changes, so the king stays in the editor and can
    // correct it.
    return ErrorCodeManager::ShowMessage(Localize("KingCityUiText20", MaxLength));
  }
  Model().SendNotice(text);
  isEditorState = false;
  Refresh();
}

void KingCityNoticeFormController::OnClickTranslateBtn() {
  // The notice is hidden during an edit, so there is nothing to translate.
  if (isEditorState) return;
  isTranslate = !isTranslate;
  RefreshNotice();
}

}  // namespace velmora
