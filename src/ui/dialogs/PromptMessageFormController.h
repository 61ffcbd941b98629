#pragma once

#include <string>

#include "engine/text/Markup.h"
#include "ui/UIFormController.h"

namespace velmora {

struct PromptMessageParam {
  ShownText Title;
  ShownText Content;
};

// A text to read, such as the rules of a screen.
class PromptMessageFormController : public UGuiFormController {
 public:
  using PromptMessageParam = velmora::PromptMessageParam;
  using Parameters = PromptMessageParam;
  static Parameters Sample();

  void OnOpen(const UserData& userData) override;
};

}  // namespace velmora
