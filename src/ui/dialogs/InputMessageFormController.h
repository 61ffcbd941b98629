#pragma once

#include <string>
#include <variant>

#include "engine/text/Markup.h"
#include "ui/UIFormController.h"
#include "views/ui/InputMessage.h"

namespace velmora {

struct InputMessageOpenParam {
  ShownText Title;
  // What the field holds at first: the player's own words, or words in force that others wrote (a notice).
  std::variant<std::string, ForeignText> Content;
  Delegate<void(const std::string&)> ConfirmCallback;
  // Seconds for which the text cannot be confirmed yet.
  int64_t CountTime = 0;
  // A wide character counts as two.
  int CharLimit = 0;
};

// Asks for a text.
class InputMessageFormController : public UGuiFormController {
 public:
  using InputMessageOpenParam = velmora::InputMessageOpenParam;
  using Parameters = InputMessageOpenParam;
  static Parameters Sample();

  void OnInit(const UserData& userData, UIForm& form) override;
  void OnOpen(const UserData& userData) override;
  void OnClose(const UserData& userData) override;

 private:
  using Self = InputMessageFormController;

  void StartCoolDown();
  void EndCoolDown();
  char32_t Validate(const std::string& text, int caret, char32_t typed) const;
  void OnTextChanged();
  void ShowLength();
  void Confirm();

  InputMessageOpenParam m_Param;
  InputMessageView m_View;  // the elements of the template, bound once in OnInit
  bool m_Editable = true;
};

}  // namespace velmora
