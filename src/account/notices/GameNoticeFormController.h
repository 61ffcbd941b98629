#pragma once

#include "base/Delegate.h"
#include "models/account/GameNoticeModel.h"
#include "ui/UIFormController.h"
#include "ui/widgets/ShortList.h"
#include "views/account/GameNotice.h"

namespace velmora {

class Text;

// A notice's title line, which unfolds its text when tapped.
class NoticeTitleRow : public ListRow {
 public:
  explicit NoticeTitleRow(ListCell& cell);
  void Show(const GameNoticeValue& notice, Delegate<void(NoticeTitleRow&)> onTap);
  const GameNoticeValue& Notice() const { return m_Notice; }

 private:
  void Tap() { m_OnTap(*this); }

  GameNoticeValue m_Notice;
  Delegate<void(NoticeTitleRow&)> m_OnTap;
  GameNoticeView::NoticeTitleItemView m_View;  // the row's elements
};

// The operators' notices as a list of titles. One at a time unfolds its text below its title.
class GameNoticeFormController : public UGuiFormController {
 public:
  void OnInit(const UserData& userData, UIForm& form) override;
  void OnOpen(const UserData& userData) override;
  void OnClose(const UserData& userData) override;

 private:
  void FillTitle(NoticeTitleRow& row, int index);
  void OnClickNoticeTitle(NoticeTitleRow& row);

  ShortList<NoticeTitleRow> m_Titles;
  Handle<SceneObject> m_UnfoldedTitle;
  GameNoticeView m_View;  // the elements of its template, bound once
};

}  // namespace velmora
