#pragma once

#include <string>

#include "engine/text/Markup.h"
#include "ui/UIFormController.h"
#include "views/ui/PromptMessage.h"

namespace velmora {

struct PromptMessageParam {
  ShownText Title;
  ShownText Content;
};

// A text to read, such as the rules of a screen.
class PromptMessageFormController : public UGuiFormController {
 public:
  void OnInit(const UserData& userData, UIForm& form) override;
  using PromptMessageParam = velmora::PromptMessageParam;
  using Parameters = PromptMessageParam;
  static Parameters Sample();

  void OnOpen(const UserData& userData) override;

 private:
  PromptMessageView m_View;  // the elements of its template, bound once
};

}  // namespace velmora
