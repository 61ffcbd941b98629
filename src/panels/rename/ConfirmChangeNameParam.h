#pragma once

#include <limits>
#include <string>
#include <variant>

#include "base/Delegate.h"
#include "base/ForeignText.h"
#include "engine/text/Markup.h"

namespace velmora {

// For the form ConfirmChangeName. The dialog checks nothing and sends nothing: `m_Confirm` does.
struct ConfirmChangeNameParam {
  // The row of Slgprop that a rename uses up.
  int m_ItemId = 0;
  int m_ItemNum = 0;
  ShownText m_Title;
  ShownText m_Desc;
  Delegate<void(const std::string& name)> m_Confirm;
  // What the field holds at first: the player's own words, or another captain's (a remark that an officer wrote).
  std::variant<std::string, ForeignText> m_Originate;
  bool m_NeedCost = true;
  int minCharNum = 0;
  int maxCharNum = std::numeric_limits<int>::max();
  // Confirming waits for the count-down of `SetLastTime`.
  bool IsTimeLmt = false;
  // The player cannot dismiss the dialog.
  bool IsMustChange = false;
  bool CloseUiWhenComfirm = false;
  bool CanRandomName = false;
  bool IsGuide = false;
};

}  // namespace velmora
