#pragma once

#include <string>
#include <vector>

#include "models/world/UserMapSign.h"
#include "ui/UIFormController.h"
#include "ui/widgets/LoopList.h"

namespace velmora {

class Text;

// The player's bookmarks, by tag.
class MapSignListFormController : public UGuiFormController {
 public:
  void OnInit(const UserData& userData, UIForm& form) override;
  void OnOpen(const UserData& userData) override;

 private:
  using Self = MapSignListFormController;

  static constexpr int kAllTags = -1;

  struct TagBtnItem {
    int TagId;
    Handle<SceneObject> Selected;
  };

  // The tab of all signs, then one for each tag.
  void InitSignTagBtns();
  void AddTagBtnItem(int id, const std::string& name);
  void SelectTag(int tagId);
  void DataFilterByTagId(bool keepPosition);
  void RefreshSignNum();
  void OnSignsChanged();
  void FillRow(LoopList::Cell& row, int index);

  Handle<Text> m_TextCount;
  Color m_SignNumOriginalColor;
  std::vector<TagBtnItem> m_TagBtnItems;
  LoopList m_List;
  std::vector<UserMapSign::MapSign> m_Signs;
  int m_TagId = kAllTags;
};

}  // namespace velmora
