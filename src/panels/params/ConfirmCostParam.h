#pragma once

#include <string>

#include "base/Delegate.h"

namespace velmora {

// The user data of the form ConfirmCostSlgProp.
struct ConfirmCostParam {
  // A row of Slgprop.
  int m_ItemId = 0;
  int m_ItemNum = 0;
  std::string m_BtnText = {};
  std::string m_Desc = {};
  Action m_Comfirm = {};
};

}  // namespace velmora
