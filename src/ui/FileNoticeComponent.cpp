#include "ui/FileNoticeComponent.h"

#include "base/Files.h"
#include "core/services/localization/Localize.h"
#include "data/TableMgr.h"
#include "data/rows/DRUidefination.h"
#include "data/table/DataTableSet.h"
#include "game/ErrorCodeManager.h"
#include "ui/UIExtension.h"
#include "ui/dialogs/PromptMessageFormController.h"
#include "ui/ids/account/Login.h"
#include "ui/ids/city/Hud.h"
#include "ui/ids/pve/screens/Battle.h"
#include "ui/ids/pve/screens/Flow.h"
#include "ui/ids/ui/DialogsShared.h"

namespace velmora {
namespace {

Markup Lines(const std::vector<FileNotice>& notices, std::string_view between) {
  Markup lines;
  for (const FileNotice& notice : notices) {
    if (!lines.Empty()) lines += between;
    lines += Localize(notice.TextKey, notice.FileName);
  }
  return lines;
}

// The screen of the game that the player is on: a dungeon's run, or else the harbour (the sea included); none while the
// game's or the dungeon's loading is over it. A run opens over the harbour, which stays open beneath it, so nothing
// else is asked before the harbour is there: each question reads the table of forms, which the start has not loaded,
// so nothing at all is asked before that table is there.
std::optional<FormId> ScreenOn() {
  const auto tables = TableMgr::GetDataTableManager();
  if (!tables || !tables->HasDataTable<DRUidefination>()) return std::nullopt;
  if (!UIExtension::GetUIFormByTableId(UIFormId::SLGMain)) return std::nullopt;
  if (UIExtension::IsOpenOrLoading(UIFormId::Loading) || UIExtension::IsOpenOrLoading(UIFormId::InstanceLoading)) {
    return std::nullopt;
  }
  return UIExtension::GetUIFormByTableId(UIFormId::PveBattle) ? UIFormId::PveBattle : UIFormId::SLGMain;
}

}  // namespace

void FileNoticeComponent::Update() {
  if (!m_ScreenShown) {
    // During the loading and the login the player is looking elsewhere, and a form opened then would be closed.
    const std::optional<FormId> screen = ScreenOn();
    if (!screen) return;
    m_ScreenShown = true;
    const auto notices = FileNotices::Take();
    if (notices.empty()) return;
    m_Dialog = {.Screen = *screen, .Content = Lines(notices, "\n\n")};
    OpenDialog();
    return;
  }
  // A game that starts straight into a dungeon's run shows the harbour for a moment first, and the run's screen
  // closes what was over it: the dialog goes with the player to the screen where he now is, and stays there until he
  // closes it.
  if (m_Dialog && !UIExtension::IsOpenOrLoading(UIFormId::PromptMessage)) {
    if (const std::optional<FormId> screen = ScreenOn(); screen == m_Dialog->Screen) {
      m_Dialog.reset();
    } else if (screen) {
      m_Dialog->Screen = *screen;
      OpenDialog();
    }
  }
  const auto notices = FileNotices::Take();
  if (!notices.empty()) ErrorCodeManager::ShowMessage(Lines(notices, "\n"));
}

void FileNoticeComponent::OpenDialog() const {
  UIExtension::OpenUIForm(UIFormId::PromptMessage,
                          PromptMessageParam{.Title = Localize("FileNoticeTitle"), .Content = m_Dialog->Content});
}

}  // namespace velmora
