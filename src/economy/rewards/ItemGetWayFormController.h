#pragma once

#include "data/rows/Forward.h"
#include "ui/UIFormController.h"
#include "ui/widgets/ShortList.h"
#include "views/economy/ItemGetWay.h"

namespace velmora {

// Where an item can be had. Takes the item's id.
class ItemGetWayFormController : public UGuiFormController {
 public:
  using Parameters = int;
  static Parameters Sample();

  void OnInit(const UserData& userData, UIForm& form) override;
  void OnOpen(const UserData& userData) override;

 private:
  void ShowProp(const DRSlgprop& item);
  void LoadProduces(int produceListId);
  void LoadItem(const DRSlgprop& item);
  // A way of getting the item, its elements bound as the row is made.
  struct WayRow : ListRow {
    explicit WayRow(ListCell& cell) : ListRow(cell) { Keys.Bind(RC()); }
    ItemGetWayView::WayItemView Keys;
  };
  void FillWay(WayRow& row, int index);

  std::vector<Ptr<const DRSlgpropproduce>> m_Ways;
  ShortList<WayRow> m_WayRows;
  ItemGetWayView m_View;  // the elements of its template, bound once
};

}  // namespace velmora
