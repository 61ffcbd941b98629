#include "ui/FileNoticeComponent.h"

#include "base/Files.h"
#include "core/services/localization/Localize.h"
#include "game/ErrorCodeManager.h"
#include "ui/UIExtension.h"
#include "ui/dialogs/PromptMessageFormController.h"

namespace velmora {
namespace {

std::string Lines(const std::vector<FileNotice>& notices, std::string_view between) {
  std::string lines;
  for (const FileNotice& notice : notices) {
    if (!lines.empty()) lines += between;
    lines += Localize(notice.TextKey, notice.FileName);
  }
  return lines;
}

}  // namespace

void FileNoticeComponent::Update() {
  if (!m_HarbourShown) {
    // During the loading and the login the player is looking elsewhere, and a form opened then would be closed.
    if (!UIExtension::GetUIFormByTableId(UIFormId::SLGMain) || UIExtension::IsOpenOrLoading(UIFormId::Loading)) return;
    m_HarbourShown = true;
    const auto notices = FileNotices::Take();
    if (notices.empty()) return;
    UIExtension::OpenUIForm(UIFormId::PromptMessage, PromptMessageParam{.Title = Localize("FileNoticeTitle"),
                                                                        .Content = Lines(notices, "\n\n")});
    return;
  }
  const auto notices = FileNotices::Take();
  if (!notices.empty()) ErrorCodeManager::ShowMessage(Lines(notices, "\n"));
}

}  // namespace velmora
