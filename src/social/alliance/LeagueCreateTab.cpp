/*
 * Gathers what a new alliance needs (name, tag, language and flag) and hands it to a prompt that
 * does the founding. Leaving a field runs Check, which settles the text here or asks the server;
 * TakeAnswer stores the reply in that field's FieldChecks. OnCreate goes on once both fields are
 * valid. If answers are still due it sets m_FoundWaiting, and the last answer calls it again
 * through FoundIfWaiting. OnHide drops the handlers and all that was typed or checked.
 */
#include "social/alliance/LeagueCreateTab.h"

#include <regex>

#include "core/framework/AssetUtility.h"
#include "core/framework/GameCore.h"
#include "core/services/localization/LocalizationComponent.h"
#include "core/services/objects/SpriteUtility.h"
#include "core/widgets/CommonButton.h"
#include "data/StringLengthUtil.h"
#include "data/TableConst.h"
#include "data/TableMgr.h"
#include "data/rows/DRMainlanguage.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ErrorCodeManager.h"
#include "game/HotfixMain.h"
#include "game/network/HotFixNetworkHelper.h"
#include "messages/LeagueSettings.h"
#include "models/ModelManager.h"
#include "models/league/League.h"
#include "models/research/CollegeTech.h"
#include "panels/league/LeagueIcon.h"
#include "social/alliance/LeagueLangueFormController.h"
#include "ui/UIExtension.h"
#include "ui/ids/social/Alliance.h"
#include "ui/widgets/CommonInputField.h"

