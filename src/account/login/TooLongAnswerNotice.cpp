#include "account/login/TooLongAnswerNotice.h"

#include "base/Format.h"
#include "core/services/localization/Localize.h"
#include "ui/UIExtension.h"
#include "ui/dialogs/ConfirmFormController.h"
#include "ui/ids/ui/DialogsShared.h"

namespace velmora {
namespace {

constexpr double kBytesPerMegabyte = 1 << 20;

}  // namespace

void TellTooLongAnswer(int32_t length, const Action& back) {
  // One word is enough while the player reads it, however many answers were stepped over.
  if (UIExtension::IsOpenOrLoading(UIFormId::Confirm)) return;
  UIExtension::OpenUIForm(UIFormId::Confirm,
                          ConfirmParameters(Localize("Net_TooLongTitle"),
                                            Localize("Net_TooLong", Format("{0:F1}", length / kBytesPerMegabyte)),
                                            Localize("Net_TooLongStay"), Localize("Net_TooLongBack"), Action(), back));
}

}  // namespace velmora
