#pragma once

#include <string>
#include <variant>
#include <vector>

#include "base/ForeignText.h"
#include "ui/UIFormController.h"
#include "views/search/MapSignInsert.h"

namespace velmora {

class InputField;

struct MapSignInsertParam {
  // Proposed for a cell that has no sign yet: the game's name of the place, or the words of its owner's name.
  std::variant<std::string, ForeignText> Name;
  Vector2Int Pos{};
};

// Bookmarks a cell, or changes the bookmark that it has.
class MapSignInsertFormController : public UGuiFormController {
 public:
  using MapSignInsertParam = velmora::MapSignInsertParam;
  using Parameters = MapSignInsertParam;
  static Parameters Sample();

  void OnInit(const UserData& userData, UIForm& form) override;
  void OnOpen(const UserData& userData) override;

 private:
  using Self = MapSignInsertFormController;

  struct MapSignTagItem {
    int TagId;
    MapSignInsertView::SignTagItemView View;
  };

  void InitSignTags();
  void SetSignInfo();
  void SelectTag(int tagId);
  void BtnOkClick();
  void SendAddMapSign();
  void OnAddMapSign();

  std::vector<MapSignTagItem> m_TagItems;
  MapSignInsertParam m_Param;
  int m_TagId = 0;
  MapSignInsertView m_View;  // the elements of its template, bound once
};

}  // namespace velmora