namespace velmora {
namespace {

constexpr const char* kOk = "Icon_Unionclassright_OK";
constexpr const char* kNo = "Icon_Unionclassright_NO";

}  // namespace

LeagueCreateTab::LeagueCreateTab(Handle<SceneObject> parent) : TabBase("LeagueCreateTab", std::move(parent), 0) {}

std::string LeagueCreateTab::Trim(const std::string& text) {
  const auto first = text.find_first_not_of(" \t\r\n");
  // Text of blanks alone has no first character to start from, so it becomes empty here. Otherwise
  // the length counts both ends: "  Salt " has its first letter at 2 and its last at 5, so 5 - 2 +
  // 1 = 4 characters are kept.
  if (first == std::string::npos) return "";
  return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

bool LeagueCreateTab::IsNameAllowed(const std::string& name) {
  static const std::regex kLettersDigitsBlanks("^[a-zA-Z0-9\\s]*$");
  // The pattern also accepts an empty text, so a name that is too short is left to the length
  // check. The regex is static, so it is built on the first call and then reused.
  return std::regex_match(name, kLettersDigitsBlanks) &&
         !StringLengthUtil::StringLengthIllegal(name, StringLengthUtil::LeagueNameMaxCount,
                                                StringLengthUtil::LeagueNameMinCount);
}

bool LeagueCreateTab::IsShortNameAllowed(const std::string& shortName) {
  return !StringLengthUtil::StringLengthIllegal(shortName, StringLengthUtil::LeagueShortNameCount,
                                                StringLengthUtil::LeagueShortNameCount);
}

void LeagueCreateTab::OnInit() {
  m_View.Bind(RC());
  m_View.BtnCreate->OnClick.Add(this, &LeagueCreateTab::OnCreate);
  m_View.BtnDesign->OnClick.Add(this, [this] {
    if (m_FlagReady) UIExtension::OpenUIForm(UIFormId::LeagueIconSetup, m_Flag);
  });
  m_View.BtnSelectLangue->OnClick.Add(this, [this] {
    UIExtension::OpenUIForm(UIFormId::LeagueLangue,
                            LeagueOpenParam(m_Langue, {this, &LeagueCreateTab::SelectLangue}, 0, 0));
  });
  m_View.InputFieldName->DeselectEvent.Add(this, &LeagueCreateTab::CheckName);
  m_View.InputFieldShortName->DeselectEvent.Add(this, &LeagueCreateTab::CheckShortName);
  // Editing either field calls off a founding that waits for answers, since those answers would be
  // about the old text.
  m_View.InputFieldName->OnValueChanged.Add(this, [this](const std::string&) { m_FoundWaiting = false; });
  m_View.InputFieldShortName->OnValueChanged.Add(this, [this](const std::string&) { m_FoundWaiting = false; });
  m_View.CheckName->Object().SetActive(false);
  m_View.CheckShortName->Object().SetActive(false);
  m_Flag = UIEntityBase::Pop<LeagueIcon>({}, {this, [this](LeagueIcon& flag) {
                                                flag.SetParent(m_View.LeagueIconAnchor.Object());
                                                m_FlagReady = true;
                                                // The first flag is drawn at random here because
                                                // OnShow may have run before the entity was ready
                                                // and skipped it.
                                                flag.Random();
                                              }});
}

void LeagueCreateTab::OnShow() {
  if (m_FlagReady) m_Flag->Random();
  HotfixMain::NetHelper().AddHandler(m_WhileShown, this);
  m_ErrorKey.clear();
  // The client's own language is the starting choice each time the tab is shown. The language form
  // calls the same method with the player's pick.
  SelectLangue(static_cast<int>(GameCore::Localization().Language()));
}

void LeagueCreateTab::OnHide() {
  // The handlers end first, so answers that arrive after the tab is hidden no longer reach the
  // fields reset below.
  m_WhileShown.End();
  m_View.InputFieldName->SetTextWithoutNotify("");
  m_View.InputFieldShortName->SetTextWithoutNotify("");
  m_Name = {};
  m_ShortName = {};
  m_FoundWaiting = false;
  m_View.CheckName->Object().SetActive(false);
  m_View.CheckShortName->Object().SetActive(false);
}

void LeagueCreateTab::SelectLangue(int id) {
  m_Langue = id;
  const auto language = TableMgr::FindDataRow<DRMainlanguage>(id);
  m_View.LabLangue->SetText(language ? language->MainLanguage.GetString() : "");
}

void LeagueCreateTab::SetCheck(const Handle<Image>& mark, bool ok) {
  Utility::SetSprite(mark, AssetUtility::GetANewUiAsset(ok ? kOk : kNo), true);
}

// The name is sent as the field shows it, without the blanks around it.
void LeagueCreateTab::CheckName() {
  const std::string name = Trim(m_View.InputFieldName->GetText());
  // The trimmed text must go back into the field because TakeAnswer compares the answer with what
  // the field holds. With "Salt " left there, an answer about "Salt" would not match. Writing it
  // without notifying keeps m_FoundWaiting as it is.
  m_View.InputFieldName->SetTextWithoutNotify(name);
  Check(m_Name, m_View.CheckName, name, IsNameAllowed(name), "U_tipsText04", &League::NcCheckNameVaild);
}

void LeagueCreateTab::CheckShortName() {
  // Unlike the name, the tag is checked and sent as typed, without trimming.
  const std::string& shortName = m_View.InputFieldShortName->GetText();
  Check(m_ShortName, m_View.CheckShortName, shortName, IsShortNameAllowed(shortName), "U_tipsText06",
        &League::NcCheckShortNameVaild);
}

// A text that the server has answered free passes at once; one that breaks the rules here is refused without asking.
void LeagueCreateTab::Check(FieldChecks& field, const Handle<Image>& mark, const std::string& text, bool allowed,
                            const char* refusal, void (*ask)(std::string)) {
  // Free is empty until the server has accepted a text. Without the first test an empty field
  // would equal it and pass as valid.
  field.Valid = !field.Free.empty() && text == field.Free;
  if (field.Valid) return SetCheck(mark, true);
  if (allowed) {
    // Valid is false while the question is open, which is what sends OnCreate into its waiting
    // branch. The text is noted before it is sent so that the answer can be matched.
    field.Asked.Asked(text);
    return ask(text);
  }
  SetCheck(mark, false);
  m_ErrorKey = refusal;
}

void LeagueCreateTab::On(const Msg::NsCheckNameVaild& answer) {
  TakeAnswer(m_Name, m_View.InputFieldName, m_View.CheckName, "U_tipsText05", answer.Vaild);
}

void LeagueCreateTab::On(const Msg::NsCheckShortNameVaild& answer) {
  TakeAnswer(m_ShortName, m_View.InputFieldShortName, m_View.CheckShortName, "U_tipsText07", answer.Vaild);
}

// An answer about a text that the field no longer holds decides nothing, but may be the last that Found waits for.
void LeagueCreateTab::TakeAnswer(FieldChecks& field, const Handle<CommonInputField>& input, const Handle<Image>& mark,
                                 const char* refusal, bool free) {
  if (field.Asked.Answers(input->GetText())) {
    field.Valid = free;
    // Keeping the accepted text spares a second question when the field is left again unchanged; a
    // refusal clears it.
    field.Free = free ? input->GetText() : "";
    SetCheck(mark, free);
    if (!free) m_ErrorKey = refusal;
  }
  FoundIfWaiting();
}

void LeagueCreateTab::FoundIfWaiting() {
  // Both fields must have their answers: if the name's comes first while the tag's is due, this
  // returns and the tag's answer tries again.
  if (!m_FoundWaiting || m_Name.Asked.Waiting() || m_ShortName.Asked.Waiting()) return;
  // Cleared before the call so that a later answer does not start the founding a second time. If a
  // field was refused, OnCreate shows its error instead.
  m_FoundWaiting = false;
  OnCreate();
}

void LeagueCreateTab::OnCreate() {
  // The research group must reach the table's value: with 3 required, 2 is refused and 3 passes.
  // This comes before the field checks, so no founding waits for answers while the group is too
  // low.
  if (GetFloatConst(TableConst::UnionCreateGroup) >
      static_cast<float>(ModelManager::Get<CollegeTech>().CurResearchGroup)) {
    return ErrorCodeManager::ShowLocalizedMessage("U_tipsText08");
  }
  if (!m_Name.Valid || !m_ShortName.Valid) {
    // A tap on Found takes the keyboard from the field first, which sends its text to be checked: the answers decide.
    if (m_Name.Asked.Waiting() || m_ShortName.Asked.Waiting()) {
      m_FoundWaiting = true;
      return;
    }
    // Nothing has failed yet: a field has not been left.
    return ErrorCodeManager::ShowLocalizedMessage(m_ErrorKey.empty() ? "LeagueCreateUnchecked" : m_ErrorKey);
  }
  League::LeagueIcon flag;
  flag.BackGround = m_Flag->IconType();
  // Colours and icons are added in step, so the same index in both lists belongs to the same area
  // of the flag.
  for (const auto& area : m_Flag->Icon().Areas) {
    flag.BackColors.push_back(area.Color());
    flag.Icons.push_back(area.Icon());
  }
  // Nothing is founded yet: the prompt gets all the details, and its OK button sends the request.
  UIExtension::OpenUIForm(UIFormId::LeagueCreatePrompt,
                          League::LeagueSimpleInfo(m_View.InputFieldName->GetText(),
                                                   m_View.InputFieldShortName->GetText(), m_Langue, flag));
}

}  // namespace velmora
