#pragma once

#include <optional>
#include <span>

#include "data/LootResult.h"
#include "ui/UIEntityBase.h"
#include "views/panels/SLGBagProp.h"

namespace velmora {

class CommonButton;
class Image;
class Text;

// The square that shows an item, a currency, a hero or a ship part. Holding it down shows what that is.
class SlgBagPropNew : public UIEntityBase {
 public:
  struct Param {
    static Param Of(const LootResult& loot) { return {.Num = loot.Num, .Id = loot.Id, .GoodsType = loot.GoodsType()}; }

    bool New = false;
    int64_t Num = 0;
    // A row of the table that GoodsType selects.
    int Id = 0;
    bool isShowName = false;
    bool ShowTips = true;
    Delegate<void(SlgBagPropNew&)> ClilckAction = {};
    // Anything but Money, Slghero and Part is an item.
    LootGoodsType GoodsType{};
    // For the owner, to tell the cells of one refresh from those of another.
    int ver = 0;
  };

  SlgBagPropNew() : UIEntityBase("SLGBagProp") {}

  // One cell for each entry, in their order, below `parent` until the scope ends.
  static void Fill(Scope& scope, const Handle<SceneObject>& parent, const std::vector<Param>& cells);

  // These four leave the cell as it is when the row is missing.
  void SetSlgPropBaseInfo(int tableId, bool isShowName, bool bShowTips);
  void SetHeroInfo(int tableId, bool isShowName);
  void SetMoneyInfo(int tableId, bool isShowName);
  void SetPartInfo(int tableId, bool isShowName);
  // 0 hides the count.
  void SetCount(int64_t count);
  void SetGray(bool gray);

  // Lets an item fly from the cell to the bag.
  void ShowGetEffect() const;
  const std::optional<Param>& GetParam() const { return m_Param; }
  CommonButton& Button() const { return *m_View.BG; }

  void Recycle() override;

 protected:
  void Init() override;
  void Setup(const UserData& userData) override;

 private:
  void HidePictures();
  void ShowFramed(const std::string& icon, int grade);
  void ShowPortrait(const std::string& picture);
  void ShowHeroGrade(int grade);
  void ShowGradeOfFragment(int itemId);
  void ShowName(bool shown);
  void OnClick();
  void OnLongPress();
  void OnPressUp();

  std::optional<Param> m_Param;
  bool m_IsShowingTip = false;
  SLGBagPropView m_View;  // the elements of its template, bound once
};

}  // namespace velmora
