/*
 * Lists the languages of the Systemlanguage table, lets the player mark one and, after a
 * confirmation, switches the game to it. The choice travels in m_LangueId: SelectLangue sets it,
 * OnClickOK asks about it, and ConfirmChangeLangue applies and saves it and requests the
 * dictionary. When the texts have loaded, the widgets are refreshed and a new login is fired.
 */
#include "account/settings/SettingLangueFormController.h"

#include "account/FormParts.h"
#include "core/framework/Constant.h"
#include "core/framework/GameCore.h"
#include "core/services/localization/LocalizationComponent.h"
#include "core/services/localization/Localize.h"
#include "core/widgets/CommonButton.h"
#include "core/widgets/CommonImage.h"
#include "core/widgets/CommonText.h"
#include "data/TableMgr.h"
#include "data/rows/DRSystemlanguage.h"
#include "engine/render/Camera.h"
#include "game/GameSetting.h"
#include "game/HotfixMain.h"
#include "game/ProcedureEvents.h"
#include "ui/UIComponent.h"
#include "ui/UIExtension.h"
#include "ui/dialogs/ConfirmFormController.h"
#include "ui/ids/ui/DialogsShared.h"

namespace velmora {
namespace {

// Reaches the widgets through the UI camera's object, so a form has to hang below that object to
// get the new language.
template <class Widget>
void ChangeLangueOfAll() {
  const SceneObject& forms = HotfixMain::UI().uiCamera()->Object();
  for (const auto& widget : forms.GetComponentsInChildren<Widget>(true)) widget->ChangeLangue();
}

}  // namespace

void SettingLangueFormController::OnInit(const UserData& userData, UIForm& form) {
  UGuiFormController::OnInit(userData, form);
  m_View.Bind(RC());
  m_View.BtnClose->OnClick.Add(this, &Self::Close);
  m_View.Mask->OnClick.Add(this, &Self::Close);
  m_View.BtnOK->OnClick.Add(this, &Self::OnClickOK);
  m_Langues.Bind(m_View.LangueGrid.Object(), m_View.LangueItem.Object(), {this, &Self::FillLangue});
  m_Langues.Show(static_cast<int>(TableMgr::Rows<DRSystemlanguage>().size()));
}

void SettingLangueFormController::FillLangue(ListCell& cell, int index) {
  const DRSystemlanguage& row = TableMgr::Rows<DRSystemlanguage>()[index];
  const auto language = static_cast<Language>(row.Id);
  ReferenceCollector& entry = cell.RC();
  SettingLangueView::LangueItemView entryView;  // the keys of its collector
  entryView.Bind(entry);
  entryView.LabName->SetKey(row.SystemLanguage.key);
  // The listener belongs to the cell's WhileShown scope rather than to the form, so a cell filled
  // again for another row does not keep the earlier row's listener.
  cell.WhileShown().Listen(entryView.BtnItem->OnClick, this, [this, language] { SelectLangue(language); });
  // SelectLangue walks this map to move the mark, so a row that has not been filled yet has no
  // mark to switch.
  m_SelectedMarks[language] = entryView.Selected.Object();
}

void SettingLangueFormController::OnOpen(const UserData& userData) {
  UGuiFormController::OnOpen(userData);
  // Each opening starts from the language in use, which drops a choice left unconfirmed last time
  // and leaves the OK button disabled.
  SelectLangue(GameCore::Localization().Language());
}

void SettingLangueFormController::SelectLangue(Language language) {
  m_LangueId = language;
  for (const auto& [offered, mark] : m_SelectedMarks) mark->SetActive(offered == language);
  m_View.BtnOK->SetEnable(language != GameCore::Localization().Language());
}

void SettingLangueFormController::OnClickOK() {
  const auto row = TableMgr::GetDataRow<DRSystemlanguage>(m_LangueId);
  // A language without a row has no name to put into the question, so nothing is asked.
  if (!row) return;
  UIExtension::OpenUIForm(UIFormId::Confirm,
                          ConfirmParameters(Localize("LanguageSwitchingTips", row->SystemLanguage.GetString()),
                                            {this, &Self::ConfirmChangeLangue}));
}

// The language is set before the dictionary is requested, so that the load is for the new one.
// Ending the scope before subscribing leaves a single listener when a second change is confirmed
// during a load; otherwise one load would refresh the widgets and fire the login twice.
void SettingLangueFormController::ConfirmChangeLangue() {
  GameCore::Localization().SetLanguage(m_LangueId);
  GameCore::Localization().LoadDictionary("Default");
  GameSetting::SetInt(Constant::Setting::Language, EnumValue(m_LangueId));
  GameSetting::Save();
  m_WhileLoadingTexts.End();
  m_WhileLoadingTexts.Subscribe<LoadDictionarySuccessEventArgs>(this, &Self::OnLoadDictionarySuccess);
}

void SettingLangueFormController::OnLoadDictionarySuccess() {
  // Stops listening first, so that a later dictionary load from elsewhere does not trigger another
  // login.
  m_WhileLoadingTexts.End();
  ChangeLangueOfAll<CommonText>();
  ChangeLangueOfAll<CommonImage>();
  // The player may have closed the form while the texts were loading.
  if (IsOpen()) Close();
  EARelogin::Fire();
}

}  // namespace velmora
