/*
 * Fills the alliance management menu each time it opens, listing the actions the viewer's rank
 * allows and tying each to a form to open or a message to show. Entries are cloned from one
 * template on first need and kept in m_OperateButtons from one opening to the next, while m_Shown
 * marks those that belong to the current one. OnInit has to bind m_View first, since AddEntry
 * clones the template through it. The notice and the declaration share EditText, which hands the
 * dialog the cool-down still left. OnClose ends the taps and takes the entries out of the scroll
 * list, ready for reuse.
 */
#include "social/alliance/LeagueManagerFormController.h"

#include "core/framework/ClientCoreTimeHelper.h"
#include "core/services/localization/Localize.h"
#include "core/widgets/CommonButton.h"
#include "core/widgets/CommonTimer.h"
#include "core/world/events/WorldEvents.h"
#include "data/TableConst.h"
#include "engine/prefab/ReferenceCollector.h"
#include "engine/ui/Text.h"
#include "game/ErrorCodeManager.h"
#include "game/HotfixMain.h"
#include "game/network/HotFixNetworkHelper.h"
#include "messages/League.h"
#include "messages/LeagueMembers.h"
#include "models/ModelManager.h"
#include "models/league/League.h"
#include "panels/league/LeagueHelper.h"
#include "panels/league/LeagueMemberTab.h"
#include "social/alliance/LeagueLangueFormController.h"
#include "ui/UIExtension.h"
#include "ui/dialogs/InputMessageFormController.h"
#include "ui/helpers/TimeHelper.h"
#include "ui/ids/social/Alliance.h"
#include "ui/ids/ui/Dialogs.h"

