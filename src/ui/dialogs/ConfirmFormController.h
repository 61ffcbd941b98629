#pragma once

#include <string>

#include "engine/text/Markup.h"
#include "ui/UIFormController.h"

namespace velmora {

// An empty text shows the default one.
struct ConfirmParameters {
  ConfirmParameters(ShownText description, Action onConfirm)
      : ConfirmParameters("", std::move(description), std::move(onConfirm)) {}
  ConfirmParameters(ShownText title, ShownText description, Action onConfirm)
      : ConfirmParameters(std::move(title), std::move(description), Action(), std::move(onConfirm)) {}
  ConfirmParameters(ShownText title, ShownText description, Action onCancel, Action onConfirm)
      : ConfirmParameters(std::move(title), std::move(description), "", "", std::move(onCancel), std::move(onConfirm)) {
  }
  ConfirmParameters(ShownText title, ShownText description, ShownText cancel, ShownText confirm, Action onCancel,
                    Action onConfirm)
      : Title(std::move(title)),
        Description(std::move(description)),
        Cancel(std::move(cancel)),
        Confirm(std::move(confirm)),
        OnCancel(std::move(onCancel)),
        OnConfirm(std::move(onConfirm)) {}

  ShownText Title;
  ShownText Description;
  ShownText Cancel;
  ShownText Confirm;
  Action OnCancel;
  Action OnConfirm;
};

// Asks a question with two answers.
class ConfirmFormController : public UGuiFormController {
 public:
  using ConfirmParameters = velmora::ConfirmParameters;
  using Parameters = ConfirmParameters;
  static Parameters Sample();

  void OnOpen(const UserData& userData) override;

 private:
  void ShowText(std::string_view element, const ShownText& text, std::string_view defaultKey);
  void AnswerWith(std::string_view button, const Action& answer);
};

}  // namespace velmora
