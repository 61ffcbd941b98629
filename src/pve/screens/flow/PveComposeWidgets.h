#pragma once

#include <array>
#include <map>
#include <vector>

#include "base/Delegate.h"
#include "core/widgets/CommonButton.h"
#include "dungeon/entities/EntityRecords.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "pve/screens/common/ViewElements.h"
#include "ui/widgets/ShortList.h"
#include "views/pve/PveComposeFormula.h"

namespace velmora {

struct DRCompose;
namespace pve {
class Pve;
}

// The four places of a composition, over the "ItemRoot" of its view: an empty one shows a plus, a filled one the
// item, which a tap takes out again.
class PveComposeItem : public Trackable {
 public:
  static constexpr int kSlots = 4;
  using Deselected = Delegate<void(int)>;

  // The host's element of the places, as its view has it (the bag's and the compose panel's). The places are
  // named Item00 to Item03, not keyed.
  template <class Places>
  void Init(const Places& places) {
    using Place = typename decltype(places.Keys)::ItemView;
    std::array<ItemCellInfo, kSlots> cells;
    for (int slot = 0; slot < kSlots; ++slot) {
      Place place;
      place.Bind(RcOf(places.Keys.ItemRoot->Find(PlaceName(slot))));
      cells[slot] = {.plusButton = place.Plus,
                     .icon = place.PlacedIcon,
                     .iconButton = place.PlacedIcon.template Get<CommonButton>()};
    }
    Init(places.Object(), cells);
  }
  // A tap on a filled place calls `deselected` with the place; a tap on an empty one calls `empty`, when given.
  void RefreshUI(const std::map<int, int>& composeItemDic, pve::Pve& pve, const Deselected& deselected,
                 const Action& empty = {});
  void ClearUI();

 private:
  struct ItemCellInfo {
    Handle<CommonButton> plusButton;
    Handle<Image> icon;
    Handle<CommonButton> iconButton;
  };

  static std::string PlaceName(int slot);
  void Init(const Handle<SceneObject>& view, const std::array<ItemCellInfo, kSlots>& cells);

  Handle<SceneObject> m_Obj;
  std::array<ItemCellInfo, kSlots> itemCellInfos;
};

// One formula of the list: its ingredients, what it makes and its kind.
class PveComposeFormulaInfo : public ListRow {
 public:
  static constexpr int kImages = 4;

  explicit PveComposeFormulaInfo(ListCell& cell);
  void SetDrCompose(const DRCompose& row);
  void SetActive(bool active);

 private:
  void SetSprite(const DRCompose& row);
  void SetDes(const DRCompose& row);
  void SetIcon(const DRCompose& row);

  PveComposeFormulaView::FormulaTemplateView m_View;
  int m_IconIndex = 0;
};

// The list of every formula, one entry a row of the table, copied from the "FormulaTemplate" inside it.
class PveComposeItemFormula : public Trackable {
 public:
  void Init(const Handle<SceneObject>& view, const PveComposeFormulaView& keys);
  void ShowFormula(const Action& action);
  void Close();
  int FormulaCount() const { return m_FormulaObjList.Count(); }

 private:
  void FillFormula(PveComposeFormulaInfo& info, int index);

  Handle<SceneObject> m_Obj;
  ShortList<PveComposeFormulaInfo> m_FormulaObjList;
  Action m_Action;
};

// What a composition made, over the places that made it.
class PveComposeObtainItem : public Trackable {
 public:
  // The host's element of the result, as its view has it, and its element of the places.
  template <class Result>
  void Init(const Result& result, const Handle<SceneObject>& composeObj) {
    const auto& keys = result.Keys;
    Init(result.Object(), composeObj, keys.ObtainIcon, keys.ObtainName, {keys.ObtainClose, keys.ButtonOK});
  }
  void ShowObtainItem(const std::vector<pve::DistributeItemInfo>& composeList, const Action& action);
  void ObtainUIClose();
  bool IsShown() const;

 private:
  void Init(const Handle<SceneObject>& view, const Handle<SceneObject>& composeObj, const Handle<Image>& icon,
            const Handle<Text>& name, std::initializer_list<Handle<CommonButton>> closers);

  Handle<SceneObject> m_GameObj;
  Handle<SceneObject> m_ComposeObj;
  Handle<Image> m_ObtainIcon;
  Handle<Text> m_ObtainName;
  Action m_Aciton;
};

}  // namespace velmora
