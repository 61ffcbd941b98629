/*
 * Supplies the desktop publisher with two functions: one looks up a product in the recharge table,
 * the other puts a yes-or-no question to the player in the game's confirm dialog.
 */
#include "app/DesktopPublisherPages.h"

#include "core/services/localization/Localize.h"
#include "data/TableMgr.h"
#include "data/rows/DRRechargetable.h"
#include "ui/UIExtension.h"
#include "ui/dialogs/ConfirmFormController.h"
#include "ui/ids/ui/DialogsShared.h"

namespace velmora {
namespace {

std::optional<DesktopProduct> FindProduct(const std::string& productId) {
  for (const auto& row : TableMgr::Rows<DRRechargetable>()) {
    // The product id is compared with the Price column, and the first matching row wins. An
    // unknown id gives nullopt.
    if (row.Price == productId) return DesktopProduct{row.Name, row.Description, "USD", Format("{0}", row.USD)};
  }
  return std::nullopt;
}

void Ask(const DesktopQuestion& question) {
  // A topic of Login would give the text keys Publisher_LoginTitle and Publisher_Login, so a new
  // topic needs both.
  const std::string page = Format("Publisher_{0}", question.Topic);
  // Both actions hold their own copy of the question, because the player answers after this
  // function has returned.
  const Action refuse{kUnowned, [question] { question.Answer(false); }};
  const Action agree{kUnowned, [question] { question.Answer(true); }};
  UIExtension::OpenUIForm(UIFormId::Confirm,
                          ConfirmParameters(Localize(page + "Title"), Localize(page, question.Subject), refuse, agree));
}

}  // namespace

DesktopPublisherOptions DesktopPublisherPages() { return {FindProduct, Ask}; }

}  // namespace velmora
