#pragma once

#include "data/PlayerAttributes.h"
#include "ui/UIEntityBase.h"
#include "views/panels/Attr.h"

namespace velmora {

// One attribute of a ship part, as a line of text.
class Attr : public UIEntityBase {
 public:
  struct Param {
    EPlayerAttr m_Type{};
    int m_Num = 0;
  };

  Attr() : UIEntityBase("Attr") {}

  void Init() override;

 protected:
  void Setup(const UserData& userData) override;

 private:
  AttrView m_View;  // the elements of its template, bound once
};

}  // namespace velmora
