/*
 * Declares the two-answer question form and the value that it opens with. A caller builds
 * ConfirmParameters with as many texts and actions as it needs and opens the form with it; the
 * controller shows the texts and ties each action to its button.
 */
#pragma once

#include <memory>
#include <string>

#include "engine/text/Markup.h"
#include "ui/UIFormController.h"

namespace velmora {

class Button;
class Text;
struct ConfirmView;

// An empty text shows the default one.
struct ConfirmParameters {
  // The shorter constructors hand on to the longer ones and end in the one with six arguments,
  // which alone sets the members. What they leave out is passed on empty: two arguments give no
  // title, no button texts and no cancel action.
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
  // Declaring a sample also makes opening this form with nothing an error in the log.
  static Parameters Sample();

  ConfirmFormController();
  // Defined in the source file, because deleting the view needs the whole type and ConfirmView is
  // only declared here.
  ~ConfirmFormController() override;

  void OnInit(const UserData& userData, UIForm& form) override;
  void OnOpen(const UserData& userData) override;

 private:
  void ShowText(const Handle<Text>& element, const ShownText& text, std::string_view defaultKey);
  void AnswerWith(const Handle<Button>& button, const Action& answer);

  // Held apart, so that the many files that ask a question do not read the template's view.
  std::unique_ptr<ConfirmView> m_View;
};

}  // namespace velmora