namespace velmora {

namespace {

// The rank is read from the League model at each call, so the menu follows the rank held at the
// moment it opens.
bool ViewerMay(ELeagueRight right) {
  return LeagueHelper::CheckRight(static_cast<ELeagueClass>(ModelManager::Get<League>().Authority), right);
}

}  // namespace

// The menu.

LeagueManagerFormController::OperateButton::OperateButton(Handle<SceneObject> root) : Root(std::move(root)) {
  // Root is the clone, so binding through its own collector yields this entry's button and text,
  // not the template's.
  const auto rc = Root->GetOrAddComponent<ReferenceCollector>();
  rc->Refresh();
  LeagueManagerView::BtnTmpView cell;
  cell.Bind(*rc);
  m_BtnTmp = cell.BtnTmp;
  m_Text = cell.Text;
  Root->SetActive(true);
}

int64_t LeagueManagerFormController::CountTime(int coolDownSeconds, int64_t changedTicks, int64_t nowTicks) {
  // Only the elapsed ticks are converted; the cool-down is already in seconds. With a cool-down of
  // 3600 and a change 600 seconds ago the result is 3000; with a change 4000 seconds ago it is
  // -400. Zero or less means the cool-down has passed.
  return coolDownSeconds - TimeHelper::ToLongSeconds(nowTicks - changedTicks);
}

void LeagueManagerFormController::OnInit(const UserData& userData, UIForm& form) {
  UGuiFormController::OnInit(userData, form);
  m_View.Bind(RC());
  // The template is there only to be cloned, so it stays hidden itself.
  m_View.BtnTmp->SetActive(false);
  m_View.CloseBtn->OnClick.Add(this, &Self::Close);
}

void LeagueManagerFormController::OnOpen(const UserData& userData) {
  UGuiFormController::OnOpen(userData);
  // Buttons from an earlier opening still exist. Clearing the flags first makes Entry return null
  // for those this opening does not add again, for instance after the viewer lost a right.
  m_Shown.fill(false);
  // Form and data are captured by value because the action runs at a later tap, after OnOpen has
  // returned. The data is therefore what it was when the menu was filled.
  const auto open = [this](FormId form, UserData data = {}) {
    return Action(this, [form, data] { UIExtension::OpenUIForm(form, data); });
  };
  const Action comingSoon(this, [] { ErrorCodeManager::ShowMessage(1051); });
  const League& league = ModelManager::Get<League>();

  // The order of these calls is the order on screen, as AddEntry puts each entry last. This entry
  // and the leave entry at the end need no right.
  AddEntry(EOperate::LM_LeagueOpenInfo, "UR_SeeNotice", open(UIFormId::LeagueObserveMain, league.LeagueId));
  if (ViewerMay(ELeagueRight::UR_RecruitmentSettings))
    AddEntry(EOperate::LM_ChangeRecruitSet, "LM_ChangeRecruitSet", open(UIFormId::LeagueRecruitSet));
  // One right covers two entries that open the same form; the flag tells it which was tapped, true
  // for the name and false for the short name.
  if (ViewerMay(ELeagueRight::UR_ChangeName)) {
    AddEntry(EOperate::LM_ChangeLeagueName, "LM_ChangeLeagueName", open(UIFormId::LeagueChangeName, true));
    AddEntry(EOperate::LM_ChangeLeagueShortName, "LM_ChangeLeagueShortName", open(UIFormId::LeagueChangeName, false));
  }
  if (ViewerMay(ELeagueRight::UR_ChangeFlag))
    AddEntry(EOperate::LM_ChangeLeagueIcon, "LM_ChangeLeagueIcon", open(UIFormId::LeagueIconSetup));
  if (ViewerMay(ELeagueRight::UR_ChangeNotice))
    AddEntry(EOperate::LM_ChangeLeagueNotice, "LM_ChangeLeagueNotice", {this, &Self::EditNotice});
  if (ViewerMay(ELeagueRight::UR_ChangeForeignNotice))
    AddEntry(EOperate::LM_ChangeLeagueDeclaration, "LM_ChangeLeagueDeclaration", {this, &Self::EditDeclaration});
  if (ViewerMay(ELeagueRight::UR_MainLanguage))
    AddEntry(EOperate::LM_ChangeLeagueLanguage, "LM_ChangeLeagueLanguage", {this, &Self::ChooseLanguage});
  if (ViewerMay(ELeagueRight::UR_AllMail)) AddEntry(EOperate::LM_SendLeagueMail, "LM_SendLeagueMail", comingSoon);
  if (ViewerMay(ELeagueRight::UR_MoveServer)) AddEntry(EOperate::LM_ChangeWorld, "LM_ChangeWorld", comingSoon);
  AddEntry(EOperate::LM_LeaveLeague, "LM_LeaveLeague", open(UIFormId::LeagueLeave));

  // A changed language closes the picker that ChooseLanguage opened and leaves this menu up.
  WhileOpen().Subscribe<WorldEvents::EALeagueLangueChange>(
      this, [](const auto&) { UIExtension::CloseUIForm(UIFormId::LeagueLangue); });
  // The entries were picked from the rank and alliance read above, so a change of alliance closes
  // the menu rather than leaving them on show.
  WhileOpen().Subscribe<WorldEvents::EALeagueChange>(this, [this](const auto&) { Close(); });
}

void LeagueManagerFormController::OnClose(const UserData& userData) {
  for (auto& button : m_OperateButtons) {
    // Slots whose entry was never needed hold no button.
    if (!button) continue;
    button->Clicks.End();
    // Moved out of the scroll list, the entry is kept for the next opening, when AddEntry puts it
    // back in its new place.
    button->Root->SetParent(Object());
    button->Root->SetActive(false);
  }
  m_Shown.fill(false);
  UGuiFormController::OnClose(userData);
}

LeagueManagerFormController::OperateButton* LeagueManagerFormController::Entry(EOperate entry) {
  const auto index = static_cast<size_t>(entry);
  // The flag decides, not the pointer: a button made in an earlier opening outlives it.
  return m_Shown[index] ? m_OperateButtons[index].get() : nullptr;
}

void LeagueManagerFormController::AddEntry(EOperate entry, std::string_view key, Action action) {
  auto& button = m_OperateButtons[static_cast<size_t>(entry)];
  if (!button) button = std::make_unique<OperateButton>(m_View.BtnTmp->Clone(m_View.ScrollRoot));
  // Without this a reused button could run its former action beside the new one.
  button->Clicks.End();
  button->Text()->SetText(Localize(key));
  button->Clicks.Listen(button->Button()->OnClick, this, [action = std::move(action)] { action(); });
  button->Root->SetParent(m_View.ScrollRoot, false);
  button->Root->SetAsLastSibling();
  button->Root->SetActive(true);
  m_Shown[static_cast<size_t>(entry)] = true;
}

// The notice and the declaration: a text that waits out its cool-down, and is sent only when it holds something.
void LeagueManagerFormController::EditText(std::string_view titleKey, const ForeignText& content, TableConst coolDown,
                                           int64_t changedTicks, void (*send)(const std::string&)) {
  // The wait is worked out once, as the dialog opens. The callback keeps only the function
  // pointer, so it does not depend on the arguments of this call.
  UIExtension::OpenUIForm(UIFormId::InputMessage,
                          InputMessageOpenParam{.Title = Localize(titleKey),
                                                .Content = content,
                                                .ConfirmCallback = {this,
                                                                    [send](const std::string& text) {
                                                                      if (!text.empty()) send(text);
                                                                    }},
                                                .CountTime = CountTime(GetIntConst(coolDown), changedTicks,
                                                                       ClientCoreTimeHelper::ClientTicks()),
                                                .CharLimit = GetIntConst(TableConst::UnionDeclarationWords)});
}

void LeagueManagerFormController::EditNotice() {
  // Text and time of change are read at the tap, not when the menu opened, so the dialog starts
  // from what the model holds now. The cool-down constant and the modify time passed must belong
  // to the same text.
  const League& league = ModelManager::Get<League>();
  EditText("UR_ChangeNotice", league.Notice, TableConst::UnionNoticeCd, league.NoticeModifyTime,
           &League::NcChangeNotice);
}

void LeagueManagerFormController::EditDeclaration() {
  const League& league = ModelManager::Get<League>();
  EditText("UR_ChangeForeignNotice", league.Desc, TableConst::UnionDeclarationCd, league.DescModifyTime,
           &League::NcChangeDesc);
}

void LeagueManagerFormController::ChooseLanguage() {
  // The picker starts from the current language and hands back the chosen id. It is closed by the
  // language event subscribed in OnOpen, not by this callback.
  UIExtension::OpenUIForm(
      UIFormId::LeagueLangue,
      LeagueOpenParam(ModelManager::Get<League>().Language, {this, [](int id) { League::NcChangeLangue(id); }}, 0, 0));
}

}  // namespace velmora
