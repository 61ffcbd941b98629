#pragma once

#include "ui/UIFormController.h"
#include "views/world/ResourceDetail.h"
#include "world/popup/GridPopupParameters.h"

namespace velmora {

// The detail of a resource cell, a monster or a collecting fleet. It takes the cell pop-up's own parameters.
class ResourceDetailFormController : public UGuiFormController {
 public:
  using Parameters = GridPopupParameters;
  static Parameters Sample();

  void OnInit(const UserData& userData, UIForm& form) override;
  void OnOpen(const UserData& userData) override;

 private:
  template <class Panel>
  void ShowContentInfo(std::string_view titleKey, const UserData& content);
  ResourceDetailView m_View;  // the elements of its template, bound once
};

}  // namespace velmora
