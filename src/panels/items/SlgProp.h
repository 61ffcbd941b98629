#pragma once

#include "ui/UIEntityBase.h"
#include "views/panels/SLGProp.h"

namespace velmora {

// A line of a battle report: a resource, and how much of it was won or lost.
class SlgProp : public UIEntityBase {
 public:
  enum class eSlgProp { SP_Item, SP_Resource };

  struct LoadSlgpropAssetParam {
    eSlgProp Type{};
    // A row of Slgprop or of Slgcurrency, which gives the icon.
    int TableId = 0;
    std::string name = {};
    int count = 0;
  };

  SlgProp() : UIEntityBase("SLGProp") {}

  void Init() override;

  // 0 hides the count, and a loss is red.
  void SetCount(int count);

 protected:
  void Setup(const UserData& userData) override;

 private:
  SLGPropView m_View;  // the elements of its template, bound once
};

using LoadSlgpropAssetParam = SlgProp::LoadSlgpropAssetParam;

}  // namespace velmora
