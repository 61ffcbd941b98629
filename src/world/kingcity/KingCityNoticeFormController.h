#pragma once

#include <climits>

#include "data/rows/Forward.h"
#include "ui/UIFormController.h"
#include "views/world/KingCityNotice.h"

namespace velmora {

// The great king's notice, which every player may read; the king may publish a new one once a cool-down has passed.
class KingCityNoticeFormController : public UGuiFormController {
 public:
  using Self = KingCityNoticeFormController;
  using Parameters = Ptr<const DRKingcity>;
  static Parameters Sample();

  // Whether a further character may follow the text: the limit counts CJK characters twice.
  static bool Accepts(const std::string& text, int maxLength);

  void OnInit(const UserData& userData, UIForm& form) override;
  void OnOpen(const UserData& userData) override;
  void OnClose(const UserData& userData) override;
  void OnEscape() override;

 private:
  bool CheckReturn();
  void OnClickConfirmBtn();
  void OnClickTranslateBtn();
  void Refresh();
  void RefreshNotice();
  bool CanEdit() const;
  void ShowCutDownTimer();

  int MaxLength = INT_MAX;
  bool isEditorState = false;
  bool isTranslate = false;
  KingCityNoticeView m_View;  // the elements of its template, bound once
};

}  // namespace velmora
