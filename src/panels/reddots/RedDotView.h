#pragma once

#include "panels/reddots/RedDotController.h"
#include "ui/UIEntityBase.h"
#include "views/panels/RedPoint.h"

namespace velmora {

// One badge: a count, or a plain dot. Set up with a RedDotParam.
class RedDotView : public UIEntityBase {
 public:
  RedDotView() : UIEntityBase("RedPoint") {}

  // 0 hides it.
  void SetNum(int num);
  void Recycle() override;

 protected:
  void Init() override;
  void Setup(const UserData& userData) override;

 private:
  RedDotController::RedDotParam m_Param;
  RedPointView m_View;  // the elements of its template, bound once
};

}  // namespace velmora
