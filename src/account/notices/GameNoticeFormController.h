#pragma once

#include <vector>

#include "ui/UIFormController.h"

namespace velmora {

struct GameNoticeValue;

// The operators' notices as a list of titles. One at a time unfolds its text below its title.
class GameNoticeFormController : public UGuiFormController {
 public:
  void OnInit(const UserData& userData, UIForm& form) override;
  void OnOpen(const UserData& userData) override;

 private:
  void CleanItems();
  void RefreshItems();
  void AddTitle(const GameNoticeValue& notice);
  void OnClickNoticeTitle(ReferenceCollector& title, const GameNoticeValue& notice);

  Handle<SceneObject> m_Content;
  Handle<SceneObject> m_NoticeContentItem;
  std::vector<Handle<SceneObject>> m_TitleItemList;
  Handle<SceneObject> m_UnfoldedTitle;
};

}  // namespace velmora
