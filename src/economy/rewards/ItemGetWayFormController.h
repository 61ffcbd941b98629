#pragma once

#include "data/rows/Forward.h"
#include "ui/UIFormController.h"
#include "ui/widgets/ShortList.h"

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
  void FillWay(ListCell& row, int index);

  std::vector<Ptr<const DRSlgpropproduce>> m_Ways;
  ShortList<> m_WayRows;
};

}  // namespace velmora
