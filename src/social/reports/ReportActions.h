// What the lock and delete buttons of the report forms do. The forms change when the mail model tells of the answer.
#pragma once

#include "base/Delegate.h"
#include "base/Scope.h"
#include "messages/Forward.h"

namespace velmora {

class CommonButton;
class Text;

class ReportActions {
 public:
  // Asks for the opposite lock of the held head; nothing without one.
  static void ToggleLock(Msg::EMailType mailType, int64_t mailId);
  // A locked mail is refused with its message; any other is removed once the player confirms.
  static void Delete(Msg::EMailType mailType, int64_t mailId);

  // While the scope lasts, the label (if any) follows the lock of this mail, and `onDelete` runs when it is deleted.
  // Other mails' changes are not this form's.
  static void Follow(Scope& scope, Msg::EMailType mailType, int64_t mailId, const Handle<Text>& lockLabel,
                     Action onDelete);
};

}  // namespace velmora
