#pragma once

#include "ui/UIFormController.h"
#include "views/world/Goods.h"
#include "world/exchange/UserGoodsTemplate.h"

namespace velmora {

// One trade good: its home port, what it is, and what its merchant asks for it.
class GoodsFormController : public UGuiFormController {
 public:
  using Self = GoodsFormController;
  using Parameters = OpenGoodsFormControllerEvent;
  static Parameters Sample();

  void OnInit(const UserData& userData, UIForm& form) override;
  void OnOpen(const UserData& userData) override;

 private:
  GoodsView m_View;  // the elements of its template, bound once
};

}  // namespace velmora
