#pragma once

#include <string>
#include <vector>

#include "models/world/UserMapSign.h"
#include "ui/UIFormController.h"
#include "ui/widgets/LoopList.h"
#include "ui/widgets/ShortList.h"
#include "views/search/MapSignList.h"

namespace velmora {

class Text;

// The player's bookmarks, by tag.
class MapSignListFormController : public UGuiFormController {
 public:
  void OnInit(const UserData& userData, UIForm& form) override;
  void OnOpen(const UserData& userData) override;

 private:
  // A row of the list, with its pattern's elements.
  struct SignRow : ListRow {
    explicit SignRow(ListCell& cell) : ListRow(cell) { View.Bind(RC()); }
    MapSignListView::MapSignItemView View;
  };

  using Self = MapSignListFormController;

  static constexpr int kAllTags = -1;

  struct SignTag {
    int Id;
    std::string Name;
  };

  // A tab of the tag bar. Its button is wired once; the form tells it which tag it stands for.
  class TagButton : public ListRow {
   public:
    explicit TagButton(ListCell& cell);
    void Show(const SignTag& tag, bool selected, Delegate<void(int)> onSelect);

   private:
    void Tap() { m_OnSelect(m_TagId); }

    MapSignListView::TagBtnItemView m_View;
    int m_TagId = kAllTags;
    Delegate<void(int)> m_OnSelect;
  };

  // The tab of all signs, then one for each tag.
  void InitSignTagBtns();
  void FillTag(TagButton& button, int index);
  void TapTag(int tagId);
  void SelectTag(int tagId);
  void DataFilterByTagId(bool keepPosition);
  void RefreshSignNum();
  void OnSignsChanged();
  void FillRow(SignRow& row, int index);

  Color m_SignNumOriginalColor;
  std::vector<SignTag> m_Tags;
  ShortList<TagButton> m_TagButtons;
  LoopList<SignRow> m_List;
  std::vector<UserMapSign::MapSign> m_Signs;
  int m_TagId = kAllTags;
  MapSignListView m_View;  // the elements of its template, bound once
};

}  // namespace velmora
