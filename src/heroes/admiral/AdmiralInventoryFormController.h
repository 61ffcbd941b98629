#pragma once

#include <memory>
#include <vector>

#include "models/explore/NpcExchangeGoods.h"
#include "ui/UIFormController.h"
#include "views/heroes/AdmiralInventory.h"

namespace velmora {

class Image;
class Text;

// The admiral's cargo hold: four cells of up to ten units of one trade good each, and the way out to sea.
class AdmiralInventoryFormController : public UGuiFormController {
 public:
  static constexpr int kCells = 4;
  static constexpr int kCellSize = 10;

  class InventoryItem : public Trackable {
   public:
    explicit InventoryItem(const Handle<SceneObject>& root);
    // Null empties the cell.
    void Init(Ptr<const NpcExchangeGoods> goods, int amount);

    Handle<SceneObject> Root;
    Ptr<const NpcExchangeGoods> Goods;

   private:
    Handle<Image> m_Icon;
    Handle<Text> m_Count, m_Name, m_City;
    Handle<SceneObject> m_InfoBtn;
  };

  AdmiralInventoryFormController();
  ~AdmiralInventoryFormController() override;

  void OnInit(const UserData& userData, UIForm& form) override;
  void OnOpen(const UserData& userData) override;

  // The name of a city of the sea, or nothing for one that is not known.
  static std::string CityName(int cityId);

 private:
  void ShowGoods();
  void GoWorld();

  std::vector<std::unique_ptr<InventoryItem>> items_;
  AdmiralInventoryView m_View;  // the elements of its template, bound once
};
}  // namespace velmora
