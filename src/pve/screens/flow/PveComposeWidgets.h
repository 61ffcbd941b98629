#pragma once

#include <array>
#include <map>
#include <vector>

#include "base/Delegate.h"
#include "dungeon/entities/EntityRecords.h"
#include "engine/scene/SceneObject.h"
#include "ui/widgets/ShortList.h"

namespace velmora {

class CommonButton;
class Image;
class Text;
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

  void Init(const Handle<SceneObject>& view);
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

  std::array<Handle<Image>, kImages> m_ImageList;
  Handle<Text> m_des;
  Handle<Image> m_Icon;
  int m_IconIndex = 0;
};

// The list of every formula, one entry a row of the table, copied from the "FormulaTemplate" inside it.
class PveComposeItemFormula : public Trackable {
 public:
  void Init(const Handle<SceneObject>& view);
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
  void Init(const Handle<SceneObject>& view, const Handle<SceneObject>& composeObj);
  void ShowObtainItem(const std::vector<pve::DistributeItemInfo>& composeList, const Action& action);
  void ObtainUIClose();
  bool IsShown() const;

 private:
  Handle<SceneObject> m_GameObj;
  Handle<SceneObject> m_ComposeObj;
  Handle<Image> m_ObtainIcon;
  Handle<Text> m_ObtainName;
  Action m_Aciton;
};

}  // namespace velmora
