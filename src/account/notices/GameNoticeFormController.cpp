/*
 * Lists the game notices and unfolds the text of the one that is tapped. The list asks FillTitle
 * for each row, the row hands its taps back to the form, and the form marks the notice as read and
 * moves its single content panel below that title. The notices and their read marks live in
 * GameNoticeModel.
 */
#include "account/notices/GameNoticeFormController.h"

#include "base/DateTime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "models/ModelManager.h"

namespace velmora {

NoticeTitleRow::NoticeTitleRow(ListCell& cell) : ListRow(cell) {
  m_View.Bind(RC());
  // Added once for the row's life; Show changes only the notice and the callback that a tap uses.
  m_View.ItemButton->OnClick.Add(this, &NoticeTitleRow::Tap);
}

void NoticeTitleRow::Show(const GameNoticeValue& notice, Delegate<void(NoticeTitleRow&)> onTap) {
  m_Notice = notice;
  m_OnTap = std::move(onTap);
  const DateTime begin = DateTime::FromUnixSeconds(notice.BeginTime).ToLocalTime();
  m_View.TitleTxt->SetText(notice.Title);
  // Padded with zeros: 5 March 2024 reads 2024.03.05, in the player's local time.
  m_View.BeginTimeTxt->SetText(Format("{0:D4}.{1:D2}.{2:D2}", begin.Year(), begin.Month(), begin.Day()));
  m_View.NewTips.Object()->SetActive(ModelManager::Get<GameNoticeModel>().IsNoticeUnRead(notice.Id));
}

void GameNoticeFormController::OnInit(const UserData& userData, UIForm& form) {
  UGuiFormController::OnInit(userData, form);
  m_View.Bind(RC());
  m_Titles.Bind(m_View.Content.Object(), m_View.NoticeTitleItem.Object(), {this, &GameNoticeFormController::FillTitle});
}

void GameNoticeFormController::OnOpen(const UserData& userData) {
  UGuiFormController::OnOpen(userData);
  // The panel and the remembered title may be left from the last opening, whose rows OnClose has
  // cleared.
  m_View.NoticeContentItem->SetActive(false);
  m_UnfoldedTitle = nullptr;
  const auto& notices = ModelManager::Get<GameNoticeModel>().NoticeValueList();
  m_Titles.Show(static_cast<int>(notices.size()));
  m_View.NoNotices.Object()->SetActive(notices.empty());
}

void GameNoticeFormController::OnClose(const UserData& userData) {
  m_Titles.Clear();
  UGuiFormController::OnClose(userData);
}

void GameNoticeFormController::FillTitle(NoticeTitleRow& row, int index) {
  row.Show(ModelManager::Get<GameNoticeModel>().NoticeValueList().at(index),
           {this, &GameNoticeFormController::OnClickNoticeTitle});
}

void GameNoticeFormController::OnClickNoticeTitle(NoticeTitleRow& title) {
  const GameNoticeValue& notice = title.Notice();
  ModelManager::Get<GameNoticeModel>().SetNoticeAsRead(notice.Id);
  GameNoticeView::NoticeTitleItemView titleView;  // the keys of its collector
  titleView.Bind(title.RC());
  // The row is not filled again after a tap, so its mark is hidden by hand.
  titleView.NewTips.Object()->SetActive(false);

  const Handle<SceneObject> row = title.Object();
  // A tap on the unfolded title folds it; a tap on another moves the panel there.
  m_UnfoldedTitle = m_UnfoldedTitle == row ? nullptr : row;
  m_View.NoticeContentItem->SetActive(static_cast<bool>(m_UnfoldedTitle));
  if (!m_UnfoldedTitle) return;
  m_View.ContentTxt->SetText(notice.Content);
  // From the end, so that moving the panel does not shift the title.
  m_View.NoticeContentItem->SetAsLastSibling();
  // With the panel first and titles A and B after it, sending it to the end puts B at 1, so the
  // panel goes to 2, right below B.
  m_View.NoticeContentItem->SetSiblingIndex(row->SiblingIndex() + 1);
}

}  // namespace velmora
