#include "account/notices/GameNoticeFormController.h"

#include "account/FormParts.h"
#include "base/DateTime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "models/ModelManager.h"
#include "models/account/GameNoticeModel.h"

namespace velmora {

void GameNoticeFormController::OnInit(const UserData& userData, UIForm& form) {
  UGuiFormController::OnInit(userData, form);
  m_Content = RC().Get("Content");
  m_NoticeContentItem = RC().Get("NoticeContentItem");
}

void GameNoticeFormController::OnOpen(const UserData& userData) {
  UGuiFormController::OnOpen(userData);
  CleanItems();
  RefreshItems();
}

void GameNoticeFormController::CleanItems() {
  m_NoticeContentItem->SetActive(false);
  for (const auto& title : std::exchange(m_TitleItemList, {})) title->Destroy();
}

void GameNoticeFormController::RefreshItems() {
  const auto& notices = ModelManager::Get<GameNoticeModel>().NoticeValueList();
  for (const GameNoticeValue& notice : notices) AddTitle(notice);
  RC().Get("NoNotices")->SetActive(notices.empty());
}

void GameNoticeFormController::AddTitle(const GameNoticeValue& notice) {
  ReferenceCollector& title = AddCell(RC().Get("NoticeTitleItem"), m_Content);
  const DateTime begin = DateTime::FromUnixSeconds(notice.BeginTime).ToLocalTime();
  title.Get<Text>("TitleTxt")->SetText(notice.Title);
  title.Get<Text>("BeginTimeTxt")->SetText(Format("{0:D4}.{1:D2}.{2:D2}", begin.Year(), begin.Month(), begin.Day()));
  title.Get("NewTips")->SetActive(ModelManager::Get<GameNoticeModel>().IsNoticeUnRead(notice.Id));
  title.Get<Button>("ItemButton")->OnClick.Add(this, [this, &title, notice] { OnClickNoticeTitle(title, notice); });
  m_TitleItemList.push_back(title.Object());
}

void GameNoticeFormController::OnClickNoticeTitle(ReferenceCollector& title, const GameNoticeValue& notice) {
  ModelManager::Get<GameNoticeModel>().SetNoticeAsRead(notice.Id);
  title.Get("NewTips")->SetActive(false);

  const Handle<SceneObject> row = title.Object();
  m_UnfoldedTitle = m_UnfoldedTitle == row ? nullptr : row;
  m_NoticeContentItem->SetActive(static_cast<bool>(m_UnfoldedTitle));
  if (!m_UnfoldedTitle) return;
  RC().Get<Text>("ContentTxt")->SetText(notice.Content);
  // From the end, so that moving the panel does not shift the title.
  m_NoticeContentItem->SetAsLastSibling();
  m_NoticeContentItem->SetSiblingIndex(row->SiblingIndex() + 1);
}

}  // namespace velmora
