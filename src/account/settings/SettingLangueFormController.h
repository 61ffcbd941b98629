#pragma once

#include <map>

#include "core/services/localization/Language.h"
#include "ui/UIFormController.h"
#include "ui/widgets/ShortList.h"
#include "views/account/SettingLangue.h"

namespace velmora {

// Chooses the language. A change ends in a new login, so that every screen is built again with the new texts.
class SettingLangueFormController : public UGuiFormController {
 public:
  void OnInit(const UserData& userData, UIForm& form) override;
  void OnOpen(const UserData& userData) override;

 private:
  using Self = SettingLangueFormController;

  // One cell for each row of Systemlanguage.
  void FillLangue(ListCell& cell, int index);
  void SelectLangue(Language language);
  void OnClickOK();
  void ConfirmChangeLangue();
  void OnLoadDictionarySuccess();

  ShortList<> m_Langues;
  std::map<Language, Handle<SceneObject>> m_SelectedMarks;
  Language m_LangueId{};
  // The change goes through even if the form is closed before the texts have loaded.
  Scope m_WhileLoadingTexts;
  SettingLangueView m_View;  // the elements of its template, bound once
};

}  // namespace velmora
