#pragma once

#include <string>

#include "base/Delegate.h"
#include "engine/text/Markup.h"

namespace velmora {

// The user data of the form ConfirmCostSlgProp.
struct ConfirmCostParam {
  // A row of Slgprop.
  int m_ItemId = 0;
  int m_ItemNum = 0;
  ShownText m_BtnText = {};
  ShownText m_Desc = {};
  Action m_Comfirm = {};
};

}  // namespace velmora
